#include <gtest/gtest.h>

#include "generated/sprites.h"
#include "platform/screenshot.h"
#include "support/spared_drawing.h"

namespace hooplane {
namespace {

using flat_frames_drawn = spared_drawing;

TEST_F(flat_frames_drawn, a_frame_of_one_colour_comes_out_the_same_without_its_texture) {
  struct case_of {
    const char* what;
    sprite picture;
    sprite_style style;
    bool flat;  ///< Whether it is drawn without its texture.
  };
  const case_of cases[] = {
      {"a black veil, half faded", sprite::spr_pop_up, {.tint = colours::black, .alpha = 0.37}, true},
      {"the dim behind a panel", sprite::spr_pop_zero, {.alpha = 0.5}, true},
      {"white, tinted and added",
       sprite::spr_blank,
       {.scale = {30, 20}, .tint = {90, 200, 0}, .alpha = 0.6, .mode = blend::additive},
       true},
      {"turned", sprite::spr_pop_zero, {.angle = 7, .alpha = 0.8}, true},
      // The device's product of a tint and a texel between 0 and full rounds as it will.
      {"tinted where neither side is 0 or full",
       sprite::spr_pop_zero,
       {.tint = {200, 230, 255}, .alpha = 0.5},
       false},
  };
  // Each picture draws the sprite twice: over the scene, and in a layer.
  constexpr int drawn_in_each = 2;
  for (const case_of& each : cases) {
    draw_list list;
    list.restart(scene_bounds, 1);
    list.draw(sprite::spr_background_mine, {0, 0});
    list.draw(sprite::spr_background_mine_R, {640, 0});
    list.draw(each.picture, {210.3, 100.6}, each.style);
    // As night falls: the same veil, whole, in a layer laid over the scene.
    list.layered(0.9, [&] { list.draw(each.picture, {}, {.tint = each.style.tint}); });
    const int before = spared.flats_drawn();
    EXPECT_EQ(spared.take(list), whole.take(list)) << each.what;
    EXPECT_EQ(spared.flats_drawn() - before, each.flat ? drawn_in_each : 0) << each.what;
  }
  EXPECT_EQ(whole.flats_drawn(), 0);
}

}  // namespace
}  // namespace hooplane
