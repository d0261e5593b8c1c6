/*
 * Plays the achievements panel by taps and drags and checks what claims pay, what is stored and
 * posted, and how the list moves. A test first stores progress, then launches with `enter_menu`,
 * opens the panel and claims. Rows are tapped at fixed places, so the list must lie at its top or
 * its end by then. Claims change the money, the number of claimed tiers and the count of rows with
 * something to claim, which the tests read from the game's state.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include "support/game_test.h"

namespace hooplane {
namespace {

constexpr vec2 yes_button = scene_centre + vec2{0, 170};
constexpr double first_row_y = 220;
constexpr double row_gap = 140;

/// The achievements as a player reaches them: from the menu's button, by taps and drags.
class achievements_test : public game_test {
protected:
  // `exists` is asked before `one`, so that no object is looked up before it is there. Waiting for
  // an x of 0 or more lets the rank button come into the scene before it is tapped.
  void enter_menu() {
    launch_to_title();
    step_until([&] { return exists("start_button") && one("start_button").visible; });
    tap("start_button");
    step_until(scene::room_main);
    step_until([&] { return exists("rank_button") && one("rank_button").position.x >= 0; }, 400);
    step(60);
  }

  // Waits until the panel has slid to offset 0, since `get_button` gives the right places only
  // from then on.
  void open_panel() {
    tap("rank_button");
    step_until([&] { return state()._scroll_ach_xx == 0 && !state().achivement_y; });
    step();
  }

  /// Where row `row` has its get button, with the list scrolled to its top or to its end.
  static vec2 get_button(int row, bool scrolled) {
    // At the top, row 3 has its button at y 220 + 420 + 30 = 670. Row 4 would have it at 810, so
    // it is tapped with the list at its end, at 810 - 462.5 = 347.5.
    return {scene_size.x / 3 - 50 + 775, first_row_y - (scrolled ? 462.5 : 0) + row_gap * row + 30};
  }

  void drag_list(double by) {
    press({700, 400});
    for (int i = 1; i <= 10; ++i) {
      game().touches().move(0, {700, 400 + by * i / 10});
      step();
    }
    // Holding still before the release keeps the drag from ending in a fling, which would carry
    // the list on.
    step(3);
    release();
    step(20);
  }

  /// Claims whatever the row offers now; says how many coins it paid.
  coins claim(int row, bool scrolled) {
    // The result is the change in money, so 0 means either a prize other than coins or nothing to
    // claim. `back_to_panel` tells the two apart by expecting the panel to have given way.
    const coins before = state().moneys;
    tap(get_button(row, scrolled));
    step(10);
    tap(yes_button);
    step(8);
    return state().moneys - before;
  }

  // Call this before `enter_menu`, so that the launch finds the progress already stored.
  void reach_everything() {
    for (const auto& milestone : saved::score_milestones) store(milestone.reached.key, 1);
    for (const auto& milestone : saved::quarter_milestones) store(milestone.key, 1);
    store(saved::tutorial_completed.key, 1);
    store(saved::continue_used.key, 1);
    store(saved::pet_won.key, 1);
    store(saved::sets_bought.key, 15);
    store(saved::hell_notice_shown.key, 1);
    store_returning_player();
    for (int arena = 1; arena <= 4; ++arena) {
      for (int stage = 1; stage <= 5; ++stage) {
        // Four arenas of five stages at 3 stars each make the 60 stars that the test expects after
        // the launch.
        store({"stage_clear", "star " + std::to_string(arena), std::to_string(stage)}, 3);
      }
    }
  }

  bool panel_shown() { return !state().achivement_y; }

  /// A claim whose prize lives in the shop leads there; come back to the panel.
  void back_to_panel(bool scrolled) {
    EXPECT_FALSE(panel_shown());
    step_until([&] { return state().ui_shop_can && state()._scroll_x == 0; }, 60);
    tap("inv_exit_button");
    step_until([&] { return state().nothing_open(); }, 100);
    step(10);
    open_panel();
    // The list can scroll by 462.5, so a drag of 600 takes it to its end wherever it began.
    if (scrolled) drag_list(-600);
  }
};

TEST_F(achievements_test, all_twenty_seven_tiers_pay_their_table_and_are_posted) {
  reach_everything();
  enter_menu();
  EXPECT_EQ(state()._stage_stars, 60);
  EXPECT_EQ(state()._quest_plus, 7) << "each row counts once";
  open_panel();

  struct row_tiers {
    int row;
    std::vector<coins> pays;  ///< 0 for a ticket or the hair.
  };
  // The tiers number 5 + 1 + 10 + 1 + 1 + 4 + 5 = 27. Two of them pay 0, and one of those two adds
  // the ticket counted below.
  const std::array rows{
      row_tiers{0, {1000, 5000, 10000, 15000, 20000}},
      row_tiers{1, {0}},
      row_tiers{2, {0, 2000, 2000, 2000, 2000, 4000, 4000, 4000, 4000, 4000}},
      row_tiers{3, {1000}},
      row_tiers{4, {1000}},
      row_tiers{5, {10000, 10000, 10000, 10000}},
      row_tiers{6, {10000, 20000, 30000, 40000, 90000}},
  };
  const int tickets = state().pet_ticket_exists;
  for (const row_tiers& each : rows) {
    const bool scrolled = each.row >= 4;
    // One drag is enough: rows 5 and 6 find the list already at its end.
    if (each.row == 4) drag_list(-600);
    for (const coins paid : each.pays) {
      EXPECT_EQ(claim(each.row, scrolled), paid) << "row " << each.row;
      if (paid == 0) back_to_panel(scrolled);
    }
    // One claim more than the row has tiers must pay nothing.
    EXPECT_EQ(claim(each.row, scrolled), 0) << "row " << each.row << " is finished";
  }

  EXPECT_EQ(state()._achivement_clear, 27);
  EXPECT_EQ(stored(saved::tiers_claimed.key), 27);
  EXPECT_EQ(state().pet_ticket_exists, tickets + 1);
  EXPECT_EQ(stored(saved::pet_tickets.key), tickets + 1);
  EXPECT_EQ(state()._quest_plus, 0);
  EXPECT_TRUE(shows("27/27"));
  step(5);
  std::vector<posted_achievement> posted = run().local.posted_achievements();
  // Sorted because the order of posting does not matter, only that each tier from 0 to 26 was
  // posted once.
  std::ranges::sort(posted);
  std::vector<posted_achievement> every_tier;
  for (int tier = 0; tier < 27; ++tier) every_tier.push_back({.tier = tier, .value = 5});
  EXPECT_EQ(posted, every_tier);

  // The rows keep their places across a launch: nothing is claimable any more.
  enter_menu();
  EXPECT_EQ(state()._quest_plus, 0);
}

TEST_F(achievements_test, a_claimed_text_stays_in_the_language_it_was_claimed_in) {
  store(saved::score_milestones[0].reached.key, 1);
  store_returning_player();
  options.device.tongue = language::japanese;
  enter_menu();
  open_panel();
  EXPECT_EQ(claim(0, false), 1000);
  // The claim moves the row on to its next goal, and that goal's text is what must stay Japanese
  // after the launch in English.
  EXPECT_TRUE(shows("5000ポイント達成"));

  options.device.tongue = language::english;
  enter_menu();
  open_panel();
  EXPECT_TRUE(shows("5000ポイント達成"));
  EXPECT_TRUE(shows("Complete tutorial "));
  EXPECT_EQ(claim(0, false), 0) << "5000 points were never reached";
}

TEST_F(achievements_test, a_fling_goes_on_from_the_step_after_the_release_at_nine_tenths_less_friction) {
  store_returning_player();
  enter_menu();
  open_panel();
  const auto first_row = [&] { return run().list("achievement").front()->position.y; };
  press({700, 500});
  for (int i = 1; i <= 4; ++i) {
    game().touches().move(0, {700, 500 - 20.0 * i});
    step();
  }
  const double let_go = first_row();
  ASSERT_DOUBLE_EQ(let_go, first_row_y - 80);
  release();
  EXPECT_DOUBLE_EQ(first_row(), let_go) << "the step of the release carries nothing";
  step();
  // The finger left at 20 a step. Each step keeps nine tenths of the speed and takes off 0.2: 20 *
  // 0.9 - 0.2 = 17.8, then 17.8 * 0.9 - 0.2 = 15.82.
  EXPECT_NEAR(first_row(), let_go - 17.8, 1e-9);
  step();
  EXPECT_NEAR(first_row(), let_go - 17.8 - 15.82, 1e-9);
  // At that rate the speed runs out within 23 steps of the release, after about 134 more, well
  // short of the 462.5 that the list can scroll.
  step(40);
  const double rest = first_row();
  step();
  EXPECT_EQ(first_row(), rest);
  EXPECT_GT(rest, first_row_y - 462.5) << "it stops of itself, short of the end";
}

TEST_F(achievements_test, taps_claim_only_at_rest_and_not_at_the_end_of_a_drag) {
  store(saved::score_milestones[0].reached.key, 1);
  store_returning_player();
  enter_menu();
  tap("rank_button");
  step(4);
  tap(get_button(0, false));  // Still sliding in.
  step(30);
  EXPECT_EQ(state()._achivement_clear, 0);

  press({700, 500});
  for (int i = 1; i <= 8; ++i) {
    // The finger moves to the button's column at once and climbs 30 a step, to end at y 260.
    game().touches().move(0, {get_button(0, false).x, 500 - 30.0 * i});
    step();
  }
  release();
  step(20);
  EXPECT_EQ(state()._achivement_clear, 0) << "a fling that ends on the button";

  drag_list(600);  // Back to the top, where the list stops.
  EXPECT_EQ(claim(0, false), 1000);
  tap({1212, 104});
  step(10);
  EXPECT_FALSE(panel_shown());
  EXPECT_EQ(state().ui_create_can, modal::none);
}

TEST_F(achievements_test, what_the_shop_changed_reaches_the_badge_when_it_closes) {
  store_returning_player();
  enter_menu();
  EXPECT_EQ(state()._quest_plus, 0);
  tap({458, 641});
  step_until([&] { return state().ui_shop_can && state()._scroll_x == 0; });
  // Written straight into the state, so the count of 1 below must come from the game's own
  // recount.
  state()._set_item_buying = 3;  // As three purchases of sets leave it.
  tap("inv_exit_button");
  step_until([&] { return state().nothing_open(); }, 100);
  step(5);
  EXPECT_EQ(state()._quest_plus, 1);
}

}  // namespace
}  // namespace hooplane
