#include <filesystem>
#include <string>

#include "common/texts.h"
#include "shell/saves_player.h"

namespace hooplane {
namespace {

namespace fs = std::filesystem;

constexpr vec2 option_button{1205, 80};
constexpr vec2 sound_switch{740, 390};
constexpr vec2 option_close{890, 110};

/// A folder made where a save or the list should be, before the launch. The game says which path is in the
/// way, at the launch and in its notice, and lands every save that does not need that path; what does waits
/// in memory and lands once the folder is gone.
class blocked_saves : public saves_player, public testing::WithParamInterface<const char*> {
protected:
  void SetUp() override { store_player(true); }

  fs::path blocked() const { return saves.path() / GetParam(); }
  bool noticed() const { return shows(cannot_save[language::english]) && shows(blocked().string()); }

  /// A save of one file, which needs no list.
  void turn_the_sound_off() {
    tap(option_button);
    step(20);
    tap(sound_switch);
    step(steps_per_second + 5);
    tap(option_close);
    step_until([&] { return state().nothing_open(); }, 200);
    step(30);
  }

  void claim_and_close() {
    open_tiers();
    claim_first_tier();
    ASSERT_EQ(state()._achivement_clear, 1);
    step(60);
    tap(one("ach_reward_ui").position + vec2{0, 170});
    step(20);
    tap(middle_of("ach_exit_button"));
    step_until([&] { return state().nothing_open(); }, 200);
    step(30);
  }

  void buy_a_hairstyle() {
    choose_hairstyle();
    buy_it();
    ASSERT_EQ(state().moneys, wallet + claim_pays - hair_cost);
  }
};

TEST_P(blocked_saves, the_path_in_the_way_is_named_and_holds_back_only_the_saves_that_need_it) {
  fs::create_directory(blocked());
  fs::create_directory(blocked() / "kept");
  testing::internal::CaptureStderr();
  launch_to_title();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "hooplane: cannot save " + blocked().string() + ": a folder is in its place\n");
  step(5);
  EXPECT_TRUE(noticed()) << "on the title";
  tap({640, 600});
  step_until(scene::room_main);
  step(150);

  turn_the_sound_off();
  EXPECT_EQ(stored(saved::sound_gain.key), 1) << "a save that does not need the path lands";
  claim_and_close();
  const bool list_blocked = std::string_view(GetParam()) == ".landing";
  // The claim changes the coins and the achievements, which land together unless there is no list.
  EXPECT_EQ(stored(saved::moneys.key), list_blocked ? wallet : wallet + claim_pays);
  buy_a_hairstyle();
  EXPECT_TRUE(noticed()) << "over the shop";
  EXPECT_EQ(stored(saved::moneys.key), list_blocked ? wallet : wallet + claim_pays)
      << "the purchase waits for the wardrobe";
  EXPECT_TRUE(fs::exists(blocked() / "kept")) << "the folder is not the game's to touch";

  fs::remove_all(blocked());
  step(2 * steps_per_second);
  EXPECT_FALSE(shows(cannot_save[language::english]));
  EXPECT_EQ(stored(saved::moneys.key), wallet + claim_pays - hair_cost);
  EXPECT_EQ(stored(hair_price), 0) << "the hairstyle is owned";
  EXPECT_EQ(stored(saved::tiers_claimed.key), 1);
}

INSTANTIATE_TEST_SUITE_P(in_the_way, blocked_saves, testing::Values("image", ".landing"),
                         [](const testing::TestParamInfo<const char*>& each) {
                           return each.index == 0 ? std::string("wardrobe") : std::string("list");
                         });

}  // namespace
}  // namespace hooplane
