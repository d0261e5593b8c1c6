/*
 * Enters the menu with saves that make the pop-ups due, closes these by taps and reads back what
 * each one leaves in the saves. Entering the menu a second time on the same saves shows that a
 * closed pop-up stays away.
 */
#include "shell/menu_player.h"

namespace hooplane {
namespace {

using pop_ups = menu_player;

TEST_F(pop_ups, the_menu_opens_what_is_due_and_each_closes_once_for_good) {
  store(saved::tutorial_pending.key, 0);
  store(saved::rating_counter.key, 3);
  store(saved::quarter_milestones.back().key, 1);
  enter_menu();
  ASSERT_TRUE(exists("vorin_ad"));
  ASSERT_TRUE(exists("review_people"));
  ASSERT_TRUE(exists("hell_start_open"));
  EXPECT_EQ(stored(saved::rating_counter.key), 5);
  EXPECT_EQ(stored(saved::hell_notice_shown.key), 1);
  // Three pop-ups stand at once, and this value follows those that are left: notice, then panel
  // while the review or the promotion stands, then none.
  EXPECT_EQ(state().ui_create_can, modal::notice);

  tap("hell_start_open");
  step(3);
  EXPECT_FALSE(exists("hell_start_open"));
  EXPECT_EQ(state().ui_create_can, modal::panel);

  tap("review_people_yes");
  step(6);
  EXPECT_FALSE(exists("review_people"));
  EXPECT_THAT(run().store.opened, testing::ElementsAre(store_page::own_game));
  EXPECT_EQ(state().ui_create_can, modal::panel);  // The promotion still stands.

  tap({640, 550});  // Its link opens the store, and leaves it open.
  EXPECT_EQ(run().store.opened.back(), store_page::promoted);
  tap("ad_ui_close");
  step(6);
  EXPECT_FALSE(exists("vorin_ad"));
  EXPECT_EQ(state().ui_create_can, modal::none);
  EXPECT_EQ(stored(saved::promo_state.key), static_cast<int>(promo::closed));

  // Nothing is stored anew before this visit, so only what the first visit saved keeps the three
  // away.
  enter_menu();
  EXPECT_FALSE(exists("vorin_ad"));
  EXPECT_FALSE(exists("review_people"));
  EXPECT_FALSE(exists("hell_start_open"));
}

TEST_F(pop_ups, opening_the_shop_ends_the_promotion_for_good) {
  store_returning_player();
  enter_menu();
  tap("shop_button");
  step(3);
  ASSERT_TRUE(state().ui_shop_can);
  EXPECT_EQ(stored(saved::promo_state.key), static_cast<int>(promo::shop_opened));
}

TEST_F(pop_ups, a_hell_notice_closes_only_once_it_has_grown) {
  store_returning_player();
  enter_menu();
  tap("hell_mode_button");
  // Sent with no wait after the notice opens, so it must be ignored; the same tap 5 steps later
  // closes it.
  tap("hell_start_lock");
  step(5);
  EXPECT_TRUE(exists("hell_start_lock"));
  tap("hell_start_lock");
  step(3);
  EXPECT_FALSE(exists("hell_start_lock"));
}

}  // namespace
}  // namespace hooplane
