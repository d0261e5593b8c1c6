/*
 * Checks how the window turns SDL input into touch events. Each test pushes raw events and polls
 * once, so the result holds just what that batch caused, while held touches and their slots carry
 * over to the next batch.
 */
#include <gmock/gmock.h>

#include "platform/window.h"
#include "window/sdl_events.h"

namespace hooplane {
namespace {

using kind = touch_event::kind;

using namespace sdl_events;

class window_touches : public testing::Test {
protected:
  game_window window = open_offscreen_window();
  // Drains what opening the window queued, which would otherwise turn up in the first batch.
  void SetUp() override { window.poll(); }

  std::vector<touch_event> deliver(std::initializer_list<SDL_Event> events) {
    // Copied, because SDL_PushEvent wants a mutable pointer and the list's elements are const.
    for (SDL_Event event : events) SDL_PushEvent(&event);
    return window.poll();
  }
};

MATCHER_P2(is, what, slot, "") { return arg.what == what && arg.slot == slot; }

TEST_F(window_touches, fingers_and_the_left_button_take_the_lowest_free_slot_and_focus_lost_lifts_them_all) {
  // The second press of finger 70 adds nothing, as it is already down.
  EXPECT_THAT(deliver({finger(SDL_FINGERDOWN, 70), finger(SDL_FINGERDOWN, 90, 0.25F, 0.75F),
                       finger(SDL_FINGERDOWN, 70)}),
              testing::ElementsAre(is(kind::press, 0), is(kind::press, 1)));
  // Finger 70 frees slot 0, the right button is ignored, and the left takes 0 while finger 90
  // keeps 1.
  EXPECT_THAT(deliver({finger(SDL_FINGERUP, 70), mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
                       mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 320, 180)}),
              testing::ElementsAre(is(kind::release, 0), is(kind::press, 0)));
  // Finger 33 never went down, so its motion is dropped.
  EXPECT_THAT(deliver({finger(SDL_FINGERMOTION, 90, 0.5F, 0.5F), finger(SDL_FINGERMOTION, 33)}),
              testing::ElementsAre(is(kind::move, 1)));
  // The late releases find nothing held.
  EXPECT_THAT(deliver({window_change(SDL_WINDOWEVENT_FOCUS_LOST), finger(SDL_FINGERUP, 90),
                       mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)}),
              testing::ElementsAre(is(kind::release, 0), is(kind::release, 1)));
}

TEST_F(window_touches, touches_arrive_in_the_scenes_coordinates) {
  const auto events =
      deliver({finger(SDL_FINGERDOWN, 5, 0.25F, 0.75F), mouse(SDL_MOUSEBUTTONDOWN, 1, 640, 360)});
  ASSERT_EQ(events.size(), 2U);
  // 0.25 of 1280 is 320, and 0.75 of 720 is 540.
  EXPECT_NEAR(events[0].at.x, 320, 1);
  EXPECT_NEAR(events[0].at.y, 540, 1);
  EXPECT_NEAR(events[1].at.x, 640, 1);
  EXPECT_NEAR(events[1].at.y, 360, 1);
}

TEST_F(window_touches, escape_is_the_back_key_once_however_long_it_is_held) {
  EXPECT_THAT(deliver({key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_SPACE), key(SDLK_AC_BACK)}),
              testing::ElementsAre(is(kind::back, 0), is(kind::back, 0)));
}

}  // namespace
}  // namespace hooplane
