#include <string>
#include <string_view>

#include "shell/menu_player.h"

namespace hooplane {
namespace {

/// Two fingers: the first taps one button, the second another `gap` steps later.
/// Whichever acts first takes the player away; what the other opens must not go along.
class leaving_taps : public menu_player {
protected:
  static constexpr int widest_gap = 6;

  vec2 middle_of(std::string_view kind) const {
    const actor& subject = one(kind);
    const rect box = subject.hit_box.value_or(rect{}) + subject.position;
    return vec2{box.left + box.right, box.top + box.bottom} / 2;
  }

  void tap_twice(vec2 first, vec2 second, int gap) {
    for (int taken = 0; taken <= gap + 1; ++taken) {
      if (taken == 0) game().touches().press(0, first);
      if (taken == 1) game().touches().release(0);
      if (taken == gap) game().touches().press(1, second);
      if (taken == gap + 1) game().touches().release(1);
      step();
    }
  }

  /// Nothing stands open, and neither the shop nor the achievements claim to.
  void expect_nothing_open(std::string_view where) {
    EXPECT_EQ(state().ui_create_can, modal::none) << where;
    EXPECT_FALSE(state().ui_shop_can) << where;
    EXPECT_FALSE(state().shop_ui) << where;
    EXPECT_TRUE(state().achivement_y) << where;
  }
};

/// The shop button and the side buttons take taps under mode select; the option and hell buttons stand out
/// of reach.
constexpr std::string_view openers[] = {"shop_button", "pet_av_button", "rank_button", "grap_button",
                                        "novix_button"};

TEST_F(leaving_taps, a_run_start_leaves_alone_whatever_a_menu_button_opens_in_its_step) {
  store_returning_player();
  for (const bool by_stage : {false, true}) {
    for (const std::string_view opener : openers) {
      for (int gap = 0; gap <= widest_gap; ++gap) {
        SCOPED_TRACE(std::string(by_stage ? "yes" : "infinite card") + ", then " + std::string(opener) + " " +
                     std::to_string(gap) + " steps later");
        enter_menu();
        if (by_stage) {
          open_stage_page();
          tap("stage_select_button");
          step(12);
        } else {
          tap("play_button");
          step(15);
        }
        tap_twice(middle_of(by_stage ? "stage_go_yes" : "infinite_button"), middle_of(opener), gap);
        step(6);
        EXPECT_EQ(game().room(), scene::room_ground_play);
        if (game().room() != scene::room_ground_play) continue;
        step_until([&] { return !exists("loading_ui"); }, 200);
        step();
        expect_nothing_open("once loaded");
        EXPECT_EQ(run().local.leaderboards_shown(), 0);
        const int clock = state().quarter_timer;
        step(5);
        EXPECT_LT(state().quarter_timer, clock) << "the run stands still";
      }
    }
  }
}

// Within a step the pet button acts after the tutorial button. The buttons that act before it open what they
// open, and the tutorial button then refuses.
TEST_F(leaving_taps, the_tutorial_takes_no_shop_along_that_the_pet_button_opens_in_its_step) {
  store_returning_player();
  for (int gap = -widest_gap; gap <= widest_gap; ++gap) {
    SCOPED_TRACE("the pet button " + std::to_string(gap) + " steps after the tutorial button");
    enter_menu();
    const vec2 tutorial = middle_of("novix_button");
    const vec2 pets = middle_of("pet_av_button");
    if (gap >= 0) {
      tap_twice(tutorial, pets, gap);
    } else {
      tap_twice(pets, tutorial, -gap);
    }
    step(6);
    if (game().room() == scene::room_tutorial) {
      expect_nothing_open("in the tutorial");
    } else {
      EXPECT_TRUE(state().ui_shop_can) << "neither the tutorial nor the shop";
    }
  }
}

}  // namespace
}  // namespace hooplane
