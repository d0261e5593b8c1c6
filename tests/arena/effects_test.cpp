/*
 * Fires visual effects on the logo scene and measures them by what reaches the picture, the sound
 * list and the object list. The effect calls only set things going, so the game is stepped before
 * anything is counted. The fixture waits out the start-up effect and empties the sound list first,
 * so that neither is mistaken for an effect under test.
 */
#include "arena/effects.h"

#include "common/object.h"
#include "support/game_test.h"

namespace hooplane {
namespace {

/// The logo scene, once its own bomb has gone, is an empty stage.
class effects : public game_test {
protected:
  void SetUp() override {
    launch();
    step_until([&] { return !exists("test_effect"); });
    run().take_sounds();
  }
};

TEST_F(effects, bursts_release_their_counts_once_and_leave_nothing_behind) {
  spark_burst(game(), scene_centre, 20, {.color = colours::red});
  spark_burst(game(), scene_centre, 8, {.rainbow = true});
  few_sparks(game(), scene_centre);
  step();
  // The 94 sparks are 32 for the red burst, 12 in each of five colours for the rainbow one, and 2
  // from few_sparks. The same total one step later shows that no burst releases twice.
  EXPECT_EQ(drawn(sprite::spr_spark), 32 + 5 * 12 + 2);
  step();
  EXPECT_EQ(drawn(sprite::spr_spark), 32 + 5 * 12 + 2);
  step(30);
  EXPECT_FALSE(exists("particle_layer"));
}

TEST_F(effects, a_bomb_flash_bangs_and_showers_balls_a_step_later) {
  bomb_flash(game(), scene_centre);
  step(2);
  EXPECT_EQ(played(sound::attack), 1);
  EXPECT_EQ(drawn(sprite::spr_ball), 70);
}

TEST_F(effects, a_hit_flash_lasts_sixteen_steps_and_falls_behind_in_fever) {
  hit_flash(game(), scene_centre);
  state().fever_gaze = 100;
  step();
  EXPECT_EQ(one("effect_long").depth, layer::fever_flashes);
  // One step has already been taken above, so 15 more make the sixteen.
  EXPECT_EQ(step_until([&] { return !exists("effect_long"); }), 15);
  EXPECT_EQ(played(sound::attack_2), 1);
}

TEST_F(effects, shards_tile_the_broken_picture) {
  struct block final : object {};
  const rect box = info(sprite::spr_ball).box;
  for (const int pieces : {0, 2, 3, 8}) {
    // Shards of the previous round would otherwise add to this round's area and count.
    game().remove_all<shard_parent>();
    break_sprite(game().create<block>(scene_centre), sprite::spr_ball, 0, pieces);
    step();

    double area = 0;
    for (const draw_command& command : game().picture().commands()) {
      const auto* shard = std::get_if<triangle_command>(&command);
      if (shard == nullptr) continue;
      const vec2 one = shard->corners[1] - shard->corners[0];
      const vec2 other = shard->corners[2] - shard->corners[0];
      // The area is signed, so a shard wound the other way would subtract and overlaps would add;
      // only a clean tiling sums to the box.
      area += (one.x * other.y - one.y * other.x) / 2;
    }
    // Fewer than two pieces still gives two segments, so the 0 row expects 2.
    EXPECT_EQ(count("segment"), std::max(2, pieces));
    EXPECT_NEAR(area, box.width() * box.height(), 1);
  }
}

}  // namespace
}  // namespace hooplane

#include "match/match.h"
#include "match/match_test.h"
#include "shooting/catch_point.h"
#include "shooting/events_fixture.h"

namespace hooplane {
namespace {

/// The first quarter of a run with its input open and nothing on the lane.
class scored_sprays : public court_test {
protected:
  void SetUp() override {
    court_test::SetUp();
    state().ball_speed = 0;
    state().ball_minus_speed = 0;
  }
};

TEST_F(scored_sprays, a_taken_ball_sprays_more_than_the_usual_burst) {
  struct row {
    ball_kind kind;
    int sparks;
  };
  // 12 + 8 in its colour; 4 + 8 in each of the five colours of a fever ball.
  for (const row& each : {row{ball_kind::normal, 20}, row{ball_kind::fever, 60}}) {
    SCOPED_TRACE(static_cast<int>(each.kind));
    clear_lane(game());
    step(40);  // The sparks of the last ball have died.
    roll_ball(game(), catch_point(game())->position.x, lane_side::right, each.kind, false, 1)
        .success_chr_check = 1;
    press({640, 360});
    step(2);
    release();
    // Stopping at the first step with sparks counts them before any can die; the limit of 5 ends
    // the wait if none come.
    step_until([&] { return drawn(sprite::spr_spark) > 0; }, 5);
    EXPECT_EQ(drawn(sprite::spr_spark), each.sparks);
  }
}

}  // namespace
}  // namespace hooplane
