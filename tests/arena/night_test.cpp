/*
 * Checks the night darkness at two levels: as commands in the picture (subtractive spotlight
 * sprites, a black veil, the layer that holds them) and as pixels from the software renderer. The
 * fixture enters a play scene with its arena already chosen, then sets the night fields by hand
 * through fall(), so each test controls level and quarter itself. Changes to the state show only
 * after a step has redrawn the picture.
 */
#include "arena/arena.h"
#include "platform/screenshot.h"
#include "shooting/catch_point.h"
#include "support/game_test.h"

namespace hooplane {
namespace {

/// A night quarter in the neon city.
class night : public game_test {
protected:
  void SetUp() override {
    store_returning_player();
    launch_to_title();
    step(2);
    state().start_ok = false;
    state().play_ground = 7;
    state()._quarter = 0;
    game().go_to(scene::room_ground_play_new);
    step();
    game().objects().view = scene_bounds;
    fall(1);
  }

  void fall(int quarter, double level = 0.5) {
    state()._quarter = quarter;
    state().night_mode = true;
    state().night_mode_level = level;
    state().fever_gaze = 0;
  }

  // Scale is read from the diagonal of the placement's axes, which equals the real scale only
  // while the sprite is not rotated.
  struct cut {
    vec2 at;
    vec2 scale;
  };

  // Results keep the order of drawing; the spotlight test relies on the catch point's cut coming
  // before the hoop's.
  std::vector<cut> cuts() {
    std::vector<cut> found;
    for (const draw_command& command : game().picture().commands()) {
      const auto* drawn = std::get_if<sprite_command>(&command);
      if (drawn == nullptr || drawn->mode != blend::subtractive) continue;
      found.push_back({drawn->placement.origin, {drawn->placement.x_axis.x, drawn->placement.y_axis.y}});
    }
    return found;
  }

  // If several black pop-ups are drawn, the last one counts. With none the result is 0, so an
  // absent veil and a fully faded one read alike.
  double veil() {
    double alpha = 0;  // Nothing is drawn at no opacity.
    for (const draw_command& command : game().picture().commands()) {
      const auto* drawn = std::get_if<sprite_command>(&command);
      if (drawn != nullptr && drawn->picture == sprite::spr_pop_up && drawn->tint == colours::black)
        alpha = drawn->alpha;
    }
    return alpha;
  }

  int layers() {
    return static_cast<int>(std::ranges::count_if(
        game().picture().commands(),
        [](const draw_command& command) { return std::holds_alternative<end_layer_command>(command); }));
  }
};

TEST_F(night, spotlights_follow_the_quarter_and_grow_with_the_level) {
  struct row {
    int quarter;
    double level;
    cut catch_point;
    cut hoop;
  };
  // Each scale is a base plus the level: at level 0.35, 3.85 is 3.5 + 0.35 and 2.35 is 2 + 0.35.
  // Quarter 5 puts both lights at x 640.
  const row rows[] = {
      {1, 0.35, {{240, 520}, {3.85, 3.35}}, {{980, 520}, {2.35, 3.35}}},
      {4, 0.6, {{240, 520}, {5.6, 3.6}}, {{1150, 420}, {2.6, 3.6}}},
      {5, 0.5, {{640, 520}, {5.5, 3.5}}, {{640, 520}, {4.7, 4.7}}},
  };
  for (const row& each : rows) {
    SCOPED_TRACE(each.quarter);
    fall(each.quarter, each.level);
    catch_point(game())->set_sway(0, 0, 0, 0);  // Still, so that its spotlight's place is known.
    step(2);
    const std::vector<cut> found = cuts();
    ASSERT_EQ(found.size(), 2U);
    for (const auto& [seen, wanted] :
         {std::pair{found[0], each.catch_point}, std::pair{found[1], each.hoop}}) {
      EXPECT_NEAR(seen.at.x, wanted.at.x, 1e-9);
      EXPECT_NEAR(seen.at.y, wanted.at.y, 1e-9);
      EXPECT_NEAR(seen.scale.x, wanted.scale.x, 1e-9);
      EXPECT_NEAR(seen.scale.y, wanted.scale.y, 1e-9);
    }
  }
}

TEST_F(night, fever_lifts_the_dark_and_the_veil_resumes_where_it_stopped) {
  restart_night_veil(game());
  step(5);
  const double before = veil();
  // The veil loses 0.05 a step, so five steps from full black leave 1 - 0.25 = 0.75.
  EXPECT_NEAR(before, 0.75, 1e-9);
  state().fever_gaze = 50;
  step(3);
  EXPECT_EQ(layers(), 0);
  EXPECT_TRUE(cuts().empty());
  EXPECT_EQ(veil(), 0);
  state().fever_gaze = 0;
  step();
  EXPECT_EQ(layers(), 1);
  // Three steps of fever cost the veil nothing: it returns at 0.70, one step below where it
  // stopped, not at 0.55.
  EXPECT_NEAR(veil(), before - 0.05, 1e-9);
  // From 0.70 the veil needs 14 more steps; 30 leave room to show that it stays at 0 afterwards.
  step(30);
  EXPECT_NEAR(veil(), 0, 1e-9);
  state().night_mode = false;
  step();
  EXPECT_EQ(layers(), 0);
}

TEST_F(night, the_night_flash_fades_over_twenty_steps) {
  state().night_mode = false;
  flash_night(game());
  EXPECT_EQ(step_until([&] { return !exists("pop_up_night"); }), 21);
}

/// Brightness of a pixel, 0 to 765.
int light_at(const std::vector<colour>& pixels, vec2 at) {
  // Pixels run row by row, 1280 to a row, and fractions of a coordinate are cut off. A place
  // outside the picture throws from at() instead of reading a wrong pixel.
  const colour pixel = pixels.at(static_cast<std::size_t>(at.y) * 1280 + static_cast<std::size_t>(at.x));
  return pixel.red + pixel.green + pixel.blue;
}

TEST_F(night, the_software_renderer_leaves_soft_pools_on_the_catch_point_and_the_hoop) {
  step(90);  // The quarter's banner and its bomb flash, drawn over the dark, are gone by then.
  screenshot_camera camera(screenshot_camera::backend::software);
  const std::vector<colour> dark = camera.take(game().picture());
  state().night_mode = false;
  step();
  const std::vector<colour> day = camera.take(game().picture());

  // The share of daylight that survives the dark, so the arena's own colours cancel out. The floor
  // of 1 keeps a black daylight pixel from dividing by zero.
  const auto kept = [&](vec2 at) { return double(light_at(dark, at)) / std::max(1, light_at(day, at)); };
  EXPECT_GT(kept({240, 470}), 0.85);
  EXPECT_GT(kept({980, 400}), 0.6);
  // Whatever else flies over the court, most of the sky between the pools is dark.
  std::vector<double> sky;
  for (double x = 560; x <= 760; x += 20)
    for (double y = 150; y <= 230; y += 20) sky.push_back(kept({x, y}));
  // The grid has 11 columns and 5 rows, 55 samples; the median is not moved by a few that
  // something bright crosses, as a mean would be.
  std::ranges::nth_element(sky, sky.begin() + sky.size() / 2);
  const double dark_sky = sky[sky.size() / 2];
  EXPECT_LT(dark_sky, 0.15);
  // This point lies 190 to the right of the catch point's spotlight centre. Its light must fall
  // between the open dark and the pool's inside, which a hard-edged hole would fail.
  const double edge = kept({240 + 190, 520});
  EXPECT_GT(edge, dark_sky);
  EXPECT_LT(edge, kept({240, 470}));
}

}  // namespace
}  // namespace hooplane
