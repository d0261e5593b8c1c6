#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/calendar.h"
#include "engine/settings_store.h"
#include "support/temp_folder.h"

namespace hooplane {
namespace {

using namespace std::string_literals;

constexpr setting_key wallet{"money", "money", "moneys"};

TEST(settings, values_and_unknown_keys_survive_a_rewrite) {
  const temp_folder folder;
  folder.write("money", "[future]\nkey = kept\r\n");
  constexpr setting_key caption{"money", "star 1", "text"};
  {
    settings_store store(folder.path());
    store.write(wallet, 123'456'789'012);
    store.write_text(caption, "a \"b\" = 復活  ");
    EXPECT_EQ(folder.read("money").find("moneys"), std::string::npos) << "not before the step ends";
    store.end_step();
  }
  settings_store again(folder.path());
  EXPECT_EQ(again.find(wallet, 0, 1'000'000'000'000), 123'456'789'012);
  EXPECT_EQ(again.text(caption), "a \"b\" = 復活  ");
  EXPECT_EQ(again.text({"money", "future", "key"}), "kept");
}

TEST(settings, a_value_that_does_not_fit_reads_as_the_default) {
  const std::pair<std::string, int> cases[] = {
      {"12", 12}, {"12.000000", 12}, {"\"12\"", 12}, {"nan", 7},   {"inf", 7}, {"1e308", 7}, {"1e999", 7},
      {"-1", 7},  {"101", 7},        {"1.5", 7},     {"12abc", 7}, {"", 7},    {"\"12", 7},
  };
  for (const auto& [written, expected] : cases) {
    const temp_folder folder;
    folder.write("money", "[money]\nmoneys=" + written + "\n");
    EXPECT_EQ(settings_store(folder.path()).integer(wallet, 7, 0, 100), expected) << written;
  }
}

TEST(settings, a_damaged_line_costs_only_itself) {
  const temp_folder folder;
  folder.write("image",
               "[a]\n1=1\n\0\xff=\x01\nno equals\n"s + std::string(100'000, 'x') + "=1\n2=2\n[b\n3=3\n");
  settings_store store(folder.path());
  EXPECT_EQ(store.find({"image", "a", "1"}, 0, 9), 1);
  EXPECT_EQ(store.find({"image", "a", "2"}, 0, 9), 2);
  EXPECT_EQ(store.find({"image", "a", "3"}, 0, 9), std::nullopt);
  EXPECT_EQ(store.find({"image", "b", "3"}, 0, 9), 3);
}

TEST(settings, a_failed_save_keeps_the_old_files_is_reported_once_and_is_tried_again) {
  const temp_folder folder;
  folder.write("money", "[money]\nmoneys=5\n");
  settings_store store(folder.path());
  bool disk_full = true;
  store.check_disk_with([&](disk_call what) {
    return disk_full && what == disk_call::write ? std::make_error_code(std::errc::no_space_on_device)
                                                 : std::error_code{};
  });
  const auto wait_two_seconds = [&] {
    for (int i = 0; i < 2 * steps_per_second; ++i) store.end_step();
  };

  testing::internal::CaptureStderr();
  store.write(wallet, 6);
  store.write({"ach", "ach_clears", "clears"}, 1);
  wait_two_seconds();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("hooplane: cannot save [^\n]*: No space left on device\n"));
  EXPECT_TRUE(store.failing());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    left.push_back(entry.path().filename().string());
  EXPECT_THAT(left, testing::ElementsAre("money")) << "no draft is left behind";
  EXPECT_EQ(folder.read("money"), "[money]\nmoneys=5\n");

  disk_full = false;
  wait_two_seconds();
  EXPECT_FALSE(store.failing());
  EXPECT_EQ(folder.read("money"), "[money]\nmoneys=6\n");
  EXPECT_EQ(folder.read("ach"), "[ach_clears]\nclears=1\n");
}

// The game and its local leaderboards keep stores of their own on one folder. When neither could finish a
// save that a stop cut short, the first to save once the folder takes writes finishes it, and the other saves
// as well.
TEST(settings, a_cut_short_save_that_one_store_finishes_leaves_the_other_saving) {
  const temp_folder folder;
  folder.write("money", "[money]\nmoneys=5\n");
  folder.write("money.new-1-0", "[money]\nmoneys=6\n");
  folder.write(".landing", "money.new-1-0\n");
  // A folder where the file should be holds the save back at the start.
  std::filesystem::rename(folder.path() / "money", folder.path() / "old_money");
  std::filesystem::create_directory(folder.path() / "money");
  settings_store game(folder.path());
  settings_store boards(folder.path());
  ASSERT_TRUE(std::filesystem::exists(folder.path() / ".landing")) << "the save is still unfinished";

  std::filesystem::remove(folder.path() / "money");
  game.write({"ach", "ach_clears", "clears"}, 1);
  game.flush();
  EXPECT_EQ(folder.read("money"), "[money]\nmoneys=6\n");

  testing::internal::CaptureStderr();
  boards.write({"leaderboards", "best", "normal"}, 40);
  boards.flush();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(boards.failing());
  EXPECT_EQ(folder.read("leaderboards"), "[best]\nnormal=40\n");
}

}  // namespace
}  // namespace hooplane

namespace hooplane {
namespace {

TEST(settings, a_kill_in_the_middle_of_saving_leaves_the_file_whole) {
  constexpr int kills = 200;
  const temp_folder folder;
  std::minstd_rand delays(7);
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      settings_store store(folder.path());
      for (std::int64_t value = 0;; ++value) {
        store.write(wallet, value * 7919);
        store.end_step();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200 + delays() % 3000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (std::filesystem::exists(folder.path() / "money")) {
      ASSERT_THAT(folder.read("money"), testing::MatchesRegex("\\[money\\]\nmoneys=[0-9]+\n"))
          << "after kill " << kill;
    }
  }
}

}  // namespace
}  // namespace hooplane
