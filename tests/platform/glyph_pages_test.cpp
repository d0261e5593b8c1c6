#include <gtest/gtest.h>

#include <string>

#include "common/fonts.h"
#include "platform/screenshot.h"

namespace hooplane {
namespace {

/// Letters are drawn at the very sizes that they show at: a text that zooms in makes them at every size.
class glyph_pages : public testing::Test {
protected:
  void picture(int scene, const std::string& text, double scale) {
    draw_list list;
    list.restart(scene_bounds, scene);
    list.write(f_stage, text, {640, 100}, {.alignment = align::centre, .scale = {scale, scale}});
    camera.take(list);
  }

  screenshot_camera camera{screenshot_camera::backend::software};
};

TEST_F(glyph_pages, a_scene_that_grew_the_page_leaves_its_letters_to_the_next) {
  picture(1, "BEST", 1);
  const int first = camera.glyphs_made();
  EXPECT_GT(first, 0);
  // Within a scene and into the next, made letters are kept while the page is of its first size.
  picture(1, "BEST", 1);
  picture(2, "BEST", 1);
  EXPECT_EQ(camera.glyphs_made(), first);

  // A zoom whose letters, all in one picture, fill more than that page, which starts afresh at twice the
  // size.
  picture(2, "NOW LOADING", 7);
  picture(2, "BEST", 1);
  const int zoomed = camera.glyphs_made();
  picture(2, "BEST", 1);
  EXPECT_EQ(camera.glyphs_made(), zoomed) << "the scene keeps what it made";
  picture(3, "BEST", 1);
  EXPECT_GT(camera.glyphs_made(), zoomed) << "the next scene starts afresh, on a page of the first size";
}

}  // namespace
}  // namespace hooplane
