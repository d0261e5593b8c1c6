#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "generated/sprites.h"
#include "platform/cover_plan.h"
#include "platform/screenshot.h"
#include "support/baked_art.h"
#include "support/spared_drawing.h"

namespace hooplane {
namespace {

using nlohmann::json;

long area_of(const SDL_Rect& r) { return long{r.w} * r.h; }

bool overlap(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

TEST(cover_plan, takes_from_each_item_what_the_wide_covers_drawn_after_it_hide) {
  constexpr SDL_Rect nothing{};
  constexpr SDL_Rect screen{0, 0, 1280, 720};
  struct later {
    SDL_Rect reach;
    SDL_Rect covers;
  };
  struct case_of {
    const char* what;
    std::vector<later> after;
    std::optional<long> parts;  ///< None for an item drawn as it is.
    long area_left = 0;
  };
  const case_of cases[] = {
      {"nothing after it", {}, std::nullopt},
      {"a floor over its lower third", {{screen, {0, 480, 1280, 240}}}, 1, 1280 * 480},
      {"two halves of a floor",
       {{screen, {0, 480, 640, 240}}, {screen, {640, 480, 640, 240}}},
       1,
       1280 * 480},
      {"a button in its middle", {{screen, {500, 300, 200, 100}}}, 4, 1280 * 720 - 200 * 100},
      {"a cover that hides too little", {{screen, {10, 10, 30, 30}}}, std::nullopt},
      {"a cover beside it", {{screen, {1300, 0, 300, 300}}}, std::nullopt},
      {"a cover over all of it", {{screen, {-10, -10, 1300, 740}}}, 0, 0},
      {"a later item that covers nothing", {{screen, nothing}}, std::nullopt},
      {"a row of buttons down the middle, each in a strip of its own, until the next would make too many "
       "parts",
       {{screen, {100, 20, 300, 60}},
        {screen, {100, 120, 290, 60}},
        {screen, {100, 220, 280, 60}},
        {screen, {100, 320, 270, 60}},
        {screen, {100, 420, 260, 60}},
        {screen, {100, 520, 250, 60}}},
       cover_plan::most_parts,
       1280 * 720 - (300 + 290 + 280 + 270 + 260) * 60},
  };
  for (const case_of& each : cases) {
    cover_plan plan;
    plan.add(screen, screen);
    for (const later& next : each.after) plan.add(next.reach, next.covers);
    plan.plan();
    const auto parts = plan.parts(0);
    ASSERT_EQ(parts.has_value(), each.parts.has_value()) << each.what;
    if (!parts) continue;
    EXPECT_EQ(std::ssize(*parts), *each.parts) << each.what;
    long left = 0;
    for (std::size_t a = 0; a < parts->size(); ++a) {
      const SDL_Rect& part = (*parts)[a];
      left += area_of(part);
      SDL_Rect within{};
      EXPECT_TRUE(SDL_IntersectRect(&part, &screen, &within) && SDL_RectEquals(&within, &part)) << each.what;
      for (std::size_t b = a + 1; b < parts->size(); ++b)
        EXPECT_FALSE(overlap(part, (*parts)[b])) << each.what;
    }
    EXPECT_EQ(left, each.area_left) << each.what;
  }
}

TEST(cover_plan, a_cover_hides_only_what_was_drawn_before_it) {
  cover_plan plan;
  plan.add({0, 0, 400, 400}, {0, 0, 400, 400});
  plan.add({0, 0, 400, 400}, {});
  plan.plan();
  EXPECT_FALSE(plan.parts(0)) << "nothing opaque was drawn over the first";
  EXPECT_FALSE(plan.parts(1)) << "the second lies over the cover";
}

TEST(covers, every_cover_of_the_art_reads_only_opaque_texels_however_it_is_filtered) {
  int covered = 0;
  for_each_baked_frame_with("cover", [&](const sheet_info& sheet, const std::string& name, const json& frame,
                                         const page_alphas& page) {
    ++covered;
    const rect texels = to_rect(frame.at("texels"));
    const rect area = to_rect(frame.at("area"));
    const rect cover = to_rect(frame.at("cover"));
    const vec2 texel{area.width() / texels.width(), area.height() / texels.height()};
    // A pixel whose centre lies within the cover filters the texels within half a texel of it, and those
    // beside the frame's own edge come from the gutter, which repeats the edge.
    const auto first = [](double at) { return static_cast<int>(std::floor(at - 0.5)); };
    const auto last = [](double at) { return static_cast<int>(std::ceil(at + 0.5)); };
    const int left =
        std::max(first(texels.left + (cover.left - area.left) / texel.x), static_cast<int>(texels.left) - 1);
    const int top =
        std::max(first(texels.top + (cover.top - area.top) / texel.y), static_cast<int>(texels.top) - 1);
    const int right =
        std::min(last(texels.left + (cover.right - area.left) / texel.x), static_cast<int>(texels.right) + 1);
    const int bottom =
        std::min(last(texels.top + (cover.bottom - area.top) / texel.y), static_cast<int>(texels.bottom) + 1);
    int clear = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) clear += page.at(x, y) != 255;
    EXPECT_EQ(clear, 0) << sheet.folder << ' ' << name;
  });
  EXPECT_GT(covered, 0) << "no frame of the art covers what lies under it";
}

/// A backdrop, the arena's floor over it, the menu's button over the floor and a ball over the button, the
/// floor and the button placed as `style` says, as a scene draws them: the floor's lower part and the
/// button's middle are opaque. A ball and a turned button lie under the menu's button. The balls are small
/// enough that their own opaque middles hide too little to cut anything.
draw_list covered(const sprite_style& style, vec2 at) {
  constexpr sprite_style small_ball{.scale = {0.6, 0.6}};
  draw_list list;
  list.restart(scene_bounds, 1);
  list.draw(sprite::spr_background_mine, {0, 0});
  list.draw(sprite::spr_background_mine_R, {640, 0});
  list.draw(sprite::spr_ground_mine, at + vec2(-640, 0), style);
  list.draw(sprite::spr_ground_mine_R, at, style);
  list.draw(sprite::spr_ball, {540, 620}, small_ball);
  // Turned, so that what the button leaves of it has slanted edges.
  list.draw(sprite::spr_pause_button, {670.3, 655.6}, {.angle = 25});
  list.draw(sprite::spr_play_button, at + vec2(-100, 600), style);
  list.draw(sprite::spr_ball, at + vec2(-130, 610), small_ball);
  // Under a clip, which the cover must keep to.
  list.clipped({0, 0, 1280, 560}, [&] { list.draw(sprite::spr_play_button, at + vec2(200, 560), style); });
  // Within a layer, which hides nothing in the window.
  list.layered(0.7, [&] { list.draw(sprite::spr_black_bar, {0, 300}); });
  return list;
}

using covers_drawn = spared_drawing;

TEST_F(covers_drawn, a_graphics_card_draws_what_opaque_art_leaves_of_a_sprite_as_it_draws_the_sprite_whole) {
  const placing placings[] = {
      {"as baked", {}, {640, 0}},
      {"between pixels", {}, {611.37, 13.71}},
      {"shrunk by an odd share", {.scale = {0.73, 0.73}}, {500.3, 100.7}},
      {"enlarged", {.scale = {1.21, 1.37}}, {613.37, -150.11}},
      {"mirrored", {.scale = {-1, 1}}, {700.5, 40.25}},
      {"upside down", {.scale = {1, -1}}, {640.5, 1080.6}},
      {"tinted", {.tint = {200, 230, 255}}, {640.5, 20}},
      // The backdrop's own halves, which are all that is left to cover anything, overlap nowhere.
      {"faded", {.alpha = 0.98}, {640, 0}, false},
      {"added", {.mode = blend::additive}, {630, 10}, false},
      {"turned", {.angle = 3}, {640, 0}, false},
  };
  expect_the_same(placings, covered, &screenshot_camera::sprites_cut);
}

TEST_F(covers_drawn, what_slides_between_steps_hides_what_lies_under_it_where_it_is_shown) {
  // A mirrored floor and a button slide steadily over the backdrop at paces of their own, so that each
  // picture shows them a share of a step past where the latest step drew them.
  step_pictures pictures;
  for (int step = 0; step < 3; ++step) {
    draw_list list;
    list.restart(scene_bounds, 1);
    list.draw(sprite::spr_background_mine, {0, 0});
    list.draw(sprite::spr_background_mine_R, {640, 0});
    list.begin_owner(1);
    list.draw(sprite::spr_ground_mine_R, {600.0 + 14 * step, -40.0 + 6 * step}, {.scale = {-1, 1}});
    list.begin_owner(2);
    list.draw(sprite::spr_play_button, {500.0 - 9 * step, 640});
    pictures.take(list);
  }
  ASSERT_EQ(pictures.moving(), 2U);
  for (const double ahead : {0.37, 1.0}) {
    const int cut_before = spared.sprites_cut();
    EXPECT_LE(largest_difference(spared.take(pictures, ahead), whole.take(pictures, ahead)),
              most_cut_difference)
        << ahead;
    EXPECT_GT(spared.sprites_cut(), cut_before) << ahead;
  }
}

}  // namespace
}  // namespace hooplane
