#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "generated/sprites.h"
#include "platform/screenshot.h"
#include "support/baked_art.h"
#include "support/spared_drawing.h"

namespace hooplane {
namespace {

using nlohmann::json;

/// Texels beyond the ink that a band must reach, as the baker promises: the one that filtering reads beside
/// the ink, and two to spare.
constexpr int reach = 3;

TEST(ink_bands, every_band_of_the_art_reaches_all_that_its_ink_and_filtering_touch) {
  int banded = 0;
  for_each_baked_frame_with("bands", [&](const sheet_info& sheet, const std::string& name, const json& frame,
                                         const page_alphas& page) {
    ++banded;
    const rect texels = to_rect(frame.at("texels"));
    const rect area = to_rect(frame.at("area"));
    const vec2 texel{area.width() / texels.width(), area.height() / texels.height()};
    // The bands, in texels of the page.
    std::vector<double> rows;
    for (const json& row : frame.at("bands").at("rows"))
      rows.push_back(texels.top + (row.get<double>() - area.top) / texel.y);
    std::vector<std::pair<double, double>> spans;
    for (const json& span : frame.at("bands").at("spans"))
      spans.emplace_back(texels.left + (span.at(0).get<double>() - area.left) / texel.x,
                         texels.left + (span.at(1).get<double>() - area.left) / texel.x);
    const auto band_of_row = [&](int row) {
      std::size_t band = 0;
      while (band + 1 < spans.size() && row + 0.5 >= rows[band + 1]) ++band;
      return band;
    };
    const auto left = static_cast<int>(texels.left);
    const auto right = static_cast<int>(texels.right);
    const auto top = static_cast<int>(texels.top);
    const auto bottom = static_cast<int>(texels.bottom);
    int misses = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        if (page.at(x, y) == 0) continue;
        for (int row = std::max(top, y - reach); row < std::min(bottom, y + reach + 1); ++row) {
          const auto& [from, to] = spans[band_of_row(row)];
          if (from > std::max(left, x - reach) + 1e-6 || to < std::min(right, x + 1 + reach) - 1e-6) ++misses;
        }
      }
    EXPECT_EQ(misses, 0) << sheet.folder << ' ' << name;
  });
  EXPECT_GT(banded, 0) << "no frame of the art is drawn in bands";
}

/// Draws the arena's floor, whose right half carries the hoop's post above a wide clear, and the hoop's board
/// over a backdrop, placed as `placing` says, clipped and in a layer as the scenes do.
draw_list floors(const sprite_style& style, vec2 at) {
  draw_list list;
  list.restart(scene_bounds, 1);
  list.draw(sprite::spr_background_mine, {0, 0});
  list.draw(sprite::spr_ground_mine_R, at, style);
  list.draw(sprite::spr_hoop_board, at + vec2(-200, -100), style);
  // Drawn whole after the bands, within the clip that they leave.
  list.draw(sprite::spr_ball, at + vec2(-100, 200), style);
  list.clipped({100, 150, 900, 600}, [&] { list.draw(sprite::spr_ground_mine, at + vec2(-500, 30), style); });
  // Clipped to nothing, which the device would read as no clip at all.
  list.clipped({400, 300, 400, 500},
               [&] { list.draw(sprite::spr_ground_mine_R, at + vec2(-400, 0), style); });
  list.layered(0.8, [&] { list.draw(sprite::spr_ground_mine_R, at + vec2(-300, 60), style); });
  return list;
}

using ink_bands_drawn = spared_drawing;

TEST_F(ink_bands_drawn, a_graphics_card_draws_the_bands_of_a_frame_as_it_draws_the_frame_whole) {
  // The floors are baked at two thirds of a scene pixel to a texel.
  const placing placings[] = {
      {"as baked", {}, {640, 0}},
      {"between pixels", {}, {611.37, 13.71}},
      {"shrunk by an odd share", {.scale = {0.73, 0.73}}, {500.3, 100.7}},
      {"shrunk to just above a quarter of a pixel to a texel", {.scale = {0.38, 0.38}}, {640.3, 300.2}},
      {"enlarged", {.scale = {1.21, 1.37}}, {613.37, -150.11}},
      {"mirrored", {.scale = {-1, 1}}, {1100.5, 40.25}},
      {"upside down", {.scale = {1, -0.9}}, {700, 700.6}},
      {"faded and tinted", {.tint = {200, 230, 255}, .alpha = 0.55}, {640.5, 20}},
      {"added", {.mode = blend::additive}, {630, 10}},
      {"shrunk below a quarter of a pixel to a texel", {.scale = {0.3, 0.3}}, {640, 300}, false},
      {"turned", {.angle = 17}, {640, 0}, false},
  };
  expect_the_same(placings, floors, &screenshot_camera::bands_drawn);
}

}  // namespace
}  // namespace hooplane
