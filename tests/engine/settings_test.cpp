/*
 * Runs the settings store against real files in temporary folders and checks what a start, a
 * failed save or a kill leaves behind. A save can span several files: the new contents go to
 * drafts such as money.new-5-0, a list called .landing names the drafts, and renames put them in
 * place. Several tests lay out such a folder by hand, open a store, whose constructor finishes or
 * voids the list, and read the files back. Others make disk calls fail through a hook, or kill a
 * child process as it saves. The lock that keeps a folder to one game is tested here too.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "engine/calendar.h"
#include "engine/digest.h"
#include "engine/folder_lock.h"
#include "engine/settings_store.h"
#include "support/temp_folder.h"

namespace hooplane {
namespace {

using namespace std::string_literals;

// File, section and key, in that order: the value stands in the file money as moneys= under
// [money].
constexpr setting_key wallet{"money", "money", "moneys"};

// The store is given these names at its start, and they also decide which drafts count as its own:
// notes.new-1-1 has the right pattern but no name from here, so it is left alone.
std::vector<std::string> game_files() {
  return {"money", "ach", "image", "score", "zeltime.ini", "leaderboards"};
}

TEST(settings, values_and_unknown_keys_survive_a_rewrite) {
  const temp_folder folder;
  // Spaces around the equals sign and a carriage return at the end are not part of the value,
  // which must read back as plain kept.
  folder.write("money", "[future]\nkey = kept\r\n");
  constexpr setting_key caption{"money", "star 1", "text"};
  {
    // The block destroys this store before the next one opens, so the second can know only what
    // reached the disk.
    settings_store store(folder.path(), game_files());
    store.write(wallet, 123'456'789'012);
    // Inner quotes, an equals sign and trailing spaces would each be lost or misread if the text
    // were written bare and trimmed on reading.
    store.write_text(caption, "a \"b\" = 復活  ");
    EXPECT_EQ(folder.read("money").find("moneys"), std::string::npos) << "not before the step ends";
    store.end_step();
  }
  settings_store again(folder.path(), game_files());
  EXPECT_EQ(again.find(wallet, 0, 1'000'000'000'000), 123'456'789'012);
  EXPECT_EQ(again.text(caption), "a \"b\" = 復活  ");
  EXPECT_EQ(again.text({"money", "future", "key"}), "kept");
}

TEST(settings, a_value_that_does_not_fit_reads_as_the_default) {
  // Read with a default of 7 and a range of 0 to 100. A whole number may carry a zero fraction or
  // a pair of quotes. 1e308 is a finite double but out of range, 1e999 overflows a double, and the
  // last case opens a quote that it never closes.
  const std::pair<std::string, int> cases[] = {
      {"12", 12}, {"12.000000", 12}, {"\"12\"", 12}, {"nan", 7},   {"inf", 7}, {"1e308", 7}, {"1e999", 7},
      {"-1", 7},  {"101", 7},        {"1.5", 7},     {"12abc", 7}, {"", 7},    {"\"12", 7},
  };
  for (const auto& [written, expected] : cases) {
    const temp_folder folder;
    folder.write("money", "[money]\nmoneys=" + written + "\n");
    EXPECT_EQ(settings_store(folder.path(), game_files()).integer(wallet, 7, 0, 100), expected) << written;
  }
}

TEST(settings, a_damaged_line_costs_only_itself) {
  const temp_folder folder;
  // The s suffix keeps the zero byte and what follows it; a plain literal turned into a string
  // would end there. The header [b lacks its bracket and still opens section b, so key 3 belongs
  // to b and is absent from a.
  folder.write("image",
               "[a]\n1=1\n\0\xff=\x01\nno equals\n"s + std::string(100'000, 'x') + "=1\n2=2\n[b\n3=3\n");
  settings_store store(folder.path(), game_files());
  EXPECT_EQ(store.find({"image", "a", "1"}, 0, 9), 1);
  EXPECT_EQ(store.find({"image", "a", "2"}, 0, 9), 2);
  EXPECT_EQ(store.find({"image", "a", "3"}, 0, 9), std::nullopt);
  EXPECT_EQ(store.find({"image", "b", "3"}, 0, 9), 3);
}

TEST(settings, a_failed_save_keeps_the_old_files_is_reported_once_and_is_tried_again) {
  const temp_folder folder;
  folder.write("money", "[money]\nmoneys=5\n");
  settings_store store(folder.path(), game_files());
  bool disk_full = true;
  // The hook is asked about a disk call and can make it fail by returning an error; an empty error
  // code lets the call go on. It holds disk_full by reference, so the test can free the disk later
  // without a new hook.
  store.check_disk_with([&](const disk_op& op) {
    return disk_full && op.call == disk_call::write ? std::make_error_code(std::errc::no_space_on_device)
                                                    : std::error_code{};
  });
  // Two seconds are counted in steps, not slept, which gives the store time to try more than once.
  // Settling comes last, so that the checks after it see a finished attempt.
  const auto wait_two_seconds = [&] {
    for (int i = 0; i < 2 * steps_per_second; ++i) store.end_step();
    store.settle();
  };

  testing::internal::CaptureStderr();
  store.write(wallet, 6);
  store.write({"ach", "ach_clears", "clears"}, 1);
  wait_two_seconds();
  // The pattern must match the whole output and its middle cannot cross a line end, so a second
  // report would fail here.
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("hooplane: cannot save [^\n]*: No space left on device\n"));
  EXPECT_TRUE(store.failing());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    left.push_back(entry.path().filename().string());
  EXPECT_THAT(left, testing::ElementsAre("money")) << "no draft is left behind";
  EXPECT_EQ(folder.read("money"), "[money]\nmoneys=5\n");

  disk_full = false;
  // Nothing is written anew: both values were kept through the failed save and land once the disk
  // has room.
  wait_two_seconds();
  EXPECT_FALSE(store.failing());
  EXPECT_EQ(folder.read("money"), "[money]\nmoneys=6\n");
  EXPECT_EQ(folder.read("ach"), "[ach_clears]\nclears=1\n");
}

/// A store that finds its list gone says so, instead of taking it for finished by another: only one store
/// keeps a folder, so a list that vanishes is no save of its own. What it holds lands at the next try.
TEST(settings, a_list_that_vanishes_is_a_failure_that_is_said) {
  const temp_folder folder;
  settings_store store(folder.path(), game_files());
  store.check_disk_with([&](const disk_op& op) {
    // Takes the list away just as the first file is about to be renamed into place. The hook still
    // reports no error, so the failure must come from the store noticing the loss.
    if (op.call == disk_call::rename && op.to == "money") std::filesystem::remove(folder.path() / ".landing");
    return std::error_code{};
  });
  store.write(wallet, 6);
  store.write({"ach", "ach_clears", "clears"}, 1);
  testing::internal::CaptureStderr();
  store.flush();
  EXPECT_TRUE(store.failing());
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("No such file or directory"));
  // An empty function takes the hook away, so the next flush meets an undisturbed disk.
  store.check_disk_with({});
  store.flush();
  EXPECT_FALSE(store.failing());
  EXPECT_EQ(folder.read("money"), "[money]\nmoneys=6\n");
  EXPECT_EQ(folder.read("ach"), "[ach_clears]\nclears=1\n");
}

/// Writes a list that names `drafts`, each with the size and digest of what it should hold.
void write_list(const temp_folder& folder, const std::vector<std::pair<std::string, std::string>>& drafts) {
  // One line holds name, size and digest, parted by spaces: money.new-5-0 with new_coins gives
  // money.new-5-0, 22 and the digest in hex. Both are taken from the contents passed in, not from
  // the disk, so a test can list a draft that is missing or spoilt.
  std::string list;
  for (const auto& [name, contents] : drafts)
    list += name + ' ' + std::to_string(contents.size()) + ' ' + hex(digest::of(contents)) + '\n';
  folder.write(".landing", list);
}

// Old and new coins are both 22 bytes long, so a check by size alone could not tell them apart.
const std::string good_coins = "[money]\nmoneys=100000\n";
const std::string new_coins = "[money]\nmoneys=101000\n";
const std::string new_claims = "[ach_clears]\nclears=1\n";

TEST(settings, a_list_lands_whole_at_the_start_even_when_a_part_landed_before_the_stop) {
  // In the second round the stop came after the first rename: the money draft is gone, its file
  // already holds the new contents, and the list still names both. The missing draft must not void
  // the list, or the claims would be lost while the coins stayed.
  for (const bool money_landed : {false, true}) {
    const temp_folder folder;
    folder.write("money", money_landed ? new_coins : good_coins);
    if (!money_landed) folder.write("money.new-5-0", new_coins);
    folder.write("ach.new-5-1", new_claims);
    write_list(folder, {{"money.new-5-0", new_coins}, {"ach.new-5-1", new_claims}});
    settings_store store(folder.path(), game_files());
    EXPECT_EQ(folder.read("money"), new_coins) << money_landed;
    EXPECT_EQ(folder.read("ach"), new_claims) << money_landed;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / ".landing"));
  }
}

/// A list read from the disk chooses no path: one bad line voids it, and nothing that it names anywhere is
/// renamed; the game's files stay as they were.
TEST(settings, a_list_that_names_anything_but_a_draft_of_a_save_in_the_folder_is_void) {
  // Paths that lead out of the folder, a file that is not the game's, names without both numbers,
  // a draft of the list itself, and a line with a word too many.
  const std::string outside_lines[] = {
      "../outside/victim.new-1-1",
      "/tmp/victim.new-1-1",
      "money.new-1-1/../../outside/victim.new-1-1",
      "notes.new-1-1",
      "money.new-1",
      "money.new",
      "money",
      ".landing.new-1-1",
      "money.new-1-1 extra",
  };
  // Each line as a list of now writes it, with a size and a digest, and bare, as lists were once written.
  for (const std::string& line : outside_lines) {
    for (const bool bare : {false, true}) {
      SCOPED_TRACE(line + (bare ? ", bare" : ""));
      const temp_folder root;
      // The saves lie one level down, so the folder that the lines try to reach is still inside
      // the temporary root and can be checked.
      const std::filesystem::path folder = root.path() / "saves";
      std::filesystem::create_directories(folder);
      std::filesystem::create_directories(root.path() / "outside");
      root.write("saves/money", good_coins);
      root.write("saves/ach.new-1-2", new_claims);
      root.write("outside/victim", "theirs");
      root.write("outside/victim.new-1-1", new_coins);
      root.write("saves/notes.new-1-1", new_coins);
      // A name with a space is malformed already and is written as it stands, without size and
      // digest.
      const auto listed = [&](const std::string& name, const std::string& contents) {
        return bare || name.find(' ') != name.npos
                   ? name + '\n'
                   : name + ' ' + std::to_string(contents.size()) + ' ' + hex(digest::of(contents)) + '\n';
      };
      // The second line names a proper draft. It must not land either, which shows that one bad
      // line voids the whole list.
      root.write("saves/.landing", listed(line, new_coins) + listed("ach.new-1-2", new_claims));
      settings_store store(folder, game_files());
      EXPECT_EQ(root.read("saves/money"), good_coins);
      EXPECT_FALSE(std::filesystem::exists(folder / "ach"));
      EXPECT_EQ(root.read("outside/victim"), "theirs");
      EXPECT_EQ(root.read("outside/victim.new-1-1"), new_coins);
      EXPECT_EQ(root.read("saves/notes.new-1-1"), new_coins);
      EXPECT_FALSE(std::filesystem::exists(folder / ".landing"));
    }
  }
}

/// A draft is finished only if it is a plain file with the size and digest that its list recorded.
TEST(settings, a_list_whose_drafts_are_not_as_written_is_void) {
  // Each of these runs on a folder whose list is in order but whose money draft is not there yet,
  // and supplies a wrong one. The draft with 999999 has the recorded 22 bytes, so only its digest
  // gives it away.
  const std::function<void(const temp_folder&)> spoilers[] = {
      [](const temp_folder& folder) {
        folder.write("money.new-1-0", std::string("\x9f\x03\xee\x10\x00\x7f", 6));
      },
      [](const temp_folder& folder) { folder.write("money.new-1-0", "[money]\nmoneys=0\n"); },
      [](const temp_folder& folder) { folder.write("money.new-1-0", new_coins.substr(0, 9)); },
      [](const temp_folder& folder) { folder.write("money.new-1-0", "[money]\nmoneys=999999\n"); },
      [](const temp_folder& folder) { std::filesystem::create_directory(folder.path() / "money.new-1-0"); },
      // A link to a file that holds what the draft should.
      [](const temp_folder& folder) {
        // The contents match through the link, so the refusal has to come from looking at the
        // entry itself and not at what it points to.
        folder.write("elsewhere", new_coins);
        std::filesystem::create_symlink("elsewhere", folder.path() / "money.new-1-0");
      },
      // As lists were once written, without sizes and digests.
      [](const temp_folder& folder) {
        folder.write(".landing", "money.new-1-0\nach.new-1-1\n");
        folder.write("money.new-1-0", std::string("\x9f\x03\xee\x10\x00\x7f", 6));
      },
  };
  for (std::size_t spoiler = 0; spoiler < std::size(spoilers); ++spoiler) {
    SCOPED_TRACE(spoiler);
    const temp_folder folder;
    folder.write("money", good_coins);
    folder.write("ach.new-1-1", new_claims);
    write_list(folder, {{"money.new-1-0", new_coins}, {"ach.new-1-1", new_claims}});
    spoilers[spoiler](folder);
    settings_store store(folder.path(), game_files());
    EXPECT_EQ(store.find(wallet, 0, 1'000'000), 100'000);
    EXPECT_EQ(folder.read("money"), good_coins);
    // The draft of ach was as recorded, yet it does not land without its partner: coins and claims
    // change together or not at all.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "ach"));
  }
}

/// A file that has landed stands for its draft only while the draft is gone: a draft that is still there is
/// renamed only as it was written, so a spoilt one never replaces the file that already holds the save.
TEST(settings, a_spoilt_draft_never_replaces_its_file_that_has_already_landed) {
  const temp_folder folder;
  folder.write("money", new_coins);
  // The file matches the list's record and the draft does not. Were the draft renamed without a
  // check, it would overwrite a finished save.
  folder.write("money.new-1-0", std::string("\x9f\x03\xee\x10\x00\x7f", 6));
  folder.write("ach.new-1-1", new_claims);
  write_list(folder, {{"money.new-1-0", new_coins}, {"ach.new-1-1", new_claims}});
  settings_store store(folder.path(), game_files());
  EXPECT_EQ(folder.read("money"), new_coins);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "money.new-1-0"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / ".landing"));
}

/// One game to a folder, however the folder is reached; a folder that cannot be held is refused.
TEST(folder_lock, a_folder_is_held_by_one_game_however_it_is_reached_or_refused) {
  const temp_folder root;
  const std::filesystem::path saves = root.path() / "saves";
  // Nothing here makes the folder beforehand, so the lock is asked for a path that does not exist
  // yet. It must stay alive through the loop, for its folder is what the others are refused.
  const folder_lock first(saves.string());
  std::filesystem::create_directory_symlink(saves, root.path() / "link");
  // The same folder by its own path, through a link and by a detour; comparing the paths as text
  // would miss the last two.
  for (const std::filesystem::path& again : {saves, root.path() / "link", saves / "." / ".." / "saves"}) {
    EXPECT_THROW(folder_lock{again.string()}, std::runtime_error) << again;
  }
  // A plain file stands where a parent folder is needed, so the folder cannot be made.
  root.write("file", "");
  try {
    const folder_lock unreachable((root.path() / "file" / "saves").string());
    ADD_FAILURE() << "a folder that cannot be made is held by nothing";
  } catch (const std::runtime_error& refusal) {
    EXPECT_THAT(refusal.what(), testing::StartsWith("cannot open the folder of the saves "));
  }
}

/// Only the game's own drafts go at the start: a known save's name and the draft's pattern.
TEST(settings, the_start_clears_the_games_drafts_and_nothing_else) {
  const temp_folder folder;
  // Each is a near miss: an unknown name, even with a perfect pattern, or a known name followed by
  // something other than .new or .new with two numbers.
  const std::string others[] = {"notes.new",      "report.new-2024", "photo.new-1-1",
                                "money.new-2024", "money.newer",     "my.landing"};
  // The bare money.new counts as a draft here and is cleared, though a list that names it is void.
  const std::string own[] = {"money.new-12-3", "money.new", "zeltime.ini.new-1-0", ".landing.new-7-7"};
  for (const std::string& name : others) folder.write(name, "theirs");
  for (const std::string& name : own) folder.write(name, "ours");
  settings_store store(folder.path(), game_files());
  for (const std::string& name : others) EXPECT_EQ(folder.read(name), "theirs") << name;
  for (const std::string& name : own) EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
}

}  // namespace
}  // namespace hooplane

namespace hooplane {
namespace {

TEST(settings, a_kill_in_the_middle_of_saving_leaves_the_file_whole) {
  constexpr int kills = 200;
  const temp_folder folder;
  // A fixed seed gives the same row of delays in each run.
  std::minstd_rand delays(7);
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop, so it cannot run on into the parent's part of the test.
    // SIGKILL ends it without destructors, so no last flush tidies up.
    if (child == 0) {
      settings_store store(folder.path(), game_files());
      for (std::int64_t value = 0;; ++value) {
        store.write(wallet, value * 7919);
        store.end_step();
      }
    }
    // Waits 200 to 3199 microseconds, so that kills fall at different points: before the first
    // save, or within a later one.
    std::this_thread::sleep_for(std::chrono::microseconds(200 + delays() % 3000));
    ::kill(child, SIGKILL);
    // The child must be gone before the file is read and the next child starts, or two processes
    // could work in the folder at once.
    int status = 0;
    ::waitpid(child, &status, 0);
    // An early kill may come before the first save has landed; a missing file is fine, a partial
    // one is not.
    if (std::filesystem::exists(folder.path() / "money")) {
      ASSERT_THAT(folder.read("money"), testing::MatchesRegex("\\[money\\]\nmoneys=[0-9]+\n"))
          << "after kill " << kill;
    }
  }
}

}  // namespace
}  // namespace hooplane
