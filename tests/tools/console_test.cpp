/*
 * Feeds text commands to a console bound to a fresh playtest and checks the replies, then the
 * state left behind.
 */
#include "playtest/console.h"

#include <gmock/gmock.h>

namespace hooplane {
namespace {

TEST(console, answers_each_command_with_one_line) {
  playtest run;
  console commands(run);
  // The order matters, since every line acts on the same run: the first "sounds" hands over
  // "attack" and empties the list, so the second finds none, and 98 steps lead on to the next
  // room.
  const std::pair<const char*, const char*> dialogue[] = {
      {"scene", "room_start_logo"},
      {"list test_effect", R"([{"x":640,"y":360}])"},
      {"list ui_parent", "[]"},
      {"sounds", R"(["attack"])"},
      {"sounds", "[]"},
      {"set hurt_gaze 12.5", "ok"},
      {"get hurt_gaze", "12.5"},
      {"get set_select_on", "-1"},
      {"down 4 10 20", "ok"},
      {"step 98", "ok"},
      {"scene", "room_starton"},
  };
  for (const auto& [line, expected] : dialogue) EXPECT_EQ(commands.answer(line), expected) << line;
  EXPECT_TRUE(run.game.touches()[4].down);
}

TEST(console, a_bad_command_changes_nothing) {
  playtest run;
  console commands(run);
  for (const char* line : {"", "dance", "step", "step -1", "step 1 2", "down 20 0 0", "down 0 x 0",
                           "get nothing", "set start_ok 2", "set scores 1.5", "set scores nan",
                           "set hair_select_on 23", "list nothing", "video finish", "auto maybe"}) {
    EXPECT_THAT(commands.answer(line), testing::StartsWith("error: ")) << line;
  }
  // Had "set start_ok 2" or "set scores 1.5" been partly applied before its error, these values
  // would show it.
  EXPECT_EQ(commands.answer("get start_ok"), "1");
  EXPECT_EQ(commands.answer("get scores"), "0");
}

}  // namespace
}  // namespace hooplane
