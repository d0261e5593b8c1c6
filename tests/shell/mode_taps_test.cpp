#include <array>
#include <string>
#include <string_view>

#include "shell/menu_player.h"

namespace hooplane {
namespace {

/// Where mode select, the stage page and the confirm pop-up take their taps.
struct spot {
  const char* name;
  vec2 at;
};

constexpr spot stage_card{"stage card", {880, 360}};
constexpr spot infinite_card{"infinite card", {400, 360}};
constexpr spot close{"close", {1190, 75}};  // Mode select's and the stage page's, one over the other.
constexpr spot first_tile{"tile 1 - 1", {240, 270}};
constexpr spot next_page{"right arrow", {1200, 360}};
constexpr spot yes{"yes", {540, 500}};
constexpr spot no{"no", {740, 500}};

/// Long enough for every press of these screens to have acted.
constexpr int settle_steps = 12;
constexpr int widest_gap = 6;

/// Two taps with two fingers, the second `gap` steps after the first, over a screen of mode select:
/// whatever they open or close, closing what is left must give back a menu that answers, or a run starts.
class mode_taps : public menu_player {
protected:
  template <std::size_t count>
  void sweep(const std::array<spot, count>& spots, const std::function<void()>& open_screen) {
    store_returning_player();
    for (const spot& first : spots) {
      for (const spot& second : spots) {
        if (std::string_view(first.name) == second.name) continue;
        for (int gap = 0; gap <= widest_gap; ++gap) {
          SCOPED_TRACE(std::string(first.name) + " and " + second.name + ", " + std::to_string(gap) +
                       " steps apart");
          enter_menu();
          open_screen();
          tap_twice(first.at, second.at, gap);
          step(settle_steps);
          if (game().room() != scene::room_main) {
            EXPECT_EQ(game().room(), scene::room_ground_play);
            continue;
          }
          if (exists("stage_mode_ui")) {
            EXPECT_TRUE(exists("mode_exit_button")) << "no mode select beneath the stage page";
          }
          close_all();
          EXPECT_EQ(state().ui_create_can, modal::none);
          tap("play_button");
          step(3);
          EXPECT_TRUE(exists("mode_parent")) << "the menu is dead";
        }
      }
    }
  }

  void open_mode_select() {
    tap("play_button");
    step(15);
  }

  void open_confirm() {
    open_stage_page();
    tap(first_tile.at);
    step(settle_steps);
    ASSERT_TRUE(exists("stage_goto_ui"));
  }

private:
  void tap_twice(vec2 first, vec2 second, int gap) {
    game().touches().press(0, first);
    for (int taken = 0; taken < gap; ++taken) {
      step();
      if (taken == 0) game().touches().release(0);
    }
    game().touches().press(1, second);
    step();
    if (gap == 0) game().touches().release(0);
    game().touches().release(1);
    step();
  }

  /// Closes what is open from the top down, as a player does.
  void close_all() {
    for (int round = 0; round < 3 && (exists("mode_parent") || exists("stage_mode_parent")); ++round) {
      tap(exists("stage_goto_ui") ? no.at : close.at);
      step(settle_steps);
    }
    EXPECT_FALSE(exists("mode_parent") || exists("stage_mode_parent")) << "it does not close";
  }
};

TEST_F(mode_taps, on_mode_select) {
  sweep(std::array{stage_card, infinite_card, close}, [&] { open_mode_select(); });
}

TEST_F(mode_taps, on_the_stage_page) {
  sweep(std::array{first_tile, next_page, close}, [&] { open_stage_page(); });
}

TEST_F(mode_taps, on_the_confirm_pop_up) {
  sweep(std::array{yes, no, close, first_tile}, [&] { open_confirm(); });
}

}  // namespace
}  // namespace hooplane
