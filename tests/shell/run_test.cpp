/*
 * Takes whole runs from the menu through loading, pause, restart, home and quitting, by the
 * buttons a player would use. Most checks compare the state before and after a panel stands, since
 * an open panel must stop the run and a closed one must let it go on.
 */
#include "shell/menu_player.h"

namespace hooplane {
namespace {

class runs : public menu_player {
protected:
  /// Plays on without losing the run.
  void play_on(int steps) {
    // Health is refilled before each step, not once, so neither the draining clock nor missed
    // balls add up to the end of the run, however many steps are asked for.
    for (int taken = 0; taken < steps; ++taken) {
      state().hurt_gaze = state().hurt_gaze_max;
      step();
    }
  }
};

TEST_F(runs, the_loading_screen_waits_for_a_video_or_gives_up) {
  // Online the screen stands 120 steps, offline 150. The device is set before the menu is entered,
  // so each pass plays wholly under its own setting.
  for (const auto& [online, wait] : {std::pair{true, 120}, std::pair{false, 150}}) {
    store_returning_player();
    options.device.online = online;
    enter_menu();
    tap("play_button");
    step(15);
    tap("infinite_button");
    step_until(scene::room_ground_play, 10);
    EXPECT_TRUE(shows("Now loading ..."));
    EXPECT_TRUE(state().panel_open());
    EXPECT_EQ(step_until([&] { return !exists("loading_ui"); }), wait);
    EXPECT_FALSE(exists("loading_chr"));
    EXPECT_EQ(state().ui_create_can, modal::none);
  }
}

TEST_F(runs, pause_holds_the_clock_the_health_and_the_balls) {
  store_returning_player();
  enter_menu();
  start_infinite_run();
  // The pause needs a ball in flight, or the checks of its place and of the count would have
  // nothing to hold still.
  step_until([&] { return exists("ball_parent"); }, 400);
  step(5);
  tap("pause_button");
  ASSERT_TRUE(exists("ui_screen"));
  const int clock = state().quarter_timer;
  const double health = state().hurt_gaze;
  const double ball_x = one("ball_parent").position.x;
  const int balls = count("ball_parent");
  step(200);
  EXPECT_EQ(state().quarter_timer, clock);
  EXPECT_EQ(state().hurt_gaze, health);
  EXPECT_EQ(one("ball_parent").position.x, ball_x);
  EXPECT_EQ(count("ball_parent"), balls);

  tap("exit_button");
  EXPECT_FALSE(exists("ui_screen"));
  step(3);
  EXPECT_EQ(state().ui_create_can, modal::none);
  // The clock counts down, so a lower value shows that the run goes on after the panel has closed.
  step(5);
  EXPECT_LT(state().quarter_timer, clock);
}

TEST_F(runs, home_and_restart_work_from_any_moment_of_a_run) {
  store_returning_player();
  // Moment 0 pauses at once after the start; the others stop the run further on. The restarted run
  // is played just as long before going home, so both ways out are tried from each moment.
  for (const int moment : {0, 150, 400, 690}) {
    SCOPED_TRACE(moment);
    enter_menu();
    start_infinite_run();
    play_on(moment);
    tap("pause_button");
    tap("restart_button");
    step_until(scene::room_restart_play, 10);
    EXPECT_EQ(state()._quarter, 1);
    EXPECT_EQ(state().scores, 0);
    EXPECT_EQ(state().hurt_gaze, state().hurt_gaze_max);
    EXPECT_EQ(state().ui_create_can, modal::none);

    play_on(moment);
    tap("pause_button");
    tap("home_button");
    step_until(scene::room_main, 10);
    EXPECT_TRUE(state().start_ok);
    EXPECT_EQ(state()._quarter, 0);
    step(5);
    EXPECT_EQ(state().ui_create_can, modal::none);
  }
}

TEST_F(runs, the_back_key_opens_the_quit_dialog_whose_quit_button_ends_the_game) {
  store_returning_player();
  enter_menu();
  start_infinite_run();
  press_back();
  ASSERT_TRUE(exists("quit_yes_button"));
  EXPECT_TRUE(state().panel_open());
  const int clock = state().quarter_timer;
  // A second press while the dialog stands must not stack another one on it, hence the count and
  // not just a check that it exists.
  press_back();
  EXPECT_EQ(count("quit_yes_button"), 1);
  step(50);
  EXPECT_EQ(state().quarter_timer, clock);

  press(one("exit_ui_button").position);
  release();
  EXPECT_FALSE(exists("quit_yes_button"));
  step(3);
  EXPECT_EQ(state().ui_create_can, modal::none);

  press_back();
  step(10);
  tap("exit_game_view_ui");
  EXPECT_EQ(run().store.opened.back(), store_page::quit_tile);
  tap("quit_yes_button");
  step(5);
  EXPECT_TRUE(game().ended());
}

TEST_F(runs, the_tutorial_cannot_be_paused) {
  // With the promotion stored as closed, it does not open over the menu and take the tap meant for
  // the button.
  store(saved::promo_state.key, static_cast<int>(promo::closed));
  enter_menu();
  tap("novix_button");
  step_until(scene::room_tutorial, 10);
  step(20);
  tap("pause_button");
  EXPECT_FALSE(exists("ui_screen"));
  EXPECT_EQ(drawn(sprite::spr_pause_button), 0);
}

TEST_F(runs, the_back_key_does_nothing_on_the_title) {
  launch_to_title();
  step(3);
  press_back();
  EXPECT_FALSE(exists("quit_yes_button"));
}

}  // namespace
}  // namespace hooplane
