/*
 * Enters play scenes in chosen arenas and checks what stands in them: backdrops, floors, crowds,
 * walkers, the door, petals, fires and music. Most checks read the draw commands of the current
 * picture, while others look at live objects, at the sounds played, or at which art a software
 * camera holds. A test picks its scene with enter(), then alters the shared game state directly
 * and steps, because the scenery follows the state only as the game runs. Waits for something to
 * appear or leave count steps, so timings are part of what is checked.
 */
#include "arena/arena.h"
#include "arena/themes.h"
#include "common/object.h"
#include "platform/screenshot.h"
#include "support/game_test.h"

namespace hooplane {
namespace {

/// A play scene of the arena that the test names, entered from the title.
class scenery : public game_test {
protected:
  void SetUp() override {
    store_returning_player();
    launch_to_title();
    step(2);
  }

  // The state must be complete before go_to(), since the scene is built from it. After the first
  // step wear() writes arena, look and quarter again, so tests start from the values they asked
  // for. May be called again within one test to move on to another scene.
  void enter(int arena, int look = 0, bool hell = false, bool stage = false, int quarter = 1) {
    state().start_ok = false;
    state().hell_start = hell;
    state()._quarter_stage_on = stage;
    state()._quarter_stage = 1;
    state().play_ground = arena;
    state().play_ground_random = look;
    // Goes in one lower than asked, as the number before the quarter that is about to start;
    // wear() then writes the asked number.
    state()._quarter = quarter - 1;
    game().go_to(scene::room_ground_play_new);
    step();
    game().objects().view = scene_bounds;
    wear(arena, look, quarter);
  }

  /// Puts the arena back, whatever the quarter's start made of it.
  void wear(int arena, int look, int quarter) {
    // Hell, stage and fever are left alone here: enter() sets the first two, and a test that
    // raises fever_gaze must clear it itself.
    state().play_ground = arena;
    state().play_ground_random = look;
    state()._quarter = quarter;
    state().night_mode = false;
  }

  std::vector<vec2> places(sprite picture) {
    std::vector<vec2> found;
    for (const draw_command& command : game().picture().commands()) {
      const auto* drawn = std::get_if<sprite_command>(&command);
      if (drawn != nullptr && drawn->picture == picture) found.push_back(drawn->placement.origin);
    }
    return found;
  }

  // The pointers lead into the picture's own command list, so use them before the next step.
  // places() copies positions and has no such limit.
  std::vector<const sprite_command*> commands_of(sprite picture) {
    std::vector<const sprite_command*> found;
    for (const draw_command& command : game().picture().commands()) {
      const auto* drawn = std::get_if<sprite_command>(&command);
      if (drawn != nullptr && drawn->picture == picture) found.push_back(drawn);
    }
    return found;
  }
};

TEST_F(scenery, a_hell_scene_has_its_backdrop_at_once_while_the_floor_slides_in_over_23_steps) {
  enter(1, 0, true);
  EXPECT_EQ(places(sprite::spr_background_hell), (std::vector<vec2>{{0, 0}, {640, 0}}));
  // The 1 is the step that enter() has already taken. The floor counts as arrived once its only
  // copy stands exactly at the origin.
  const int steps = 1 + step_until([&] {
                      return places(sprite::spr_background_hell_1) == std::vector<vec2>{{0, 0}};
                    });
  EXPECT_EQ(steps, 23);
  EXPECT_TRUE(places(sprite::spr_ground_mine).empty());

  state().hell_start = false;
  // Nothing is added here, because no step has passed since hell_start changed.
  const int back = step_until([&] { return places(sprite::spr_ground_mine) == std::vector<vec2>{{0, 0}}; });
  EXPECT_EQ(back, 23);
}

TEST_F(scenery, look_1_stands_the_cavern_beside_hell_and_shows_whichever_the_mode_names) {
  enter(20, 1);
  // Longer than the 23 steps of a floor's slide, so that only settled scenery is compared.
  step(30);
  EXPECT_EQ(places(sprite::spr_background_mine), (std::vector<vec2>{{0, 0}}));
  EXPECT_TRUE(places(sprite::spr_background_hell).empty());
  EXPECT_EQ(places(sprite::spr_ground_normal), (std::vector<vec2>{{0, 0}}));

  enter(20, 1, true);
  step(30);
  EXPECT_EQ(places(sprite::spr_background_hell), (std::vector<vec2>{{0, 0}, {640, 0}}));
  EXPECT_TRUE(places(sprite::spr_background_mine).empty());
  EXPECT_EQ(places(sprite::spr_ground_normal), (std::vector<vec2>{{0, 0}}));
}

TEST_F(scenery, floors_turn_to_their_two_hoop_frame_and_fever_covers_every_backdrop) {
  enter(13);
  // Quarter 5 is played with two hoops, which the floor shows as its frame 1 and the coach by
  // standing at a single place.
  state()._quarter = 5;
  step();
  for (const sprite_command* floor : commands_of(sprite::spr_ground_snow_R)) EXPECT_EQ(floor->frame, 1);
  EXPECT_EQ(places(sprite::spr_coach_body), (std::vector<vec2>{{415, 466}}));

  state().fever_gaze = 100;
  step();
  const auto fever = commands_of(sprite::spr_background_normal);
  ASSERT_EQ(fever.size(), 1U);
  EXPECT_EQ(fever[0]->frame, 1);
  // The opaque fever backdrop hides the arena's own, which is not drawn under it but stays in memory.
  const halves own = backdrop_of(dress_of(state()).backdrop);
  EXPECT_TRUE(commands_of(own.left).empty());
  EXPECT_TRUE(commands_of(own.right).empty());
  screenshot_camera camera(screenshot_camera::backend::software);
  // The camera holds art only after taking a picture, so this must come before holds() is asked.
  camera.take(game().picture());
  EXPECT_TRUE(camera.holds(own.left));
}

TEST_F(scenery, the_stage_temple_turns_to_night_and_stops_peeking) {
  enter(3, 0, false, true);
  // Gives the peeking monster time to come up; without it, its absence at night would prove
  // nothing.
  step(70);
  EXPECT_GT(drawn(sprite::spr_tromzor_eff), 0);
  state().night_mode = true;
  step();
  EXPECT_EQ(drawn(sprite::spr_tromzor_eff), 0);
  EXPECT_EQ(drawn(sprite::spr_background_japan), 0);
  EXPECT_EQ(drawn(sprite::spr_background_night), 1);
}

TEST_F(scenery, the_monster_rises_holds_and_sinks_within_one_peek) {
  enter(10);
  std::vector<int> frames;
  // Collects one frame number for each step in which the monster is drawn, until a peek's 60 are
  // in. The cap of 500 steps ends the loop if it never shows.
  for (int i = 0; i < 500 && frames.size() < 60; ++i) {
    step();
    // Written again after every step, so that arena, quarter and daylight stay fixed however far
    // the quarter runs on.
    wear(10, 0, 1);
    for (const sprite_command* peek : commands_of(sprite::spr_tromzor_eff)) frames.push_back(peek->frame);
  }
  ASSERT_EQ(frames.size(), 60U);
  // The samples trace one peek: frame 1 at the second, 5 by the tenth, still 5 at the 49th, and
  // back to 0 at the last.
  EXPECT_EQ(frames[1], 1);
  EXPECT_EQ(frames[9], 5);
  EXPECT_EQ(frames[48], 5);
  EXPECT_EQ(frames[59], 0);
}

TEST_F(scenery, the_arena_track_starts_one_step_after_a_play_scene_starts) {
  // Drops the title's sounds, so that those counted below belong to the play scene.
  run().take_sounds();
  enter(15);
  EXPECT_EQ(count("background_1"), 1);
  step(2);
  EXPECT_EQ(played(sound::pl_sd_stage_flower_2), 1);
  EXPECT_EQ(played(sound::pl_sd_stage_flower_1), 0);
}

TEST_F(scenery, the_door_shows_the_left_halves_of_the_arena_left_and_slides_away) {
  enter(8);
  run().take_sounds();
  open_door(game());
  // The door is drawn and heard only once the game has stepped; the 57 steps counted at the end
  // come after this one.
  step();
  EXPECT_EQ(played(sound::wv_door), 1);
  const auto panels = commands_of(sprite::spr_background_mine);
  ASSERT_EQ(panels.size(), 2U + 1U);  // Both panels, and the cavern behind them.
  EXPECT_EQ(panels[1]->tint, colours::dark_grey);
  EXPECT_EQ(drawn(sprite::spr_ground_mine), 2 + 1);
  EXPECT_EQ(step_until([&] { return !exists("background_part"); }), 57);
}

TEST_F(scenery, crowds_choose_after_five_steps_and_scroll_as_one_strip_even_hidden) {
  enter(2);
  // Arena 2 has no crowd and arena 9 has the cavern's. Changing the arena inside a running scene
  // makes the crowd wait for its next choice, which falls on the fifth step.
  state().play_ground = 9;
  step(4);
  EXPECT_EQ(drawn(sprite::spr_crowd_mine), 0);
  step();
  EXPECT_EQ(drawn(sprite::spr_crowd_mine), 2);
  for (int i = 0; i < 3000; i += 500) {
    const double first = one("background_croud").position.x;
    const double copy = one("background_croud_copy").position.x;
    // The two copies stand one scene width apart. If one wrapped round without the other, the
    // distance would jump and a gap would open in the strip.
    EXPECT_DOUBLE_EQ(first - copy, 1280);
    step(500);
  }
}

TEST_F(scenery, a_new_arena_shows_its_own_crowd_from_its_first_picture) {
  enter(9, 0, false, false, 5);
  ASSERT_EQ(drawn(sprite::spr_crowd_mine), 2);
  state()._quarter = 5;
  game().go_to(scene::room_ground_play_2);
  // A single step is enough here, unlike the five that a change within a scene takes: a new scene
  // must not show the old arena's crowd even once.
  step();
  // Entering after quarter 5 moves the run on to arena 10. If it did not, the crowd counts below
  // would test the wrong arena.
  ASSERT_EQ(state().play_ground, 10);
  EXPECT_EQ(drawn(sprite::spr_crowd_mine), 0);
  EXPECT_EQ(drawn(sprite::spr_crowd_day), 2);
}

TEST_F(scenery, fever_fires_rise_one_in_each_band_across_the_floor) {
  enter(9);
  state().fever_gaze = 100;
  light_fever_fires(game());
  step();
  std::vector<double> xs;
  for (const actor* fire : run().list("fire_0")) {
    EXPECT_EQ(fire->position.y, 680);
    xs.push_back(fire->position.x);
  }
  // The list is not in order across the floor, and the bands can be matched only from left to
  // right.
  std::ranges::sort(xs);
  ASSERT_EQ(xs.size(), 6U);
  // Six bands from seven edges: five are 200 wide and the last 280. Both ends are allowed, so a
  // fire at exactly 200 fits either neighbour.
  const double edges[] = {0, 200, 400, 600, 800, 1000, 1280};
  for (std::size_t i = 0; i < xs.size(); ++i) {
    EXPECT_EQ(xs[i], std::round(xs[i]));
    EXPECT_GE(xs[i], edges[i]);
    EXPECT_LE(xs[i], edges[i + 1]);
  }
}

TEST_F(scenery, the_drifting_figure_sweeps_the_snow_village_sky_to_and_fro_after_the_first_quarter) {
  enter(9, 0, false, false, 2);
  EXPECT_FALSE(exists("santa_anima"));
  enter(13);
  EXPECT_FALSE(exists("santa_anima")) << "the first quarter takes it away";
  EXPECT_EQ(drawn(sprite::spr_santa_anima), 0);
  enter(13, 0, false, false, 2);
  ASSERT_EQ(count("santa_anima"), 1);
  // A reference to the live object, not a copy: it follows the figure through the steps below, and
  // lets the test move it.
  actor& figure = one("santa_anima");
  const vec2 start = figure.position;
  step(10);
  EXPECT_LT(figure.position.x, start.x);
  EXPECT_LT(figure.position.y, start.y);
  // Sets the figure down beyond the left end of its path, to see the turn without waiting for it
  // to drift there.
  figure.position = {-101, 0};
  step(4);  // One more step left, then three back.
  // One stride out and three back leave it two strides to the right of -101, and lower in the same
  // way.
  EXPECT_GT(figure.position.x, -101);
  EXPECT_GT(figure.position.y, 0);
}

TEST_F(scenery, walkers_leave_at_once_where_they_do_not_belong) {
  enter(8);
  // A walker appears after a wait that the test does not know, so it looks for up to 2000 steps.
  // Arena 8 sends the small walker as well as the giant.
  step_until([&] { return exists("tromzor_walking"); }, 2000);
  ASSERT_TRUE(exists("fuzzlet_walking"));
  state()._quarter_stage_on = true;
  // With the stage mode on, arena 3 is the temple, where neither walker may stay.
  state().play_ground = 3;
  step();
  EXPECT_FALSE(exists("tromzor_walking"));
  EXPECT_FALSE(exists("fuzzlet_walking"));
}

TEST_F(scenery, a_giant_walker_strides_for_250_steps) {
  enter(9);
  step_until([&] { return exists("tromzor_walking"); }, 2000);
  const double start = one("tromzor_walking").position.x;
  step(10);
  // Ten steps cover 100, so a stride is 10; the absolute value admits either direction. These ten
  // and the 240 below make up the 250.
  EXPECT_DOUBLE_EQ(std::abs(one("tromzor_walking").position.x - start), 100);
  EXPECT_EQ(step_until([&] { return !exists("tromzor_walking"); }), 240);
}

// Stands for a coach's success reaction through its coach_p base alone; it adds no drawing of its
// own, so a change in the command count comes from the bench.
struct good_reaction final : object, coach_p {};

TEST_F(scenery, a_success_reaction_takes_one_coach_off_the_bench_only_with_one_hoop) {
  enter(9);
  // A coach is drawn from several sprites, so the test compares whole command totals and needs no
  // names for the parts.
  const std::size_t sprites_with_both = game().picture().commands().size();
  game().create<good_reaction>();
  step();
  EXPECT_LT(game().picture().commands().size(), sprites_with_both);
  state()._quarter = 5;
  // The total for two hoops is taken with the reaction present and must not change when it goes.
  step();
  const std::size_t two_hoops = game().picture().commands().size();
  game().remove_all<good_reaction>();
  step();
  EXPECT_EQ(game().picture().commands().size(), two_hoops);
}

TEST_F(scenery, petals_fall_only_where_blossom_is_in_the_table) {
  // Arenas 14 and 15 share the blossom backdrop, but only 14 has petals in its dress.
  enter(15);
  step(80);
  EXPECT_FALSE(exists("snow_effect"));
  enter(14);
  step(20);
  EXPECT_EQ(count("snow_effect"), 10);
  step(200);
  for (const actor* petal : run().list("snow_effect")) EXPECT_LT(petal->position.y, 570 + 20);
}

// Gives the scene a catch_spot without the real catch point and its behaviour. It can be removed
// through that base type, as the test does below.
struct stand_in_catch_point final : object, catch_spot {};

TEST_F(scenery, the_guide_line_shows_in_walking_quarters_and_keeps_its_state_between) {
  enter(9, 0, false, false, 3);
  game().create<stand_in_catch_point>();
  step();
  EXPECT_TRUE(one("line_sample").visible);
  state()._quarter = 2;
  step();
  EXPECT_FALSE(one("line_sample").visible);
  // Without a catch_spot the line is not updated: in quarter 4 it stays hidden, as quarter 2 left
  // it.
  game().remove_all<catch_spot>();
  state()._quarter = 4;
  step();
  EXPECT_FALSE(one("line_sample").visible);
}

/// A sprite, or one frame of it.
struct art {
  sprite picture;
  std::optional<int> frame{};
};

TEST_F(scenery, the_title_holds_hell_beside_it_only_once_its_menu_can_switch_to_hell) {
  screenshot_camera camera(screenshot_camera::backend::software);
  camera.take(game().picture());
  EXPECT_TRUE(camera.holds(sprite::spr_title_en));
  EXPECT_FALSE(camera.holds(sprite::spr_background_hell));
  EXPECT_FALSE(camera.holds(sprite::spr_background_hell_1, 0));

  // The flag that opens the menu's switch to hell. The step and the new picture must follow before
  // the camera can hold the added art.
  state()._quarter_success_10 = true;
  step();
  camera.take(game().picture());
  EXPECT_TRUE(camera.holds(sprite::spr_background_hell));
  EXPECT_TRUE(camera.holds(sprite::spr_background_hell_1, 0));
}

TEST_F(scenery, a_scene_holds_what_its_quarters_may_show_and_nothing_else) {
  screenshot_camera camera(screenshot_camera::backend::software);
  // Taken on the title first, so that the title's art is really held and its absence after the
  // change of scene shows that it was let go.
  camera.take(game().picture());
  EXPECT_TRUE(camera.holds(sprite::spr_title_en));

  enter(3, 0, false, true);
  camera.take(game().picture());
  for (const art wanted : std::initializer_list<art>{{sprite::spr_background_japan},
                                                     {sprite::spr_ground_normal, 0},
                                                     {sprite::spr_background_night},
                                                     {sprite::spr_tromzor_eff},
                                                     {sprite::spr_light},
                                                     {sprite::spr_crowd_day},
                                                     {sprite::hair_00_hair},
                                                     {sprite::head_00_hat},
                                                     {sprite::body1_00_torso}}) {
    EXPECT_TRUE(camera.holds(wanted.picture, wanted.frame)) << info(wanted.picture).name;
  }
  // Neither the title's art nor another place's, nor the city behind the fever, nor two hoops before
  // quarter 4, nor the fever's backdrop before two fever balls are in, nor the clothes that the title held
  // for the menu but the player does not wear.
  for (const art unwanted : std::initializer_list<art>{{sprite::spr_title_en},
                                                       {sprite::spr_background_flower},
                                                       {sprite::spr_background_hell},
                                                       {sprite::spr_ground_mine},
                                                       {sprite::spr_crowd_night},
                                                       {sprite::spr_petal},
                                                       {sprite::spr_santa_anima},
                                                       {sprite::spr_background_normal, 0},
                                                       {sprite::spr_background_normal, 1},
                                                       {sprite::spr_background_normal_R, 1},
                                                       {sprite::spr_ground_normal, 1},
                                                       {sprite::hair_05_hair},
                                                       {sprite::head_07_hat},
                                                       {sprite::body1_04_torso}}) {
    EXPECT_FALSE(camera.holds(unwanted.picture, unwanted.frame)) << info(unwanted.picture).name;
  }

  // The third fever ball scored brings the fever: from the second on, its art is on its way.
  state().fever_mode = 2;
  step();
  camera.take(game().picture());
  for (const art wanted : std::initializer_list<art>{{sprite::spr_fever_image},
                                                     {sprite::spr_background_normal, 1},
                                                     {sprite::spr_background_normal_R, 1}}) {
    EXPECT_TRUE(camera.holds(wanted.picture, wanted.frame)) << info(wanted.picture).name;
  }

  // The two-hoop floor is wanted from quarter 5, so its frames must be held one quarter ahead.
  state()._quarter = 4;
  step();
  camera.take(game().picture());
  EXPECT_TRUE(camera.holds(sprite::spr_ground_normal, 1));
  EXPECT_TRUE(camera.holds(sprite::spr_ground_normal_R, 1));
}

TEST_F(scenery, a_normal_run_beside_hell_holds_only_its_own_side) {
  screenshot_camera camera(screenshot_camera::backend::software);
  enter(0);
  camera.take(game().picture());
  EXPECT_TRUE(camera.holds(sprite::spr_background_mine));
  EXPECT_FALSE(camera.holds(sprite::spr_background_hell));
  EXPECT_FALSE(camera.holds(sprite::spr_background_hell_1));
}

TEST_F(scenery, the_fever_backdrop_covers_the_sky_from_its_own_page) {
  enter(13);
  step();
  screenshot_camera camera(screenshot_camera::backend::software);
  const std::vector<colour> day = camera.take(game().picture());
  // The same camera takes both pictures, so the fever's art has to be loaded between them.
  state().fever_gaze = 100;
  step();
  const std::vector<colour> fever = camera.take(game().picture());
  const auto at = [](const std::vector<colour>& pixels, int x, int y) {
    return pixels.at(static_cast<std::size_t>(y) * 1280 + static_cast<std::size_t>(x));
  };
  // Sum of the differences in red, green and blue, from 0 for equal colours to 765 for black
  // against white.
  const auto apart = [](colour one, colour other) {
    return std::abs(one.red - other.red) + std::abs(one.green - other.green) +
           std::abs(one.blue - other.blue);
  };
  // The sky on both halves, where nothing else is drawn.
  for (const vec2 sky : {vec2{5, 200}, vec2{600, 200}, vec2{700, 200}, vec2{960, 60}}) {
    const int x = static_cast<int>(sky.x);
    const int y = static_cast<int>(sky.y);
    EXPECT_GT(apart(at(day, x, y), at(fever, x, y)), 90) << x << ' ' << y;
  }
}

}  // namespace
}  // namespace hooplane
