#include <fstream>
#include <string>
#include <vector>

#include "playtest/console.h"
#include "shell/menu_player.h"

namespace hooplane {
namespace {

/// A run of the built-in player on a fixed seed, asked after each second of play what it holds. The answers
/// were recorded once, from a game that showed one picture a step; whatever the window does with its
/// pictures, the course of a run must not change, and a change shows here at the second where it begins.
class seeded_session : public menu_player {};

std::vector<std::string> session_commands() {
  std::vector<std::string> commands{"auto on"};
  for (int second = 1; second <= 90; ++second) {
    commands.insert(commands.end(), {"step 35", "scene", "get scores", "get hurt_gaze", "get _quarter",
                                     "get fever_gaze", "list ball_parent", "sounds"});
    if (second % 10 == 0) commands.emplace_back("texts");
  }
  return commands;
}

TEST_F(seeded_session, answers_exactly_as_recorded_step_for_step) {
  store_returning_player();
  options.seed = 21;
  enter_menu();
  start_infinite_run();
  console commands(run());
  const std::string transcript = HOOPLANE_TESTS_DIR "/tools/fixtures/seeded_session.txt";
  std::ifstream recorded(transcript);
  ASSERT_TRUE(recorded) << transcript;
  int asked = 0;
  for (std::string command, answer; std::getline(recorded, command) && std::getline(recorded, answer);
       ++asked)
    ASSERT_EQ(commands.answer(command), answer) << "command " << asked << ": " << command;
  EXPECT_EQ(asked, static_cast<int>(session_commands().size()));
}

}  // namespace
}  // namespace hooplane
