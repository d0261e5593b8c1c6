#include "support/spared_drawing.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace hooplane {

int spared_drawing::largest_difference(const std::vector<colour>& one, const std::vector<colour>& other) {
  int largest = 0;
  for (std::size_t i = 0; i < std::min(one.size(), other.size()); ++i)
    largest = std::max({largest, std::abs(one[i].red - other[i].red), std::abs(one[i].green - other[i].green),
                        std::abs(one[i].blue - other[i].blue)});
  return largest;
}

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
    const std::vector<colour> sparing = spared.take(list);
    const std::vector<colour> drawn_whole = whole.take(list);
    ASSERT_EQ(sparing.size(), drawn_whole.size());
    // A part cut from a frame reads its texture where the whole frame would, but for the last bit of a float:
    // a pixel whose filtering falls on the edge between two weights may move by one step. A row or column
    // left out differs by far more, and so does a row drawn twice where two bands meet; elsewhere a part
    // ends at a cover, which hides what it might draw twice, or at the frame's own edge.
    EXPECT_LE(largest_difference(sparing, drawn_whole), most_cut_difference) << each.what;
    EXPECT_EQ((spared.*spent)() > before, each.spares) << each.what;
  }
  EXPECT_EQ((whole.*spent)(), 0);
}

}  // namespace hooplane
