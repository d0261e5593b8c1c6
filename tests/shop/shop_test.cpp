/*
 * Plays the shop through its buttons and cards as a player would, at fixed places on the screen,
 * and compares the game's state with what has been saved. A visit has two sets of choices, the
 * items being tried and those worn, and a cart that adds up what the tried ones still cost; buying
 * turns the first into the second. Saves are written before the game is launched, because it reads
 * them on its way to the menu. Many taps are followed by a fixed number of steps, since lists and
 * dialogs take touches only once they are at rest.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "platform/screenshot.h"
#include "shop/shop.h"
#include "support/game_test.h"

namespace hooplane {
namespace {

// The shop as a player sees it: where its buttons and cards are.
constexpr vec2 shop_button{458, 641};
constexpr vec2 buy_button{200, 672};
constexpr vec2 yes{540, 460};
constexpr vec2 no{740, 460};
constexpr vec2 close_button{1212, 104};
// The tutorial offer has its buttons 40 lower than the purchase dialog has.
constexpr vec2 offer_no{740, 500};
constexpr vec2 hair_tab{405, 236};
constexpr vec2 head_tab{405, 372};
constexpr vec2 pet_tab{405, 644};
constexpr vec2 set_tab{960, 106};

/// The middle of a card of the list as it rests.
vec2 card(int index) { return {477.67 + 193 * (index % 4) + 92, 180 + 250.0 * (index / 4) + 110}; }

// The index must be from 0 to 24, the length of the table; the one test that needs set 36 writes
// out its key.
setting_key item_key(std::string_view section, int index) {
  // The keys must outlive the call that reads them.
  static const std::string numbers[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                        "9",  "10", "11", "12", "13", "14", "15", "16", "17",
                                        "18", "19", "20", "21", "22", "23", "24"};
  return {"image", section, numbers[index]};
}

class shop : public game_test {
protected:
  // The game is not launched here, so that a test can add its own saves first.
  void SetUp() override { store_returning_player(); }

  void to_menu() {
    launch_to_title();
    tap({640, 600});
    step_until(scene::room_main);
    // These steps let the menu settle before its buttons are tapped.
    step(150);
  }

  void open_the_shop(vec2 opener = shop_button) {
    tap(opener);
    // The second condition waits for the end of the slide-in, as cards take no taps while the shop
    // moves.
    step_until([&] { return state().ui_shop_can && state()._scroll_x == 0; });
  }

  void menu_with_shop_open(coins wallet) {
    // The wallet has to be stored before the launch inside to_menu, or the game would start with
    // the old one.
    store(saved::moneys.key, wallet);
    to_menu();
    open_the_shop();
  }

  /// BUY, then Yes, and the six steps until the purchase is made.
  void buy() {
    tap(buy_button);
    // The dialog needs these steps to open before Yes can be pressed.
    step(12);
    tap(yes);
    step(10);
  }

  void close_the_shop() {
    tap(close_button);
    step(5);
  }

  /// A drag that is flung, or that rests on its end before the finger lifts.
  void drag(vec2 from, vec2 to, int steps, bool fling = true) {
    press(from);
    for (int made = 1; made <= steps; ++made) {
      // The way is cut into equal moves, one a step: 625 over 10 steps is 62.5 each.
      game().touches().move(0, from + (to - from) * (made / static_cast<double>(steps)));
      step();
    }
    // A step without a move brings the finger to rest, so the list gets no speed when it lifts and
    // its place can be worked out exactly.
    if (!fling) step();
    release();
  }

  /// Starts a run of infinite mode by the menu's buttons.
  void start_a_run() {
    tap({808, 641});
    step(20);
    tap({400, 360});
    step_until(scene::room_ground_play);
    step();
  }
};

TEST_F(shop, buying_upgrading_and_equipping_survive_a_relaunch_and_reach_the_run) {
  // The coins go 300,000, then 295,500 after the hair, 170,500 after its five upgrades and 164,500
  // after the head.
  menu_with_shop_open(300'000);
  tap(card(2));
  EXPECT_EQ(state().buys_money, 4500);
  buy();
  EXPECT_EQ(state().moneys, 295'500);
  EXPECT_EQ(state().hair_select_on, 2);
  EXPECT_EQ(state().buys_money, 25'000) << "the cart offers the first upgrade";
  for (int level = 1; level <= 5; ++level) buy();
  EXPECT_EQ(state().moneys, 295'500 - 5 * 25'000);
  EXPECT_EQ(state().buys_money, 0) << "nothing more to buy at the top level";
  // With nothing in the cart, BUY opens no dialog.
  tap(buy_button);
  step(12);
  EXPECT_EQ(count("buy_check_ui"), 0);

  tap(head_tab);
  step(2);
  // Card 6 is the third of the second row, its middle at x 477.67 + 2 * 193 + 92 = 955.67 and y
  // 180 + 250 + 110 = 540.
  tap(card(6));
  EXPECT_EQ(state().buys_money, 6000) << "the hair at its top level adds nothing";
  buy();
  EXPECT_EQ(state().HP_STAT, 10 + 5);
  EXPECT_EQ(state().SCORE_STAT, 2);
  close_the_shop();
  EXPECT_EQ(stored(saved::moneys.key), 164'500);

  // Nothing is stored between the purchases and this launch, so what follows has come from the
  // shop's own saving.
  launch();
  step_until(scene::room_starton);
  EXPECT_EQ(state().moneys, 164'500);
  EXPECT_EQ(state().hair_select_on, 2);
  EXPECT_EQ(state().head_select_on, 6);
  EXPECT_EQ(stored(item_key("upgradehair", 2)), 5);
  // An owned item is stored with a price of 0, and that is how other tests mark something as
  // already bought.
  EXPECT_EQ(stored(item_key("buyhead", 6)), 0);
  tap({640, 600});
  step_until(scene::room_main);
  step(150);
  start_a_run();
  EXPECT_EQ(state().HP_STAT, 15);
  EXPECT_EQ(state().SCORE_STAT, 2);
  // The longest health is 100 plus HP_STAT, here 15.
  EXPECT_EQ(state().hurt_gaze_max, 115);
  EXPECT_EQ(count("inv_ui"), 0) << "no shop during a run";
}

TEST_F(shop, a_set_is_bought_at_half_price_and_its_upgrades_raise_every_stat) {
  menu_with_shop_open(200'000);
  tap(set_tab);
  step(2);
  // Each drag moves the list by 625 and rests before it lifts, 1250 together. Card 24 starts the
  // seventh row at y 1790, so it is now at 540, which is why 1250 is taken off its place below.
  drag({900, 700}, {900, 75}, 10, false);
  drag({900, 700}, {900, 75}, 10, false);
  tap(card(24) - vec2{0, 1250});
  EXPECT_EQ(state().set_select_copy_on, 24);
  // Half of the 60,000 that the table asks for this set.
  EXPECT_EQ(state().buys_money, 30'000);
  buy();
  EXPECT_EQ(state().moneys, 170'000);
  EXPECT_EQ(state().set_select_on, 24);
  for (int level = 1; level <= 3; ++level) buy();
  // Three upgrades at 50,000 each leave 20,000 of the 170,000.
  EXPECT_EQ(state().moneys, 20'000);
  EXPECT_EQ(stored(item_key("upgradeshootset", 24)), 3);
  EXPECT_EQ(stored(saved::sets_bought.key), 1);
  close_the_shop();

  EXPECT_EQ(state().SET_HP_STAT, 38);
  EXPECT_EQ(state().SET_SCORE_STAT, 6);
  EXPECT_EQ(state().SET_DF_STAT, 7);
  EXPECT_EQ(state().SET_FEVER_STAT, 8);
  EXPECT_EQ(state().SET_HURT_STAT, 4);
  EXPECT_EQ(state().HAIR_HP_STAT, 0) << "a worn set replaces the pieces";
  start_a_run();
  EXPECT_EQ(state().HP_STAT, 38);
  EXPECT_EQ(state().HURT_STAT, 4);
  // The revive is armed by the start of the run, from the HURT_STAT of the set that is worn.
  EXPECT_EQ(state().RESTART_HURT, 1) << "the set's revive is armed";
}

TEST_F(shop, every_level_counts_even_on_the_pieces_that_everybody_has) {
  // Hair and head are marked as worn and owned with their levels; the shirt has just a level,
  // since piece 0 needs no purchase.
  store(saved::hair.key, 6);
  store(item_key("buyhair", 6), 0);
  store(item_key("upgradehair", 6), 2);
  store(saved::head.key, 12);
  store(item_key("buyhead", 12), 0);
  store(item_key("upgradehead", 12), 1);
  store(item_key("upgradeshirt", 0), 3);
  to_menu();
  // The stats are there in the menu without a visit to the shop; if they were worked out only on
  // opening it, the run below would start too weak.
  EXPECT_EQ(state().HAIR_HP_STAT, 17);
  EXPECT_EQ(state().HEAD_SCORE_STAT, 4);
  EXPECT_EQ(state().SHIRT_DF_STAT, 3);
  EXPECT_EQ(state().SET_HP_STAT, 0);
  start_a_run();
  EXPECT_EQ(state().hurt_gaze_max, 117) << "the shop was never opened";
  EXPECT_EQ(state().DF_STAT, 3);
  EXPECT_EQ(state().HURT_STAT, 0);
}

TEST_F(shop, coins_never_go_below_zero_nor_leave_without_the_goods) {
  // The wallet holds exactly the price of card 3, which tests the edge of having enough.
  menu_with_shop_open(4500);
  tap(card(3));
  buy();
  EXPECT_EQ(state().moneys, 0) << "a cart equal to the wallet is paid";
  EXPECT_EQ(stored(saved::moneys.key), 0);

  tap(card(4));
  tap(buy_button);
  step(3);
  // The refusal takes the place of the purchase dialog, so there is no Yes to press.
  EXPECT_EQ(count("no_money_ui"), 1);
  EXPECT_EQ(count("buy_check_ui"), 0);
  tap(card(5));
  EXPECT_EQ(state().hair_select_copy_on, 4) << "cards take no taps under the pop-up";
  // A tap in the middle of the scene is enough to close the pop-up.
  tap(scene_centre);
  step(8);
  EXPECT_EQ(count("no_money_ui"), 0);
  EXPECT_EQ(state().moneys, 0);
  // No price is stored at all for the hair that was refused; a 0 here would mean that it is owned.
  EXPECT_EQ(stored(item_key("buyhair", 4)), std::nullopt);
  EXPECT_EQ(state().hair_select_on, 3);
}

TEST_F(shop, the_cart_is_the_sum_of_what_the_selected_cards_cost) {
  menu_with_shop_open(100'000);
  tap(card(2));
  tap(head_tab);
  step(2);
  tap(card(6));
  EXPECT_EQ(state().buys_money, 4500 + 6000);
  // A second tap on a selected card takes its price out again, from 10,500 down to 4,500.
  tap(card(6));
  EXPECT_EQ(state().buys_money, 4500);
  EXPECT_EQ(state().head_select_copy_on, 6) << "the tried item stays on";

  tap(hair_tab);
  step(2);
  tap(card(1));
  step(8);
  EXPECT_EQ(count("tutorial_item_go"), 1) << "the locked tutorial hair offers the tutorial";
  // The cart held only the first hair's 4,500, as the head was taken out above, so giving up that
  // hair empties it.
  EXPECT_EQ(state().buys_money, 0) << "it takes the other hair's place, and costs nothing";
  EXPECT_EQ(state().hair_select_on, 0) << "nor is it worn";
  tap(offer_no);
  step(8);
  EXPECT_FALSE(state().tutorial_item_go_on);

  tap(head_tab);
  step(2);
  tap(card(6));
  EXPECT_EQ(state().buys_money, 6000);
  buy();
  EXPECT_EQ(state().head_select_on, 6);
  // The 25,000 is the first upgrade of the head just bought.
  EXPECT_EQ(state().buys_money, 25'000) << "the locked hair, still selected, adds nothing after a purchase";

  tap(set_tab);
  step(2);
  EXPECT_EQ(state().buys_money, 0) << "the set tab empties the cart";
  // Pieces and sets are not paid for together, so the selected hair is dropped as well.
  EXPECT_EQ(state().hair_select_copy_on, no_item);
}

TEST_F(shop, a_touch_that_began_on_a_dialog_taps_no_card) {
  menu_with_shop_open(100'000);
  tap(card(1));
  step(8);
  // The No button lies over card 5, whose middle is at (762.67, 540). The finger stays down while
  // the dialog closes and lifts over that card, which must not take it for a tap.
  press(offer_no);
  step(7);
  EXPECT_EQ(count("tutorial_item_go"), 0);
  release();
  EXPECT_EQ(state().hair_select_copy_on, 1) << "the card under No was not tapped";
  EXPECT_FALSE(state().tutorial_item_go_on);

  // The same card answers a touch of its own, so the refusal above lasted for that one touch only.
  tap(card(5));
  EXPECT_EQ(state().hair_select_copy_on, 5) << "the next touch is a tap";
}

TEST_F(shop, the_tutorial_offer_leaves_the_shop_for_the_tutorial) {
  menu_with_shop_open(100'000);
  tap(card(2));
  tap(card(1));
  step(8);
  // This is the offer's Yes, level with offer_no.
  tap({540, 500});
  step(4);
  EXPECT_EQ(game().room(), scene::room_tutorial);
  // Going to another room ends the visit in the same way as the close button: cart, tried items
  // and the offer's flag are all reset.
  EXPECT_EQ(state().buys_money, 0);
  EXPECT_FALSE(state().ui_shop_can);
  EXPECT_FALSE(state().tutorial_item_go_on);
  EXPECT_EQ(state().hair_select_copy_on, no_item);
  EXPECT_EQ(count("inv_ui"), 0);
}

TEST_F(shop, leaving_drops_the_visit_and_keeps_what_was_bought) {
  menu_with_shop_open(100'000);
  tap(card(6));
  tap(close_button);
  EXPECT_TRUE(state().ui_shop_can) << "it leaves two steps after the press";
  step();
  EXPECT_FALSE(state().ui_shop_can);
  EXPECT_EQ(state().ui_create_can, modal::none);
  EXPECT_EQ(state().buys_money, 0);
  // The copy is what is tried on in this visit, while hair_select_on is what is worn; the hair was
  // not bought, so the worn one is still 0.
  EXPECT_EQ(state().hair_select_copy_on, no_item);
  EXPECT_EQ(state().hair_select_on, 0);

  // The coin is added in memory only, so the stored wallet can reach 100,001 just by the save on
  // leaving.
  state().moneys = 100'001;
  open_the_shop();
  EXPECT_EQ(state().buys_money, 0) << "the next visit starts with an empty cart";
  tap(close_button);
  step(3);
  EXPECT_EQ(stored(saved::moneys.key), 100'001) << "leaving saves the wallet";
}

TEST_F(shop, lists_follow_the_finger_glide_and_stop_at_their_ends) {
  menu_with_shop_open(100'000);
  press({900, 600});
  for (int made = 1; made <= 10; ++made) {
    game().touches().move(0, {900, 600 - 20.0 * made});
    step();
    // The list rests at 210 and has moved up by 20 for each step, so it is at 190 after the first
    // and at 10 after the tenth.
    EXPECT_DOUBLE_EQ(state().scroll_hair_bar, 210 - 20.0 * made) << "one to one with the finger";
  }
  release();
  const double let_go = state().scroll_hair_bar;
  step(30);
  EXPECT_LT(state().scroll_hair_bar, let_go - 100) << "it glides on";
  const double stopped = state().scroll_hair_bar;
  step(5);
  // Exact equality is meant: a glide that only grew very slow would still differ after five steps.
  EXPECT_EQ(state().scroll_hair_bar, stopped);

  drag({900, 700}, {900, -300}, 10);
  step(40);
  // The drag alone is longer than the list can go: 750, or three rows of cards, from 210 to -540.
  EXPECT_DOUBLE_EQ(state().scroll_hair_bar, 210 - 750) << "it stops dead at its end";
  drag({900, 200}, {900, 1200}, 5);
  step(40);
  EXPECT_DOUBLE_EQ(state().scroll_hair_bar, 210);

  // The drag starts at x 440, beside the tabs and to the left of the cards.
  drag({440, 150}, {440, -250}, 10);
  EXPECT_DOUBLE_EQ(state().scroll_hair_bar, 210) << "a drag from the tabs' side moves nothing";
}

// Each item of the wardrobe has a page of its own, which the menu does not hold.
TEST_F(shop, the_cards_find_their_items_art_on_its_way_as_the_shop_opens_and_as_a_list_scrolls) {
  to_menu();
  // Every picture from here on, as the window shows them.
  screenshot_camera camera(screenshot_camera::backend::software);
  // The order inside matters: the art is checked before the camera takes the picture, so an item
  // whose page is not held yet is noticed on the very step it is first drawn.
  const auto shown_for = [&](int steps, const std::function<void()>& each_step) {
    for (int taken = 0; taken < steps; ++taken) {
      each_step();
      step();
      EXPECT_THAT(drawn_but_not_held(camera, art_group::avatar), testing::IsEmpty());
      camera.take(game().picture());
    }
  };
  // The camera sees the menu first, as the window would before the shop is opened.
  camera.take(game().picture());
  // Touches are sent directly, without the tap helper, so that each step goes through shown_for
  // and is checked.
  game().touches().press(0, shop_button);
  shown_for(1, [] {});
  game().touches().release(0);
  shown_for(30, [] {});
  ASSERT_TRUE(state().ui_shop_can);
  game().touches().press(0, {900, 600});
  double finger = 600;
  // The finger goes up by 25 a step, 750 in all, which is the whole way the list can scroll.
  shown_for(30, [&] { game().touches().move(0, {900, finger -= 25}); });
  game().touches().release(0);
  shown_for(20, [] {});
}

TEST_F(shop, no_tap_during_the_slide_in_after_a_long_hold_or_a_fast_drag) {
  store(saved::moneys.key, 100'000);
  to_menu();
  tap(shop_button);
  // Twelve steps are too few for the slide-in to end.
  step(12);
  tap(card(6));
  EXPECT_EQ(state().hair_select_copy_on, no_item) << "the shop is still sliding in";
  step(20);

  press(card(6));
  // The finger does not move, so it is the length of the hold alone that keeps this from being a
  // tap.
  step(12);
  release();
  EXPECT_EQ(state().hair_select_copy_on, no_item) << "a long hold is no tap";

  // The list follows the finger, so the same card is still under it as it lifts; the tap is
  // refused for the movement.
  drag(card(6), card(6) - vec2{0, 137}, 3);
  EXPECT_EQ(state().hair_select_copy_on, no_item) << "the list was still moving";
  step(40);
  // This brings the list back to its top without a glide, so that card(6) is again where the card
  // is.
  drag({900, 200}, {900, 1200}, 5, false);
  step(2);
  tap(card(6));
  EXPECT_EQ(state().hair_select_copy_on, 6) << "a short touch on a list at rest is a tap";
}

TEST_F(shop, the_cards_are_cut_at_the_rail) {
  menu_with_shop_open(100'000);
  // The drag leaves the list between two rows, with cards reaching up over the rail.
  drag(card(6), card(6) - vec2{0, 137}, 3);
  step(40);

  // Every card is drawn inside the list's clip, whose top is the rail under the tabs, and no label is cut.
  std::optional<rect> clip;
  int cards = 0;
  int labels = 0;
  for (const draw_command& command : game().picture().commands()) {
    // Commands are read in the order they are drawn, so this holds the clip in force for the cards
    // after it; a command without an area lifts it.
    if (const auto* cut = std::get_if<clip_command>(&command)) clip = cut->area;
    if (const auto* words = std::get_if<text_command>(&command); words && words->text.starts_with("HP")) {
      ++labels;
      EXPECT_GE(words->at.y, 164) << words->text;
    }
    const auto* picture = std::get_if<sprite_command>(&command);
    if (picture == nullptr || picture->picture != sprite::spr_shop_card) continue;
    ++cards;
    ASSERT_TRUE(clip.has_value());
    EXPECT_DOUBLE_EQ(clip->top, 164);
  }
  // The counts keep the loop from passing because it found nothing to check.
  EXPECT_GT(cards, 8);
  EXPECT_GE(labels, 4);
}

TEST_F(shop, a_ticket_wins_a_pet_at_once) {
  store(saved::pet_tickets.key, 1);
  // With no coins, only the ticket can have paid for the pet.
  store(saved::moneys.key, 0);
  to_menu();
  open_the_shop({50, 580});
  EXPECT_TRUE(state().pet_shop_on) << "the pet button opens the pets";
  tap(card(3));
  EXPECT_EQ(state().pet_select_on, 3);
  // The strength is drawn by chance, so the test accepts both results: 100, or anything from 10 to
  // 50.
  EXPECT_TRUE(state().pet_buff == 100 || (state().pet_buff >= 10 && state().pet_buff <= 50));
  EXPECT_EQ(state().pet_count, 4);
  EXPECT_EQ(stored(saved::pet_tickets.key), 0);
  EXPECT_EQ(count("pet_reward_ui"), 1);
  EXPECT_FALSE(state()._pet_buying) << "only a video counts as the first pet";

  const vec2 ok{640, 530};
  tap(ok);
  step(8);
  EXPECT_EQ(count("pet_reward_ui"), 1) << "a press before it has grown leaves it open";
  tap(ok);
  step(6);
  EXPECT_EQ(count("pet_reward_ui"), 0) << "grown past its size, it closes";
}

TEST_F(shop, a_pressed_pet_button_bounces_whole_over_the_rail) {
  to_menu();
  open_the_shop({50, 580});
  // Counts the pet buttons drawn with a clip in force or with none, following the clip commands in
  // their order.
  const auto buttons_drawn = [&](bool cut) {
    std::optional<rect> clip;
    int drawn = 0;
    for (const draw_command& command : game().picture().commands()) {
      if (const auto* area = std::get_if<clip_command>(&command)) clip = area->area;
      const auto* picture = std::get_if<sprite_command>(&command);
      if (picture && picture->picture == sprite::spr_inv_pet_button && clip.has_value() == cut) ++drawn;
    }
    return drawn;
  };
  EXPECT_EQ(buttons_drawn(false), 0);
  // The finger stays down through both checks, so the bounce is seen to end without a release.
  press(card(3));
  step();
  EXPECT_EQ(buttons_drawn(false), 1) << "the pressed button is drawn uncut while it bounces";
  step(3);
  EXPECT_EQ(buttons_drawn(false), 0);
  // Back at rest the button is cut at the rail again, along with the others.
  EXPECT_GE(buttons_drawn(true), 8);
}

TEST_F(shop, a_pet_is_won_only_by_the_video_started_for_it_and_once) {
  to_menu();
  open_the_shop({50, 580});
  // There is no ticket in this save, so the tap starts a video instead of giving the pet.
  tap(card(4));
  ASSERT_TRUE(run().local.video_showing());
  run().local.end_video(video_end::skipped);
  // The word that nothing was won comes only after a wait, while a finished video below gives its
  // pet within two steps.
  step(31);
  EXPECT_EQ(state().pet_select_on, no_item);
  EXPECT_EQ(count("pet_not_reward_ui"), 1);
  step(10);
  tap(scene_centre);
  step(4);
  EXPECT_EQ(count("pet_not_reward_ui"), 0);

  tap(card(5));
  ASSERT_TRUE(run().local.video_showing());
  run().local.end_video(video_end::finished);
  step(2);
  EXPECT_EQ(state().pet_select_on, 5);
  EXPECT_EQ(state().pet_count, 4);
  EXPECT_TRUE(state()._pet_buying);
  EXPECT_TRUE(state().ad_multiplay) << "the next pet video is the other network's";
  // These steps are longer than that wait, so a second grant or a late refusal would show.
  step(40);
  EXPECT_EQ(state().pet_count, 4) << "granted once";
  EXPECT_EQ(count("pet_not_reward_ui"), 0);
}

TEST_F(shop, the_first_menu_stores_every_set_and_prices_the_dear_ones_by_the_table) {
  store(item_key("buyset", 24), 12'345);  // An unowned set takes the table's price again.
  store(item_key("buyset", 23), 0);
  store(item_key("hurtset", 23), 2);  // An owned one keeps what it has.
  to_menu();
  // One plain set, the owned one and the unowned one; all must have both upgrade entries stored.
  for (const int set : {0, 23, 24}) {
    SCOPED_TRACE(set);
    EXPECT_TRUE(stored(item_key("upgradeset", set)).has_value());
    EXPECT_TRUE(stored(item_key("upgradeshootset", set)).has_value());
  }
  EXPECT_EQ(stored(item_key("buyset", 24)), 60'000);
  EXPECT_EQ(stored(item_key("hurtset", 24)), 1);
  EXPECT_EQ(stored(item_key("buyset", 23)), 0);
  EXPECT_EQ(stored(item_key("hurtset", 23)), 2);
  // This set is beyond the table in item_key, so its key is written out.
  EXPECT_EQ(stored({"image", "buyset", "36"}), 90'000);
  EXPECT_EQ(count("inv_ui"), 1) << "one shop in a menu";
}

TEST_F(shop, what_others_grant_shows_at_the_next_opening) {
  menu_with_shop_open(0);
  // The shop has been opened once before the grants, so a list kept from that visit would still
  // show both hairs as not owned.
  close_the_shop();
  grant_item(game(), item_kind::hair, 7);
  unlock_tutorial_hair(game());
  open_the_shop();
  tap(card(7));
  EXPECT_EQ(state().hair_select_on, 7) << "a present is owned, and worn at a tap";
  // The present has cost nothing, and the cart goes straight on to its first upgrade.
  EXPECT_EQ(state().buys_money, 25'000);
  tap(card(1));
  EXPECT_EQ(state().hair_select_on, 1) << "the unlocked tutorial hair is owned for nothing";
  EXPECT_EQ(count("tutorial_item_go"), 0);
  // Wearing an owned item is saved by the tap, with no purchase and before the shop is closed.
  EXPECT_EQ(stored(saved::hair.key), 1);
}

}  // namespace
}  // namespace hooplane
