/*
 * Makes the save folder refuse writes while a player buys a hairstyle and plays on, then lets
 * writes through again and checks that the purchase reaches the disk. The refusal comes either
 * from a small tmpfs mounted over the folder or from errors handed to the settings store. One test
 * body runs for each refusal value; it must pass the same value to refuse and to allow, since
 * allow undoes only what that value set up.
 */
#include <sched.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/texts.h"
#include "shell/saves_player.h"

namespace hooplane {
namespace {

namespace fs = std::filesystem;

constexpr vec2 close_button{1212, 104};
constexpr vec2 play_button{808, 641};
constexpr vec2 infinite_mode{400, 360};

enum class refusal { read_only, full_disk, folder_in_the_way };

/// A save folder that can refuse the saves as a read-only folder, a full disk or a folder that stands where a
/// file should be does. Where the test may mount a small file system of its own, in a mount namespace of its
/// own, the refusals are real; elsewhere the first two are the same errors, given to the game's calls.
class refusing_folder {
public:
  explicit refusing_folder(const fs::path& path) : path_(path) {
    // The order counts: the process first gets its own mount namespace, then its mounts are made
    // private so that the tmpfs does not spread to the parent namespace. The first call that
    // fails, for want of privilege for instance, ends the chain and leaves mounted_ false. The
    // size keeps fill() short: 256k holds at most 64 blocks of 4096 bytes.
    mounted_ = ::unshare(CLONE_NEWNS) == 0 &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=256k") == 0;
  }
  refusing_folder(const refusing_folder&) = delete;
  refusing_folder& operator=(const refusing_folder&) = delete;
  ~refusing_folder() {
    // The fixture's game outlives this local object and may still have files open here; a
    // detaching unmount works even then, where a plain one would report the folder busy.
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }

  void refuse(refusal how, settings_store& saves) const {
    switch (how) {
      case refusal::read_only:
        if (!mounted_) return inject(saves, disk_call::create, std::errc::read_only_file_system);
        remount(MS_RDONLY);
        return;
      case refusal::full_disk:
        if (!mounted_) return inject(saves, disk_call::write, std::errc::no_space_on_device);
        fill();
        return;
      case refusal::folder_in_the_way:
        // The file must go first, because create_directory cannot replace it. This refusal is real
        // with or without a mount, so nothing is injected.
        fs::remove(path_ / "money");
        fs::create_directory(path_ / "money");
        return;
    }
  }

  void allow(refusal how, settings_store& saves) const {
    saves.check_disk_with({});
    if (how == refusal::read_only && mounted_) remount(0);
    // A missing filler is no error for remove_all, so the other refusals need no case here.
    fs::remove_all(path_ / filler);
    if (how == refusal::folder_in_the_way) fs::remove(path_ / "money");
  }

  bool real() const { return mounted_; }

private:
  static constexpr std::string_view filler = "filler";

  static void inject(settings_store& saves, disk_call failing, std::errc why) {
    // The captures are copies because the store calls this after inject has returned.
    saves.check_disk_with([failing, why](const disk_op& op) {
      return op.call == failing ? std::make_error_code(why) : std::error_code{};
    });
  }

  void remount(unsigned long flags) const {
    if (::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | flags, nullptr) != 0)
      throw std::runtime_error("cannot remount the save folder");
  }

  /// Writes until the file system has no room left.
  void fill() const {
    std::ofstream out(path_ / filler, std::ios::binary);
    const std::string block(4096, 'x');
    // Flushing each block brings a full disk's error into the stream's state at once, which ends
    // the loop.
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
  }

  fs::path path_;
  bool mounted_ = false;
};

class failed_saves : public saves_player, public testing::WithParamInterface<refusal> {
protected:
  bool noticed() const { return shows(cannot_save[language::english]); }
};

TEST_P(failed_saves, a_notice_shows_while_saving_fails_and_what_was_done_meanwhile_lands_after) {
  // Mounted before the player is stored, since the mount hides whatever the folder held earlier.
  const refusing_folder folder(saves.path());
  if (!folder.real()) std::cerr << "no file system of its own: the disk's errors are injected\n";
  store_player(false);
  to_menu();
  ASSERT_FALSE(noticed());

  folder.refuse(GetParam(), game().saves());
  testing::internal::CaptureStderr();
  choose_hairstyle();
  buy_it();
  ASSERT_EQ(state().moneys, wallet - hair_cost);
  EXPECT_TRUE(noticed()) << "over the shop";
  // Where a folder stands in the way of the coins, there is nothing to read.
  if (GetParam() != refusal::folder_in_the_way) {
    EXPECT_EQ(stored(saved::moneys.key), wallet);
  }

  tap(close_button);
  step(5);
  tap(play_button);
  step(20);
  tap(infinite_mode);
  step_until(scene::room_ground_play);
  run().set_auto(true);
  step(15 * steps_per_second);
  EXPECT_EQ(game().room(), scene::room_ground_play);
  EXPECT_GT(state().scores, 0) << "play goes on";
  EXPECT_TRUE(noticed()) << "over play";
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("hooplane: cannot save "));

  folder.allow(GetParam(), game().saves());
  // The test asks for no flush: the game has two seconds to save again by itself.
  step(2 * steps_per_second);
  EXPECT_FALSE(noticed());
  EXPECT_EQ(stored(saved::moneys.key), wallet - hair_cost);
  EXPECT_EQ(stored(hair_price), 0) << "the hairstyle is owned";
}

INSTANTIATE_TEST_SUITE_P(refusals, failed_saves,
                         testing::Values(refusal::read_only, refusal::full_disk, refusal::folder_in_the_way),
                         [](const testing::TestParamInfo<refusal>& each) {
                           switch (each.param) {
                             case refusal::read_only: return "read_only_folder";
                             case refusal::full_disk: return "full_disk";
                             case refusal::folder_in_the_way: return "folder_where_a_file_should_be";
                           }
                           return "";
                         });

}  // namespace
}  // namespace hooplane
