/*
 * Walks through the tutorial room, from its intro over the lessons to the reward and the way back
 * to the menu. Next is tapped twice between two of the early lessons: once to bring up the
 * instruction, once to start play, and only the second raises tutorial_page. Tests of the late
 * pages set that page by hand, and the last test lets the built-in player go through them all. A
 * lesson is judged by its lane and its count of misses, so the tests pass it by removing the
 * balls.
 */
#include "shooting/tutorial.h"

#include "match/balls.h"
#include "support/game_test.h"

namespace hooplane {
namespace {

class tutorial : public game_test {
protected:
  void SetUp() override {
    // The save is written ahead of the launch, so that the game starts from it.
    store_returning_player();
    launch_to_title();
    game().go_to(scene::room_tutorial);
    // The Next button is the sign that the intro is ready for taps.
    step_until([&] { return exists("tutorial_next_button"); }, 100);
  }

  // The button must be on screen already, so callers wait for it; the steps after the tap let the
  // page change.
  void next() {
    tap("tutorial_next_button");
    step(7);
  }

  /// The first lesson in play.
  void to_first_lesson() {
    next();
    // A failed ASSERT leaves only this helper, and the calling test goes on with its own checks.
    ASSERT_EQ(state().tutorial_page, 1);
  }
};

TEST_F(tutorial, the_intro_leads_into_the_first_lesson_with_only_skip_on_screen) {
  EXPECT_EQ(state().tutorial_page, 0);
  EXPECT_TRUE(exists("tutorial_test"));
  EXPECT_TRUE(exists("restart_tutorial"));
  to_first_lesson();
  EXPECT_FALSE(exists("tutorial_test"));
  EXPECT_EQ(count("ball"), 2);
  EXPECT_EQ(count("long_ball_left"), 1);
  EXPECT_TRUE(exists("tutorial_skip"));
  EXPECT_FALSE(exists("tutorial_next_button"));
  EXPECT_FALSE(exists("restart_tutorial"));
}

TEST_F(tutorial, a_lesson_passes_once_its_lane_is_empty_with_at_most_one_miss) {
  to_first_lesson();
  tutorial_missed(game());
  // With balls still in the lane, one miss leads neither to success nor to a replay, so the step
  // changes nothing here.
  step();
  EXPECT_FALSE(exists("tutorial_success"));
  game().remove_all<ball_parent>();
  step();
  EXPECT_TRUE(exists("tutorial_success"));
  EXPECT_TRUE(exists("tutorial_next_button"));
}

TEST_F(tutorial, a_second_miss_replays_the_page) {
  to_first_lesson();
  tutorial_missed(game());
  // The second miss comes before a step is taken, so both are judged together. The replay sets the
  // count back to 0 and lays the same two balls; a count that was kept would fail the new try at
  // once.
  tutorial_missed(game());
  step();
  EXPECT_TRUE(exists("tutorial_fail"));
  EXPECT_EQ(count("ball"), 2);
  EXPECT_EQ(state().tutorial_fail_count, 0);
  EXPECT_EQ(state().tutorial_page, 1);
  game().remove_all<ball_parent>();
  step_until([&] { return exists("tutorial_success"); }, 40);
}

TEST_F(tutorial, next_after_a_lesson_shows_the_next_instruction_and_restart_goes_back) {
  to_first_lesson();
  game().remove_all<ball_parent>();
  step_until([&] { return exists("tutorial_next_button"); }, 10);
  next();
  EXPECT_TRUE(exists("tutorial_test"));
  // The instruction for the second lesson is up, but the page stays at 1 until it is tapped away.
  EXPECT_EQ(state().tutorial_page, 1);
  step(5);
  tap("tutorial_next_button");
  step(7);
  EXPECT_EQ(state().tutorial_page, 2);
  EXPECT_EQ(state()._quarter, 3);
  EXPECT_EQ(count("ball"), 2);

  game().remove_all<ball_parent>();
  step_until([&] { return exists("restart_tutorial"); }, 60);  // Once the first page's banner is gone.
  // Restart returns to the instruction of page 1, and the quarter goes back with it, from 3 to 1.
  tap("restart_tutorial");
  step(6);
  EXPECT_EQ(state().tutorial_page, 1);
  EXPECT_TRUE(exists("tutorial_test"));
  EXPECT_EQ(state()._quarter, 1);
}

TEST_F(tutorial, the_fever_lesson_fails_without_fever_and_passes_with_it) {
  state().tutorial_page = 4;
  // The lesson's end is called directly, so the test does not wait for its time to run out.
  fever_lesson_timed_out(game());
  step();
  EXPECT_TRUE(exists("tutorial_fail"));
  EXPECT_EQ(count("ball"), 2);

  fever_lesson_passed(game());
  // The page moves on within the call itself, before another step.
  EXPECT_EQ(state().tutorial_page, 5);
  step(15);
  EXPECT_TRUE(exists("touch_please"));
  EXPECT_TRUE(state().tutorial_stop);
  EXPECT_TRUE(tutorial_banner_shows(game()));
  step(100);
  tap({640, 360});
  // The touch lifts the hold at once, while the text asking for it needs one more step to go.
  EXPECT_FALSE(state().tutorial_stop);
  step();
  EXPECT_FALSE(exists("touch_please"));
}

TEST_F(tutorial, completing_it_saves_the_achievement_and_home_leads_to_the_menu) {
  state().tutorial_page = 6;
  show_tutorial_success(game());
  step_until([&] { return exists("tutorial_ui_reward"); }, 70);
  // The achievement is stored when the reward shows, before the player has pressed anything, so
  // quitting here would not lose it.
  EXPECT_EQ(stored(saved::tutorial_completed.key), 1);
  EXPECT_TRUE(shows("Complete tutorial!"));
  tap("tutorial_home_button");  // Still growing in: the press is lost.
  step(5);
  EXPECT_EQ(game().room(), scene::room_tutorial);
  step(10);
  // Fifteen steps after the lost press the button has grown and takes this one.
  tap("tutorial_home_button");
  step_until(scene::room_main, 10);
  EXPECT_EQ(stored(saved::tutorial_pending.key), 0);
  EXPECT_FALSE(state().tutorial_start_ok);
}

TEST_F(tutorial, skip_leaves_for_the_menu_and_is_not_asked_again) {
  tap("tutorial_skip");
  step_until(scene::room_main, 10);
  EXPECT_EQ(stored(saved::tutorial_pending.key), 0);
  // Skipping clears the pending mark just as completion does, but it does not count as a success.
  EXPECT_FALSE(state()._tutorial_success);
}

}  // namespace
}  // namespace hooplane

namespace hooplane {
namespace {

TEST_F(tutorial, the_built_in_player_goes_through_every_page_to_the_completion) {
  run().set_auto(true);
  // Each round starts with an instruction on screen and ends, for the first two pages, with that
  // of the page after.
  for (int page = 1; page <= 3; ++page) {
    next();  // The instruction of the page goes.
    ASSERT_EQ(state().tutorial_page, page);
    step_until([&] { return exists("tutorial_next_button"); }, 1500);
    // After the third lesson the tap is left to the line below the loop: it leads straight to page
    // 4, with no instruction between.
    if (page < 3) {
      next();  // The next instruction shows.
      step_until([&] { return exists("tutorial_next_button"); }, 20);
    }
  }
  next();
  ASSERT_EQ(state().tutorial_page, 4);
  // The fever pages need no tap from the test; the built-in player brings them to their end.
  step_until([&] { return state().tutorial_page == 5; }, 2000);
  step_until([&] { return state().tutorial_page == 6; }, 1000);
  step_until([&] { return exists("tutorial_home_button"); }, 100);
  step(12);
  // The player is switched off so that the tap on the home button is the test's own.
  run().set_auto(false);
  tap("tutorial_home_button");
  step_until(scene::room_main, 10);
  EXPECT_TRUE(state()._tutorial_success);
}

}  // namespace
}  // namespace hooplane
