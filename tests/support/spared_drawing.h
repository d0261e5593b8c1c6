#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

#include "engine/draw_list.h"
#include "platform/screenshot.h"

namespace hooplane {

/// Draws the same pictures on the graphics card twice: sparing what cannot be seen, and with every sprite
/// whole, to compare against. Skips where there is no graphics card to draw offscreen with.
class spared_drawing : public testing::Test {
protected:
  /// Where the sprites under test lie, and whether the renderer is to spare anything of them there.
  struct placing {
    const char* what;
    sprite_style style;
    vec2 at;
    bool spares = true;
  };

  void SetUp() override;

  /// Each placing's picture comes out the same both ways, and `spent` rises, of the sparing camera, just
  /// where the placing says; it never rises for the camera that draws whole.
  void expect_the_same(std::span<const placing> placings,
                       const std::function<draw_list(const sprite_style&, vec2)>& picture,
                       int (screenshot_camera::*spent)() const);

  /// How far a channel of a part cut from a frame may come out from the whole frame's: where a pixel's
  /// filtering falls on the edge between two weights, the cut corner's rounding may tip it by a step.
  static constexpr int most_cut_difference = 1;

  /// The most that a channel of any pixel differs by between two pictures of one size.
  static int largest_difference(const std::vector<colour>& one, const std::vector<colour>& other);

  screenshot_camera spared{screenshot_camera::backend::best};
  screenshot_camera whole{screenshot_camera::backend::best, screenshot_camera::sprites::whole};
};

}  // namespace hooplane
