/*
 * Throws real balls and judges them by their path: a ball scores when it passes downwards through
 * a line just under a rim, close to the rim's middle. The first fixture builds a bare court on the
 * title and swaps its hoops for each case, while the second test starts whole runs to watch the
 * waiting rim become solid. Both keep the place of each ball from the step before, because a
 * crossing shows only between two steps.
 */
#include <map>

#include "match/match.h"
#include "match/match_test.h"
#include "shooting/catch_point.h"
#include "shooting/court.h"
#include "shooting/launcher.h"
#include "shooting/shooting.h"
#include "support/game_test.h"

namespace hooplane {
namespace {

/// A court with its hoops and a launcher, on the title, which waits for a touch.
class throws : public game_test {
protected:
  void SetUp() override {
    launch_to_title();
    create_catch_point(game());
    place_court_bodies(game());
    place_launcher(game());
  }

  ball_control& thrower() { return *launcher(game()); }

  /// Throws `count` balls, one every few steps, from the catch point's places in turn, and counts those that
  /// drop through a rim from above.
  int through_the_net(int count, const std::vector<double>& places, bool wide = false) {
    // A ball has no entry on the step it is first seen, so it can count from its second step on.
    std::map<const actor*, vec2> last;
    int through = 0;
    // The loop runs on after the last throw until no ball is left, so that late ones are still
    // counted.
    for (int thrown = 0; thrown < count || !run().list("ball_physics").empty(); ++thrown) {
      if (thrown < count) {
        // The places are used in rotation: with six of them, throw 6 is back at place 0.
        catch_point(game())->position.x = places[static_cast<std::size_t>(thrown) % places.size()];
        if (wide) {
          thrower().shoot_wide(1);
        } else {
          thrower().shoot(1);
        }
      }
      // The paths are looked at on each of the three steps between throws; a look once a throw
      // could jump over more of the fall and judge it more coarsely.
      for (int wait = 0; wait < 3; ++wait) {
        step();
        for (actor* ball : run().list("ball_physics")) {
          const auto before = last.find(ball);
          if (before != last.end()) {
            for (actor* rim : run().list("goalposts")) {
              const vec2 from = before->second;
              const vec2 to = ball->position;
              // Heights grow downwards, so this line is 12 below the rim's own position: 364 for a
              // rim at 352.
              const double line = rim->position.y + 12;
              // Only a ball that was above the line and is now on or under it goes on. This leaves
              // out rising balls, and makes to.y greater than from.y, so the division below cannot
              // be by zero.
              if (from.y >= line || to.y < line) continue;
              // The x at the moment of crossing, on a straight path between the two steps. From
              // (970, 350) to (980, 370) with the line at 364, 14 of 20 are done, which gives 977;
              // for a rim at 982 that is 5 off and counts.
              const double x = from.x + (to.x - from.x) * (line - from.y) / (to.y - from.y);
              if (std::abs(x - rim->position.x) < 50) ++through;
            }
          }
          last[ball] = ball->position;
        }
      }
      if (thrown >= count) {
        // Once the throwing is over, balls well below the rims are taken away, since one left
        // lying on the floor would keep the loop going.
        for (actor* ball : run().list("ball_physics")) {
          if (ball->position.y > 560) ball->remove();
        }
        // The loop gives up about 200 rounds after the last throw, even if a ball is stuck higher
        // up.
        if (thrown > count + 200) break;
      }
    }
    return through;
  }
};

TEST_F(throws, accurate_shots_drop_through_the_net_and_wide_ones_miss) {
  struct court {
    const char* name;
    int quarter;
    std::vector<hoop_side> hoops;
    int facing;
    std::vector<double> places;
  };
  const court courts[] = {
      {"standing", 1, {hoop_side::only}, 1, {240}},
      {"walking", 3, {hoop_side::only}, 1, {162, 240, 320, 400, 480, 591}},
      {"two hoops, right", 5, {hoop_side::right, hoop_side::left}, 1, {620}},
      {"two hoops, left", 5, {hoop_side::right, hoop_side::left}, -1, {620}},
  };
  for (const court& each : courts) {
    SCOPED_TRACE(each.name);
    // Hoops of the case before would be counted too, as a ball near any rim in the list scores.
    remove_hoops(game());
    for (const hoop_side side : each.hoops) place_hoop(game(), side);
    state()._quarter = each.quarter;
    state().images_xcale = each.facing;
    step(2);
    EXPECT_GE(through_the_net(100, each.places), 95);
    // The wide shots show that the high count above is the aim's doing and not that of a rim which
    // catches everything.
    EXPECT_LE(through_the_net(50, each.places, true), 20);
  }
}

/// The rim that a play scene places to wait for its first shot ball.
using deferred_rim = match_test;

TEST_F(deferred_rim, waits_on_the_first_quarters_rim_and_turns_solid_there_once_a_shot_ball_rises_above_it) {
  struct row {
    const char* name;
    run_choice choice;
    vec2 rim;
  };
  const row rows[] = {{"one hoop", {}, {982, 352}},
                      {"two hoops first", {.stage_mode = true, .arena = 3, .stage = 2}, {1108, 352}}};
  for (const row& each : rows) {
    SCOPED_TRACE(each.name);
    start_run(each.choice);
    wait_for_loading();
    // The waiting rim is an actor of another name, so it is not among the goalposts counted below
    // until it turns solid.
    ASSERT_EQ(count("Platform"), 1);
    EXPECT_EQ(one("Platform").position, each.rim);
    const int hoops = count("goalposts");

    // Shots from the catch point at rest, a few steps apart, followed down through the rim's line.
    std::map<const actor*, double> last_y;
    int through = 0;
    constexpr int shots = 4;
    for (int taken = 0; taken < 200; ++taken) {
      // The four shots go on steps 0, 3, 6 and 9; the other steps up to 200 let them come down.
      if (taken % 3 == 0 && taken / 3 < shots) launcher(game())->shoot(1);
      step();
      for (actor* ball : run().list("ball_physics")) {
        const double line = each.rim.y + 12;
        const auto before = last_y.find(ball);
        // Here the x is taken as it is on the step after the crossing, without working out the
        // exact point.
        if (before != last_y.end() && before->second < line && ball->position.y >= line &&
            std::abs(ball->position.x - each.rim.x) < 50) {
          ++through;
        }
        last_y[ball] = ball->position.y;
      }
    }
    EXPECT_FALSE(exists("Platform"));
    EXPECT_EQ(count("goalposts"), hoops + 1);
    int on_the_rim = 0;
    for (const actor* rim : run().list("goalposts")) on_the_rim += rim->position == each.rim ? 1 : 0;
    // The hoop's own rim and the one that turned solid share the same place, while the hoop is
    // drawn once.
    EXPECT_EQ(on_the_rim, 2);
    EXPECT_EQ(drawn(sprite::spr_hoop_board), hoops) << "one picture a hoop";
    EXPECT_GE(through, shots - 1);

    const int quarter = state()._quarter;
    end_clock();
    step_alive_until(
        [&] {
          // The lane is emptied each time the condition is asked, before the quarters are
          // compared.
          clear_lane(game());
          return state()._quarter != quarter;
        },
        200);
    // If the extra rim had stayed, there would be more goalposts than pictures.
    EXPECT_EQ(drawn(sprite::spr_hoop_board), count("goalposts"))
        << "the next quarter keeps its own rims only";
  }
}

}  // namespace
}  // namespace hooplane
