/*
 * Plays the danger event on an otherwise empty court, from its warning through the dodge target to
 * the block that follows. The tests start it with warn_of_danger, step the game until a named
 * actor appears or is gone, and then compare health, score and the dangerous_on stage. Health is
 * read while the event holds the usual drain, so a loss measured after that comes from the block.
 */
#include "shooting/danger.h"

#include "events_fixture.h"
#include "match/balls.h"

namespace hooplane {
namespace {

class danger_test : public court_test {
protected:
  /// Warns, and waits for the dodge target.
  actor& put_up_target() {
    // With the lane already empty the warning passes to the dodge without help, so stepping is
    // enough to bring up the target.
    warn_of_danger(game(), target::rest_place);
    step_until([&] { return exists("dangerous_target"); }, 200);
    return one("dangerous_target");
  }

  int blocks() const { return count("dangerous_block_p"); }
};

TEST_F(danger_test, the_warning_waits_for_the_lane_to_empty_and_locks_the_input) {
  // This ball keeps the event at its warning until line-clearing below; without it the dodge would
  // begin and the teaching text could not be seen waiting.
  roll_ball(game(), 2000, lane_side::right, ball_kind::normal, false, 0);
  spot->unlock_input();
  warn_of_danger(game(), target::rest_place);
  EXPECT_EQ(state().dangerous_on, danger::warning);
  EXPECT_EQ(played(sound::wv_dangerous), 1);
  step(100);
  EXPECT_TRUE(exists("dangerous_teach"));
  game().remove_all<ball_parent>();
  step(2);
  EXPECT_FALSE(exists("dangerous_teach"));
  EXPECT_EQ(state().dangerous_on, danger::dodge);
  // The flag reads true while the input is locked; the fixture waits for false before a test
  // starts.
  EXPECT_TRUE(spot->mouse_button_ok);
}

TEST_F(danger_test, a_dodged_block_costs_nothing) {
  // In this quarter the target comes up well to the side of the player, so there is somewhere to
  // walk to.
  state()._quarter = 3;
  actor& dodge = put_up_target();
  EXPECT_GT(std::abs(dodge.position.x - spot->position.x), 250);
  const int score = state().scores;
  tap(dodge.position);
  // The second tap lands on the same target, and the two together add just 10 points.
  tap(dodge.position);
  EXPECT_EQ(state().scores, score + 10);
  EXPECT_DOUBLE_EQ(spot->dangerous_walk_x, dodge.position.x);
  const double health = state().hurt_gaze;
  // Waiting for a block first is needed: no blocks is also the state before it comes, so the
  // second wait alone would end at once.
  step_until([&] { return blocks() > 0; }, 60);
  step_until([&] { return blocks() == 0; }, 200);
  EXPECT_NEAR(state().hurt_gaze, health, 1);  // At most the drain of the steps after the event.
  EXPECT_GE(count("segment"), 2);
}

TEST_F(danger_test, an_undodged_block_hurts_and_breaks_on_the_player) {
  put_up_target();
  const double health = state().hurt_gaze;  // The event holds the drain.
  step_until([&] { return blocks() > 0; }, 60);
  step_until([&] { return blocks() == 0; }, 200);
  // The loss comes in two parts, 30 with the break and 15 in the steps after it: a health of 100
  // goes to 70, then 55.
  EXPECT_DOUBLE_EQ(state().hurt_gaze, health - 30);
  step(2);  // The miss reaction takes the rest.
  EXPECT_DOUBLE_EQ(state().hurt_gaze, health - 45);
  EXPECT_GE(count("segment"), 2);
  EXPECT_GE(played(sound::wv_break_0) + played(sound::wv_break_1), 1);
}

TEST_F(danger_test, a_defence_stat_softens_the_hit) {
  state().HAIR_DF_STAT = 10;
  // The piece's stat counts only after it is summed into DF_STAT.
  state().sum_stats();
  put_up_target();
  const double health = state().hurt_gaze;
  step_until([&] { return blocks() > 0; }, 60);
  step_until([&] { return blocks() == 0; }, 200);
  step(2);
  EXPECT_GT(state().DF_STAT, 0);
  // The stat comes off twice: a DF_STAT of 10 turns the loss of 45 into 25.
  EXPECT_NEAR(state().hurt_gaze, health - 45 + 2 * state().DF_STAT, 1e-9);
}

TEST_F(danger_test, fever_or_a_health_out_ends_the_event) {
  put_up_target();
  state().fever_gaze = 100;
  step();
  EXPECT_EQ(state().dangerous_on, danger::none);
  EXPECT_FALSE(exists("dangerous_target"));
  state().fever_gaze = 0;
  step(30);  // The first event is over once the controller's dodge end timer has fired.

  state()._quarter = 3;
  actor& chained = put_up_target();
  static_cast<void>(chained);
  step_until([&] { return blocks() > 0; }, 60);
  state().hurt_gaze = 0;
  step();
  EXPECT_EQ(state().dangerous_on, danger::none);
  EXPECT_FALSE(exists("dangerous_target"));
  EXPECT_EQ(blocks(), 0);
}

TEST_F(danger_test, leaving_the_court_ends_the_event) {
  put_up_target();
  end_danger(game());
  step();
  EXPECT_EQ(state().dangerous_on, danger::none);
  EXPECT_FALSE(exists("dangerous_target"));
  // Sixty steps are as long as the other tests allow for a block to come, so one still on its way
  // would show up here.
  step(60);
  EXPECT_EQ(blocks(), 0);
}

}  // namespace
}  // namespace hooplane
