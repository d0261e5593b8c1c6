#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "shell/saves_player.h"

namespace hooplane {
namespace {

namespace fs = std::filesystem;

void copy_folder(const fs::path& from, const fs::path& to) {
  for (const auto& entry : fs::directory_iterator(to)) fs::remove_all(entry.path());
  fs::copy(from, to, fs::copy_options::recursive);
}

/// Stops the game for good at every call by which one step's save reaches the disk, and starts it again on
/// what each stop left behind.
class killed_saves : public saves_player {
protected:
  /// Runs `act` in a child that is killed at its first, second, third... call to the disk, until one child
  /// lives through the whole save; after each, `look` sees a new game launched on the folder it left.
  /// Tells how many calls the save took.
  int kill_at_every_call(const std::function<void()>& act, const std::function<void(application&)>& look) {
    const temp_folder before;
    copy_folder(saves.path(), before.path());
    for (int call = 1;; ++call) {
      copy_folder(before.path(), saves.path());
      // The writer's thread is idle, so that the child, which has none, starts its own.
      game().saves().settle();
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error("cannot fork");
      if (child == 0) {
        int made = 0;
        game().saves().check_disk_with([&](const disk_op& /*op*/) {
          if (++made == call) ::raise(SIGKILL);
          return std::error_code{};
        });
        try {
          act();
          game().saves().flush();
        } catch (...) {
          ::_exit(2);
        }
        ::_exit(0);
      }
      int status = 0;
      ::waitpid(child, &status, 0);
      const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "at call " << call;

      const temp_folder after;
      copy_folder(saves.path(), after.path());
      {
        playtest again({.saves = after.path()});
        while (again.game.room() != scene::room_starton) again.step();
        SCOPED_TRACE("killed at call " + std::to_string(call));
        look(again.game);
      }
      if (!killed) return call - 1;
    }
  }
};

TEST_F(killed_saves, a_claimed_tier_is_paid_exactly_once_whenever_the_kill_comes) {
  store_player(true);
  to_menu();
  open_tiers();

  bool paid = false;
  const int calls = kill_at_every_call(
      [&] {
        claim_first_tier();
        if (state()._achivement_clear != 1) throw std::runtime_error("nothing was claimed");
      },
      [&](application& restarted) {
        const game_state& now = restarted.state();
        EXPECT_EQ(now.moneys, wallet + claim_pays * now._achivement_clear);
        EXPECT_LE(now._achivement_clear, 1);
        paid = now._achivement_clear == 1;
      });
  EXPECT_GE(calls, 8) << "the claim changes more than one file";
  EXPECT_TRUE(paid) << "the whole save lands";
}

TEST_F(killed_saves, a_purchase_is_paid_and_owned_or_neither_whenever_the_kill_comes) {
  store_player(false);
  to_menu();
  choose_hairstyle();

  bool owned = false;
  const int calls = kill_at_every_call(
      [&] {
        buy_it();
        if (state().moneys != wallet - hair_cost) throw std::runtime_error("nothing was bought");
      },
      [&](application& restarted) {
        owned = restarted.saves().integer(hair_price, hair_cost, 0, hair_cost) == 0;
        EXPECT_EQ(restarted.state().moneys, owned ? wallet - hair_cost : wallet);
      });
  EXPECT_GE(calls, 8) << "the purchase changes more than one file";
  EXPECT_TRUE(owned) << "the whole save lands";
}

}  // namespace
}  // namespace hooplane
