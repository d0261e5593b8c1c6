/*
 * Damages one save file at a time, in each of several ways, and checks that the game still
 * launches, reaches the menu and plays a run. For each pair the saves are rebuilt with known
 * values, one file's text goes through a function from the table of damages, and the game is
 * launched on the result. What the other files hold must come through unchanged.
 */
#include <filesystem>
#include <string>

#include "support/game_test.h"

namespace hooplane {
namespace {

struct damage {
  const char* name;
  // Gets the file's whole text and returns what replaces it.
  std::string (*contents)(const std::string& whole);
};

const damage damages[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"truncated", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }},
    {"binary",
     [](const std::string&) {
       // The length is given because the bytes contain a null, where a plain C string would end.
       // The literal is split after `\x7f` because the E that follows is a hex digit and would be
       // read into the escape.
       return std::string(
           "\x7f"
           "ELF\0\x01\xff\xfe[money]\0=\x80",
           16);
     }},
    {"huge", [](const std::string& whole) { return whole + std::string(3'000'000, 'x') + "\n"; }},
    {"strange numbers",
     [](const std::string& whole) {
       std::string odd;
       for (std::size_t at = 0; at < whole.size();) {
         const std::size_t end = whole.find('\n', at);
         std::string line = whole.substr(at, end - at);
         at = end == std::string::npos ? whole.size() : end + 1;
         if (const std::size_t equals = line.find('=');
             equals != std::string::npos && !line.starts_with('[')) {
           // The size of the text built so far picks the value, which varies them but gives the
           // same result on each run. After a first line of "[money]" and its line break that is 8
           // % 5 = 3, so the next value is "-1e308".
           static const char* const values[] = {"nan", "1e308", "-5", "-1e308", "inf"};
           line = line.substr(0, equals + 1) + values[odd.size() % 5];
         }
         odd += line + "\n";
       }
       return odd;
     }},
};

class damaged_saves : public game_test {
protected:
  // Empties the folder but leaves the folder itself for the next launch.
  void wipe() const {
    for (const auto& entry : std::filesystem::directory_iterator(saves.path()))
      std::filesystem::remove_all(entry);
  }
};

/// Each settings file in turn damaged in each way: the game starts, plays a run, and keeps what the other
/// files hold.
TEST_F(damaged_saves, each_file_in_turn_costs_only_what_it_held) {
  const std::string_view files[] = {"image",   "money",           "ach",        "score",
                                    "sound",   "tutorial",        "hell",       "stage_clear",
                                    "Present", "unity_save_time", "zeltime.ini"};
  for (const std::string_view file : files) {
    for (const damage& kind : damages) {
      SCOPED_TRACE(std::string(file) + ", " + kind.name);
      // The game of the previous round is ended before its files are removed and rebuilt.
      end_game();
      wipe();
      store_returning_player();
      store(saved::moneys.key, 12'345);
      store(saved::best_score.key, 777);
      store(saved::hair.key, 3);
      store({"stage_clear", "stage", "1"}, 1);
      store({"unity_save_time", "time", "time"}, 100);
      store({"zeltime.ini", "time", "time"}, 100);
      saves.write(file, kind.contents(saves.read(file)));

      launch_to_title();
      step_until([&] { return exists("start_button"); });
      step(30);
      tap("start_button");
      step_until([&] { return game().room() == scene::room_main && state().nothing_open(); }, 4000);
      // The value kept in the damaged file may be lost, so it is checked only when another file is
      // the damaged one.
      if (file != "money") {
        EXPECT_EQ(state().moneys, 12'345);
      }
      if (file != "score") {
        EXPECT_EQ(state().best_scores, 777);
      }
      if (file != "image") {
        EXPECT_EQ(state().hair_select_on, 3);
      }
      // This holds for the damaged file too: negative numbers such as -5 must not reach the state.
      EXPECT_GE(state().moneys, 0);
      EXPECT_GE(state().pet_ticket_exists, 0);

      state().start_ok = false;
      state()._quarter = 0;
      game().go_to(scene::room_ground_play);
      step_until([&] { return state()._quarter >= 1 && state().nothing_open(); }, 1000);
      run().set_auto(true);
      step(600);
      // A score shows that the run can really be played and not merely entered.
      EXPECT_GT(state().scores, 0);
    }
  }
}

}  // namespace
}  // namespace hooplane
