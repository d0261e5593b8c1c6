#include "support/spared_drawing.h"

#include <SDL.h>

namespace hooplane {

void spared_drawing::SetUp() {
  spared.take(draw_list{});
  if (SDL_GL_GetCurrentContext() == nullptr) GTEST_SKIP() << "no graphics card to draw offscreen with";
}

void spared_drawing::expect_the_same(std::span<const placing> placings,
                                     const std::function<draw_list(const sprite_style&, vec2)>& picture,
                                     int (screenshot_camera::*spent)() const) {
  for (const placing& each : placings) {
    const draw_list list = picture(each.style, each.at);
    const int before = (spared.*spent)();
    EXPECT_EQ(spared.take(list), whole.take(list)) << each.what;
    EXPECT_EQ((spared.*spent)() > before, each.spares) << each.what;
  }
  EXPECT_EQ((whole.*spent)(), 0);
}

}  // namespace hooplane
