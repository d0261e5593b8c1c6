/*
 * Checks how balls are spawned, how they roll, what they pay and what they cost, on a lane that
 * the test controls. The fixture starts a run, waits out the loading screen and silences the
 * spawner, so a test can place its own balls, set their flags, step the game and read score and
 * health from the shared state. Tests that need spawned balls launch a fresh run, play on into
 * later quarters or start the spawner themselves. Once a ball has popped, the checks read the
 * state, not the ball.
 */
#include <map>

#include "match/match.h"
#include "match/match_test.h"
#include "shooting/catch_point.h"

namespace hooplane {
namespace {

class balls : public match_test {
protected:
  /// A run under way with the spawner silent, so that only the balls a test makes are on the lane.
  void SetUp() override {
    start_run();
    wait_for_loading();
    // Stopping comes before clearing, so no new ball can follow the sweep.
    controller().spawner.stop();
    clear_lane(game());
    step();
  }

  // The pointers lead to the game's own objects, in the order that all() walks them. Use them
  // before a later step has the chance to remove a ball.
  template <class Kind>
  std::vector<Kind*> every() {
    std::vector<Kind*> found;
    for (auto& each : game().all<Kind>()) found.push_back(&each);
    return found;
  }
};

TEST_F(balls, the_spawner_starts_after_the_banner_and_sends_bursts_from_beyond_the_right_edge) {
  // A second launch, because the fixture has silenced the spawner of its own run.
  start_run();
  const int first = step_until([&] { return exists("ball"); }, 200);
  EXPECT_GE(first, 80);
  const ball& made = *every<ball>().front();
  EXPECT_TRUE(made.right_cr);
  EXPECT_DOUBLE_EQ(made.position.y, lane_y);
  EXPECT_GT(made.position.x, 1400);
  EXPECT_EQ(made.success_chr_check, 1);  // The first ball of a quarter is a burst of one.
}

TEST_F(balls, two_hoop_quarters_alternate_the_sides_from_farther_out) {
  for (int quarter = 2; quarter <= 5; ++quarter) {
    end_clock();
    step_alive_until([&] { return state()._quarter == quarter; });
  }
  std::vector<int> headings;
  std::vector<int> seen;
  step_alive_until(
      [&] {
        // A ball stays on the lane for many steps, so its id is noted at the first sighting and
        // its place is measured then, close to where it was made. Segments and tails are passed
        // over, so a long ball counts once, by its head.
        for (auto& each : game().all<lane_ball>()) {
          if (std::ranges::count(seen, each.ball_id) > 0 || is<long_ball_center>(each)) continue;
          if (!is<ball>(each) && !is<long_ball_left>(each)) continue;
          seen.push_back(each.ball_id);
          headings.push_back(each.heading());
          // At a speed of 20 the reach is 1400 + 200 + 200 = 1800: a ball from the right is first
          // seen near x = 1800, one from the left near 1280 - 1800 = -520.
          const double reach = 1400 + 200 + 10.0 * state().ball_speed;
          EXPECT_NEAR(std::abs(each.position.x - (each.right_cr ? 0 : 1280)), reach, 40);
        }
        return headings.size() >= 6;
      },
      1500);
  EXPECT_THAT(headings, testing::ElementsAre(-1, 1, -1, 1, -1, 1));
}

// The next ball waits while a long ball's body or tail is still just beyond either edge, whichever side it
// would take: a rolling ball retries every 2 steps, a long ball after a full interval.
TEST_F(balls, a_long_balls_body_beyond_either_edge_holds_back_the_next_ball) {
  struct block_case {
    lane_side body;
    bool long_next;
  };
  for (const block_case each : {block_case{lane_side::right, false}, block_case{lane_side::left, false},
                                block_case{lane_side::right, true}, block_case{lane_side::left, true}}) {
    SCOPED_TRACE(testing::Message() << (each.body == lane_side::right ? "right" : "left") << each.long_next);
    clear_lane(game());
    step();
    game_state& now = state();
    now.ball_speed = 12;
    now.ball_create_can = true;
    now.long_ball_create = each.long_next;
    now.center_note = false;
    constexpr int chain = 99;
    // At speed 12 this is 1400 + 120 = 1520, inside the right-hand zone, which spans 1190 + 120 =
    // 1310 to 1500 + 120 = 1620. The left-hand case mirrors both the ball and the zone.
    const double reach = 1400 + 10.0 * now.ball_speed;
    roll_long_ball(game(), each.body == lane_side::right ? reach : scene_size.x - reach, each.body,
                   ball_kind::normal, false, chain, 20);
    const auto body_in_zones = [&] {
      const double near = 1190 + 10.0 * now.ball_speed;
      const double far = 1500 + 10.0 * now.ball_speed;
      for (const rect zone :
           {rect{near, 500, far, 700}, rect{scene_size.x - far, 500, scene_size.x - near, 700}}) {
        for (const lane_ball& part : game().all<lane_ball>()) {
          const bool body = is<long_ball_center>(part) || is<long_ball_right>(part);
          if (body && part.ball_id == chain && part.meets(zone)) return true;
        }
      }
      return false;
    };
    // The chain id tells the test's own long ball from whatever the spawner sends.
    const auto next_ball_made = [&] {
      return std::ranges::any_of(game().all<lane_ball>(), [&](const lane_ball& part) {
        return (is<ball>(part) || is<long_ball_left>(part)) && part.ball_id != chain;
      });
    };
    step(3);
    ASSERT_TRUE(body_in_zones());
    controller().spawner.start(1);
    int steps = 0;
    int last_blocked = 0;
    const int waited = step_alive_until(
        [&] {
          ++steps;
          // The new ball is looked for first, so the step that brings it does not count as a
          // blocked one.
          if (next_ball_made()) return true;
          if (body_in_zones()) last_blocked = steps;
          return false;
        },
        200);
    EXPECT_TRUE(next_ball_made());
    EXPECT_FALSE(body_in_zones());
    // Keeps the test from passing hollowly: had the body never lain in a zone, last_blocked would
    // still be 0.
    EXPECT_GT(last_blocked, 20);  // The body and the tail take that long to leave the zone.
    // And the spawn comes as soon as the zones are clear: at the next retry.
    EXPECT_LE(waited - last_blocked, each.long_next ? 14 + 10 + 1 : 2);
  }
}

TEST_F(balls, long_balls_come_from_the_second_quarter_on_but_not_in_the_third) {
  start_run();
  wait_for_loading();
  std::map<int, int> heads;
  const auto play_out = [&] {
    const int quarter = state()._quarter;
    step_alive_until([&] {
      // Adds one for each step that shows a head, so the totals are steps and not heads; the
      // checks only ask whether they are zero.
      heads[quarter] += count("long_ball_left") > 0;
      return state()._quarter != quarter;
    });
  };
  for (int quarter = 1; quarter <= 3; ++quarter) play_out();
  EXPECT_EQ(heads[1], 0);
  EXPECT_GT(heads[2], 0);
  EXPECT_EQ(heads[3], 0);
}

TEST_F(balls, a_ball_that_rolls_past_costs_health_and_pays_nothing) {
  state().SET_DF_STAT = 4;  // The catch point sums the stats every step.
  // At x = 100 the ball is close to the left edge and leaves within the 30 steps allowed.
  roll_ball(game(), 100, lane_side::right, ball_kind::bonus, false, 0);
  const double before = state().hurt_gaze;
  step_until([&] { return !exists("ball"); }, 30);
  EXPECT_NEAR(state().hurt_gaze, before - 26, 0.5);
  EXPECT_EQ(state().scores, 0);

  // With the health already at zero, a passing ball takes nothing more: another 26 would break the
  // lower bound, which leaves room only for a little drain.
  state().hurt_gaze = 0;
  roll_ball(game(), 100, lane_side::right, ball_kind::normal, false, 0);
  step_until([&] { return !exists("ball"); }, 30);
  EXPECT_LE(state().hurt_gaze, 0);
  EXPECT_GT(state().hurt_gaze, -1);
}

// The expected pay of one scored ball. A normal ball pays 2 and a bonus ball 10, and hell mode
// doubles that, so a bonus ball in hell pays 20. A heal ball pays 2 whatever its kind, or 4 in
// hell, and adds 10 health on top.
struct pay_case {
  ball_kind kind;
  bool heal;
  bool hell;
  int points;
};

class ball_points : public balls, public testing::WithParamInterface<pay_case> {};

TEST_P(ball_points, a_scored_ball_pays_by_kind_and_mode_when_it_pops) {
  const pay_case& expected = GetParam();
  state().hell_start = expected.hell;
  ball& made = roll_ball(game(), 240, lane_side::right, expected.kind, expected.heal, 0);
  // Both flags are set by hand, so the ball pops in the next step without a shot being played.
  made.success = true;
  made.destroy = true;
  state().hurt_gaze = 50;
  step();
  EXPECT_FALSE(exists("ball"));
  EXPECT_EQ(state().scores, expected.points);
  EXPECT_NEAR(state().hurt_gaze, expected.heal ? 60 : 50, 0.1);
}

INSTANTIATE_TEST_SUITE_P(kinds, ball_points,
                         testing::Values(pay_case{ball_kind::normal, false, false, 2},
                                         pay_case{ball_kind::bonus, false, false, 10},
                                         pay_case{ball_kind::bonus, false, true, 20},
                                         pay_case{ball_kind::fever, false, true, 4},
                                         pay_case{ball_kind::bonus, true, false, 2},
                                         pay_case{ball_kind::bonus, true, true, 4}));

TEST_F(balls, a_failed_heal_ball_still_heals_and_a_scored_ball_pays_however_it_goes) {
  state().hurt_gaze = 50;
  // Destroyed without success, the ball still gives its 10 health but no points.
  roll_ball(game(), 240, lane_side::right, ball_kind::normal, true, 0).destroy = true;
  step();
  EXPECT_NEAR(state().hurt_gaze, 60, 0.1);
  EXPECT_EQ(state().scores, 0);

  // The reverse case: a scored ball far from the hoop, not marked for destruction, is swept away
  // by the running fever and must still pay its 10.
  roll_ball(game(), 900, lane_side::right, ball_kind::bonus, false, 1).success = true;
  state().fever_gaze = 10;
  step();
  EXPECT_FALSE(exists("ball"));
  EXPECT_EQ(state().scores, 10);
}

TEST_F(balls, the_third_scored_fever_ball_starts_fever_and_the_streak_stops_there) {
  run().take_sounds();
  for (int shot = 0; shot < 3; ++shot) {
    // Checked before each shot, so the sound may come with the third ball and no sooner.
    EXPECT_EQ(played(sound::fever), 0);
    ball& made = roll_ball(game(), 240, lane_side::right, ball_kind::fever, false, shot);
    made.success = true;
    made.destroy = true;
    step();
  }
  EXPECT_EQ(state().fever_mode, 3);
  EXPECT_GT(state().fever_gaze, 0);
  EXPECT_EQ(played(sound::fever), 1);
}

TEST_F(balls, a_long_ball_grows_a_segment_a_step_and_has_one_cue) {
  state().ball_speed = 12;
  roll_long_ball(game(), 1500, lane_side::right, ball_kind::normal, false, 7, 12);
  step(16);
  const auto segments = every<long_ball_center>();
  // The length of 12 gives 13 centre segments, with the tail as a separate object.
  ASSERT_EQ(segments.size(), 13u);
  EXPECT_EQ(count("long_ball_right"), 1);
  for (std::size_t i = 1; i < segments.size(); ++i) {
    // Each segment is made one step after the one before, so the gap between them is one step of
    // travel, here 12. The later the segment, the farther right it lies.
    EXPECT_DOUBLE_EQ(segments[i]->position.x - segments[i - 1]->position.x, 12);
    EXPECT_EQ(segments[i]->ball_id, 7);
  }
  const auto cue =
      std::ranges::find_if(segments, [](const long_ball_center* each) { return each->is_cue(); });
  ASSERT_NE(cue, segments.end());
  EXPECT_EQ(cue - segments.begin(), 2);
  EXPECT_EQ(std::ranges::count_if(segments, [](const long_ball_center* each) { return each->is_cue(); }), 1);
}

TEST_F(balls, cue_counts_round_a_half_away_from_zero) {
  struct cue_case {
    int speed, minus, cue;
  };
  // The rows fit half the net speed plus 3. Speed 13 with -1 is a net 12 and gives 9; a net 13
  // gives 9.5, which must become 10, where cutting off the fraction would give 9.
  for (const cue_case& each :
       {cue_case{12, 0, 9}, cue_case{13, -1, 9}, cue_case{24, 0, 15}, cue_case{13, 0, 10}}) {
    state().ball_speed = each.speed;
    state().ball_minus_speed = each.minus;
    EXPECT_EQ(cue_count(state()), each.cue) << each.speed << " " << each.minus;
  }
}

TEST_F(balls, of_a_long_ball_rolling_past_only_the_tail_costs_health) {
  state().ball_speed = 24;
  roll_long_ball(game(), 300, lane_side::right, ball_kind::normal, false, 3, 3);
  const double before = state().hurt_gaze;
  step_until([&] { return !exists("ball_parent"); }, 60);
  // If the head or a segment cost health as well, the loss would go far beyond the 30 of the tail;
  // the margin of 1 is for the drain.
  EXPECT_NEAR(state().hurt_gaze, before - 30, 1);  // The drain goes on meanwhile.
}

TEST_F(balls, a_panel_stops_the_lane_and_fever_empties_it_without_cost) {
  ball& made = roll_ball(game(), 900, lane_side::right, ball_kind::normal, false, 0);
  roll_long_ball(game(), 1300, lane_side::right, ball_kind::normal, false, 1, 12);
  step(3);
  state().ui_create_can = modal::panel;
  // The position is taken after the panel opens, and five steps must leave it exactly as it was.
  const double x = made.position.x;
  step(5);
  EXPECT_DOUBLE_EQ(made.position.x, x);
  state().ui_create_can = modal::none;
  const double before = state().hurt_gaze;
  // A fever meter above zero clears both the ball and the long ball. Neither was scored, so
  // nothing is paid, and the exact health check shows that the drain stands still too.
  state().fever_gaze = 100;
  step(2);
  EXPECT_FALSE(exists("ball_parent"));
  EXPECT_DOUBLE_EQ(state().hurt_gaze, before);
  EXPECT_EQ(state().scores, 0);
}

}  // namespace
}  // namespace hooplane
