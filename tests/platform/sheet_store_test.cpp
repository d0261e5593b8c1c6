/*
 * Draws lists through a software-rendered camera and then asks which sprites it still holds, to
 * pin down when loaded art is let go and how held art is decoded. One camera lives through each
 * test, so what an earlier picture loaded is there for the next. Where pixels are compared, a
 * fresh camera that has loaded nothing before draws the reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "generated/sprites.h"
#include "platform/screenshot.h"
#include "platform/sheet_store.h"

namespace hooplane {
namespace {

/// Pictures drawn by hand through the real renderer, each a few sprites of small sheets of their own.
class sheet_store_scenes : public testing::Test {
protected:
  // Repeating a scene number carries the same scene on; a different number opens a new one.
  void picture(int scene, std::initializer_list<sprite> drawn) {
    draw_list list;
    list.restart(scene_bounds, scene);
    for (const sprite each : drawn) list.draw(each, {640, 360});
    camera.take(list);
  }

  screenshot_camera camera{screenshot_camera::backend::software};
  static constexpr sprite a = sprite::spr_pause_button;
  static constexpr sprite b = sprite::spr_loading;
  static constexpr sprite c = sprite::spr_light;
  static constexpr sprite d = sprite::spr_close;
};

TEST_F(sheet_store_scenes, a_new_scene_that_loads_lets_go_of_what_it_does_not_draw) {
  picture(1, {a, b});
  // Scene 2 must load c and its first picture does not draw b, so b goes while a, drawn in both,
  // stays.
  picture(2, {a, c});
  EXPECT_TRUE(camera.holds(a));
  EXPECT_FALSE(camera.holds(b));
  EXPECT_TRUE(camera.holds(c));
}

TEST_F(sheet_store_scenes, within_a_scene_what_shows_now_and_then_stays_though_others_load) {
  picture(1, {a, b});
  picture(2, {a, b});  // Nothing to load: the scene's first picture keeps all.
  picture(2, {a});
  // c loads in the third picture of scene 2, so b stays though this picture leaves it out.
  picture(2, {a, c});
  EXPECT_TRUE(camera.holds(b));
  picture(2, {a, d});
  EXPECT_TRUE(camera.holds(b));
  EXPECT_TRUE(camera.holds(c));
}

TEST_F(sheet_store_scenes, idle_art_stays_while_its_scene_lasts_and_goes_when_the_next_one_loads) {
  picture(1, {a, b});
  // Neither five hundred pictures without b nor the load of c after them may drop it, since the
  // scene is still 1.
  for (int each = 0; each < 500; ++each) picture(1, {a});
  picture(1, {a, c});
  EXPECT_TRUE(camera.holds(b));
  picture(2, {a, d});
  EXPECT_FALSE(camera.holds(b));
  EXPECT_FALSE(camera.holds(c));
  EXPECT_TRUE(camera.holds(a));
}

TEST_F(sheet_store_scenes, held_art_is_kept_while_it_decodes_and_draws_the_same_once_shown) {
  draw_list first;
  first.restart(scene_bounds, 1);
  first.hold(a);
  first.hold(b, 0);
  const std::vector<colour> nothing = camera.take(first);
  EXPECT_TRUE(camera.holds(a));
  EXPECT_TRUE(camera.holds(b));
  draw_list empty;
  empty.restart(scene_bounds, 1);
  // Holding draws nothing, so the picture must equal that of an empty list.
  EXPECT_EQ(nothing, screenshot_camera(screenshot_camera::backend::software).take(empty));

  // However far their decoding has got, the first picture that shows them shows them whole.
  draw_list shown;
  shown.restart(scene_bounds, 1);
  shown.draw(a, {640, 360});
  shown.draw(b, {640, 360});
  EXPECT_EQ(camera.take(shown), screenshot_camera(screenshot_camera::backend::software).take(shown));
}

TEST_F(sheet_store_scenes, held_art_decodes_a_few_pages_at_a_time_behind_what_is_drawn_and_all_comes_in) {
  const std::initializer_list<sprite> held{
      a, b, c, d, sprite::spr_ball, sprite::net_mesh, sprite::coach00_arm};
  draw_list first;
  first.restart(scene_bounds, 1);
  for (const sprite each : held) first.hold(each);
  first.draw(sprite::spr_hoop_board, {640, 360});
  EXPECT_EQ(camera.take(first), screenshot_camera(screenshot_camera::backend::software).take(first));

  draw_list holding;
  holding.restart(scene_bounds, 1);
  for (const sprite each : held) holding.hold(each);
  int most = camera.pages_decoding();
  // The bound of 400 pictures makes decoding that never ends fail the check for 0 below instead of
  // hanging the test.
  for (int each = 0; each < 400 && camera.pages_decoding() > 0; ++each) {
    camera.take(holding);
    most = std::max(most, camera.pages_decoding());
  }
  EXPECT_GT(most, 0);
  EXPECT_LE(most, sheet_store::held_pages_decoded_at_once);
  EXPECT_EQ(camera.pages_decoding(), 0);
  for (const sprite each : held) EXPECT_TRUE(camera.holds(each));
}

}  // namespace
}  // namespace hooplane
