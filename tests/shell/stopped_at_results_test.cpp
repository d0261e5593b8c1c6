#include "shell/menu_player.h"

namespace hooplane {
namespace {

/// A game that stops as the results first show, before their step that pays, as a picture found damaged there
/// stops it: the run's coins are paid and saved all the same.
TEST_F(menu_player, a_stop_as_the_results_show_still_pays_the_run) {
  options.device.online = false;
  store_returning_player();
  enter_menu();
  const coins wallet = state().moneys;
  start_infinite_run();
  run().set_auto(true);
  step_until([&] { return state().scores > 0; }, 2000);
  run().set_auto(false);
  state().hurt_gaze = std::min(state().hurt_gaze, 0.5);
  step_until([&] { return exists("reward_ui"); }, 2000);
  const int scores = state().scores;
  ASSERT_EQ(state().moneys, wallet) << "not paid yet";
  end_game();
  EXPECT_EQ(stored(saved::moneys.key), wallet + scores);
}

}  // namespace
}  // namespace hooplane
