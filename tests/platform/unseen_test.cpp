#include <gtest/gtest.h>

#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "arena/arena.h"
#include "engine/step_pictures.h"
#include "generated/sprites.h"
#include "platform/screenshot.h"
#include "shooting/fever.h"
#include "support/game_test.h"

namespace hooplane {
namespace {

/// What the renderer leaves undrawn, under a solid sprite drawn later or in a sprite's clear part, never
/// shows: each picture matches the one drawn whole. SDL's software renderer draws all, so these take the
/// best renderer at hand.
/// The graphics driver keeps a few blocks of its own set-up to the end, which the leak checker would blame on
/// the test.
template <class... Picture>
std::vector<colour> take(screenshot_camera& camera, const Picture&... picture) {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();
#endif
  std::vector<colour> pixels = camera.take(picture...);
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
  return pixels;
}

std::vector<colour> drawn_whole(const draw_list& list) {
  screenshot_camera whole(screenshot_camera::backend::best);
  whole.draw_unseen();
  return take(whole, list);
}

/// How many pixels differ, for a readable failure.
int differing(const std::vector<colour>& one, const std::vector<colour>& other) {
  int count = 0;
  for (std::size_t at = 0; at < std::min(one.size(), other.size()); ++at)
    count +=
        one[at].red != other[at].red || one[at].green != other[at].green || one[at].blue != other[at].blue;
  return count;
}

struct laid {
  std::string what;
  sprite_style over;
  vec2 at;
  std::optional<rect> clip;
  bool in_layer = false;
};

TEST(unseen, a_sprite_over_another_draws_the_same_however_it_is_laid) {
  // The button has a solid middle and clear corners; the floor's right half a clear top beside its post.
  const std::vector<laid> cases{
      {"straight", {}, {640, 360}, {}},
      {"between pixels", {}, {640.37, 359.71}, {}},
      {"shrunk", {.scale = {0.41, 0.63}}, {300.5, 200.25}, {}},
      {"grown", {.scale = {2.7, 2.7}}, {640, 360}, {}},
      {"mirrored", {.scale = {-1, 1}}, {700, 400}, {}},
      {"upside down", {.scale = {1, -1.3}}, {500, 300}, {}},
      {"turned", {.angle = 30}, {640, 360}, {}},
      {"half off the window", {}, {1250, 700}, {}},
      {"faint", {.alpha = 0.5}, {640, 360}, {}},
      {"added", {.mode = blend::additive}, {640, 360}, {}},
      {"tinted", {.tint = colour::hex(0x336699)}, {640, 360}, {}},
      {"cut to a clip", {}, {640, 360}, rect{600, 330, 700, 380}},
      {"in a layer", {}, {640, 360}, {}, true},
  };
  screenshot_camera skipping(screenshot_camera::backend::best);
  for (const laid& each : cases) {
    draw_list list;
    list.restart(scene_bounds, 1);
    list.draw(sprite::spr_background_mine, {0, 0});
    list.draw(sprite::spr_background_mine_R, {640, 0});
    const auto over = [&] {
      list.draw(sprite::spr_ground_mine_R, each.at - vec2(640, 360), each.over);
      list.draw(sprite::spr_play_button, each.at, each.over);
    };
    const auto maybe_layered = [&] {
      if (each.in_layer) {
        list.layered(1, over);
      } else {
        over();
      }
    };
    if (each.clip) {
      list.clipped(*each.clip, maybe_layered);
    } else {
      maybe_layered();
    }
    EXPECT_EQ(differing(take(skipping, list), drawn_whole(list)), 0) << each.what;
  }
}

TEST(unseen, a_picture_carried_on_between_steps_draws_the_same) {
  // The floor and the button glide steadily, fading in and growing, so that the window carries them on to
  // fractional places, strengths and sizes past the latest step, where what they cover must be found; the
  // backdrop under them stays.
  const auto at_step = [](int step) {
    draw_list list;
    list.restart(scene_bounds, 1);
    list.draw(sprite::spr_background_mine, {0, 0});
    list.draw(sprite::spr_background_mine_R, {640, 0});
    const vec2 at = vec2(500.3, 300.6) + vec2(7.37, 3.11) * step;
    const sprite_style style{.scale = {1 + 0.013 * step, 1 + 0.013 * step}, .alpha = 0.94 + 0.02 * step};
    list.begin_owner(1);
    list.draw(sprite::spr_ground_mine_R, at - vec2(640, 360), style);
    list.draw(sprite::spr_play_button, at, style);
    return list;
  };
  step_pictures pictures;
  screenshot_camera skipping(screenshot_camera::backend::best);
  screenshot_camera whole(screenshot_camera::backend::best);
  whole.draw_unseen();
  for (int step = 0; step < 5; ++step) {
    pictures.take(at_step(step));
    for (const double ahead : {0.0, 0.29, 0.5, 0.83, 1.0})
      EXPECT_EQ(differing(take(skipping, pictures, ahead), take(whole, pictures, ahead)), 0)
          << "step " << step << ", " << ahead << " of a step ahead";
  }
}

/// The screens where most lies hidden, through the game.
class unseen_in_game : public game_test {
protected:
  void SetUp() override {
    store_returning_player();
    launch_to_title();
  }

  void same_as_whole(const std::string& screen) {
    EXPECT_EQ(differing(take(camera, game().picture()), drawn_whole(game().picture())), 0) << screen;
  }

  screenshot_camera camera{screenshot_camera::backend::best};
};

TEST_F(unseen_in_game, the_menu_the_shop_and_a_late_arena_at_night_and_in_fever_look_as_drawn_whole) {
  tap({640, 600});
  step_until(scene::room_main);
  step(120);
  same_as_whole("the menu");
  tap("shop_button");
  step(120);
  same_as_whole("the shop");

  state().start_ok = false;
  state().play_ground = 20;
  state()._quarter = 0;
  game().go_to(scene::room_ground_play_new);
  step(200);
  game().objects().view = scene_bounds;
  same_as_whole("a run");
  state().night_mode = true;
  state().night_mode_level = 1;
  step(40);
  same_as_whole("night");
  state().fever_gaze = state().fever_gaze_max;
  step(30);
  same_as_whole("night and fever");
}

}  // namespace
}  // namespace hooplane
