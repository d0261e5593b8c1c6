#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fonts.h"
#include "platform/screenshot.h"

namespace hooplane {
namespace {

/// Letters are drawn at the very sizes that they show at: a text that zooms in makes them at every size.
class glyph_pages : public testing::Test {
protected:
  static draw_list words(int scene, const std::string& text, double scale) {
    draw_list list;
    list.restart(scene_bounds, scene);
    list.write(f_stage, text, {640, 100}, {.alignment = align::centre, .scale = {scale, scale}});
    return list;
  }

  std::vector<colour> picture(int scene, const std::string& text, double scale) {
    return camera.take(words(scene, text, scale));
  }

  screenshot_camera camera{screenshot_camera::backend::software};
};

TEST_F(glyph_pages, a_scene_that_grew_the_page_leaves_its_letters_to_the_next) {
  picture(1, "BEST", 1);
  const int first = camera.glyphs_made();
  const int first_side = camera.glyph_page_side();
  EXPECT_GT(first, 0);
  // Within a scene and into the next, made letters are kept while the page is of its first size.
  picture(1, "BEST", 1);
  picture(2, "BEST", 1);
  EXPECT_EQ(camera.glyphs_made(), first);

  // A zoom whose letters, all in one picture, fill more than that page, which starts afresh at twice the
  // size.
  picture(2, "NOW LOADING", 7);
  EXPECT_EQ(camera.glyph_page_side(), 2 * first_side);
  picture(2, "BEST", 1);
  const int zoomed = camera.glyphs_made();
  picture(2, "BEST", 1);
  EXPECT_EQ(camera.glyphs_made(), zoomed) << "the scene keeps what it made";
  EXPECT_EQ(picture(3, "BEST", 1),
            screenshot_camera(screenshot_camera::backend::software).take(words(3, "BEST", 1)))
      << "the letters made afresh lie where the new page holds them";
  EXPECT_GT(camera.glyphs_made(), zoomed) << "the next scene starts afresh";
  EXPECT_EQ(camera.glyph_page_side(), first_side) << "on a page of the first size";
}

}  // namespace
}  // namespace hooplane
