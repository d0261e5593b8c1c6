/*
 * Turns the cart into owned items. A tap on the panel's button compares the cart with the wallet
 * and opens either the question or the short-of-money notice; Yes then runs buy_cart, which sums
 * the cart afresh, checks it whole against the wallet and pays card by card. Each bought card is
 * stored and put on at once, while the wallet is saved after the last one. The dialog pieces share
 * the buy_parent family, so removing it closes them together, and any member of it blocks the
 * panel's button.
 */
#include <string>

#include "common/fonts.h"
#include "common/overlay.h"
#include "common/texts.h"
#include "shop/pieces.h"

namespace hooplane {
namespace {

constexpr vec2 buy_panel_place{100, 630};
constexpr double buy_panel_hidden_y = 2000;
constexpr colour price_green = colour::hex(0x67dd6c);
constexpr colour dark_red = colour::hex(0x800000);
constexpr int top_shoot_upgrade = 3;

constexpr phrase purchase_question{"Would you like to purchase it?", "購入しますか？", "구매 하시겠습니까? "};
constexpr phrase short_of_money{"You do not have enough money.", "お金が足りません。", "돈이 부족합니다."};

// Pads to two digits: 7 gives "+07" and 12 gives "+12".
std::string stat_text(int value) { return (value >= 10 ? "+" : "+0") + std::to_string(value); }

/// The button, the cart and the stats of the outfit that is shown.
class buy_ok_button final : public shop_piece, public inv_ui_group {
  void on_create() override { depth = shop_layer::controls; }

  void on_step() override {
    bounce.advance();
    game_state& shared = state();
    const finger& touch = first_finger();
    // Uses the position set at the end of the previous step, so the touch is tested where the
    // button was last drawn.
    const rect box{position.x, position.y - 18, position.x + 196, position.y + 102};
    const bool blocked = any<buy_parent>() || pet_pop_up_open(*this) || touch_spoiled(*this);
    if (!blocked && shared.ui_shop_can && box.contains(touch.position)) {
      if (touch.pressed) audio().play(sound::wv_click);
      // Written after advance(), so the button stays squashed for as long as the finger is down
      // and recovers once it lifts.
      if (touch.down) bounce.value = 0.8;
      // A release while the shop is still sliding sideways buys nothing, so the drawing may shift
      // with the slide although the touch box does not.
      if (touch.released && shared._scroll_x == 0) buy();
    }
    position = shared.ui_shop_can ? buy_panel_place + vec2{0, static_cast<double>(shared.card_y)}
                                  : vec2{buy_panel_place.x, buy_panel_hidden_y};
  }

  void buy() {
    const game_state& shared = state();
    // With 6000 in the cart and 5000 in the wallet the notice opens; an empty cart opens nothing.
    if (shared.buys_money > shared.moneys) return open_no_money(*this);
    if (shared.buys_money > 0) open_purchase_dialog(*this);
  }

  void on_draw(draw_list& out) override {
    const game_state& shared = state();
    if (!shared.ui_shop_can) return;
    // The panel slides at half the rate of the scroll: at 200 it is drawn 100 to the left.
    const vec2 at = position - vec2{shared._scroll_x / 2.0, 0};
    out.draw(sprite::spr_buy_ok_button, at + vec2{71, 42}, {.scale = bounce.value});
    out.draw(sprite::spr_buy_total_ui, at + vec2{-100, -60});
    out.write(font_buy, std::to_string(shared.buys_money), at + vec2{180, -30},
              {.alignment = align::right, .tint = price_green, .max_width = 200});
    out.draw(sprite::spr_shop_stat_total, at + vec2{70, -380});
    const int sums[] = {shared.HP_STAT, shared.SCORE_STAT, shared.DF_STAT, shared.FEVER_STAT};
    for (int row = 0; row < 4; ++row) {
      out.write(font_stat, stat_text(sums[row]), at + vec2{200, -435 + 30.0 * row},
                {.alignment = align::right, .tint = price_green});
    }
  }

  ramp bounce{.value = 1, .rate = 0.05};
};

/// Asks whether to pay the cart.
class buy_check_ui final : public shop_piece, public buy_parent {
  void on_create() override {
    depth = shop_layer::dialogs;
    // The No button and a finished buy_cart lower this flag where they remove the dialog family.
    state().buy_check_ui_on = true;
  }

  void on_step() override { look.advance(); }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_buy_check_ui, position, look.style());
    out.write(font_buy, std::to_string(state().buys_money), position + vec2{150, -22},
              {.alignment = align::right,
               .scale = look.scale.value + 1,
               .tint = price_green,
               .alpha = look.alpha.value});
    if (!look.shows_text()) return;
    out.write(text_font(tongue()), purchase_question[tongue()], position + vec2{5, -118},
              {.alignment = align::centre, .scale = look.scale.value, .tint = dark_red, .max_width = 580});
  }

  pop_in look;
};

// Its can_select is a latch: once a purchase is under way, further presses do nothing. Success
// removes the button, and after a refusal the closing notice releases the latch.
class buy_check_yes_ui final : public dialog_button {
public:
  buy_check_yes_ui() : dialog_button(0, 5, false) {}

  bool can_select =
      false;  ///< A purchase is on its way; the next waits for the short-of-money pop-up to close.

private:
  void on_armed() override {
    // Checked when the arming delay ends, five steps after the press. The notice takes six steps
    // to close, so a touch that lands on both does not start another purchase.
    if (no_money_open(*this) || can_select) return;
    can_select = true;
    act_next_step();
  }

  void act() override { buy_cart(*this); }
};

class buy_check_no_ui final : public dialog_button {
public:
  buy_check_no_ui() : dialog_button(1, 5, true) {}

private:
  void on_armed() override {
    if (!no_money_open(*this)) act_next_step();
  }

  void act() override {
    state().ui_shop_can = true;
    state().buy_check_ui_on = false;
    // Comes last because the family includes this button.
    remove_all<buy_parent>();
  }
};

/// Says that the wallet is short of the cart. A touch anywhere closes it.
class no_money_ui final : public shop_piece, public buy_parent {
  void on_create() override {
    depth = shop_layer::notices;
    // Hit boxes are relative to the position, and the notice stands at the scene's centre, so
    // shifting the scene's bounds back by the centre covers the whole screen.
    hit_box = scene_bounds + vec2{-scene_centre.x, -scene_centre.y};
  }

  void on_step() override { grow.advance(); }

  void on_press(vec2 /*at*/) override {
    grow.value = 0.7;
    audio().play(sound::wv_click);
    closing.start(6);
  }

  void close() {
    // Lets Yes be pressed again. The loop finds nothing when the notice was opened from the panel
    // without a dialog.
    for (buy_check_yes_ui& yes : all<buy_check_yes_ui>()) yes.can_select = false;
    remove();
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_pop_zero, {}, {.alpha = 0.5});
    out.draw(sprite::spr_shop_notice, position, {.frame = 1, .scale = grow.value});
    out.write(text_font(tongue()), short_of_money[tongue()], position + vec2{0, -118} * grow.value,
              {.alignment = align::centre, .scale = grow.value, .tint = dark_red, .max_width = 540});
  }

  ramp grow{.rate = 0.1};
  timer closing{*this, &no_money_ui::close};
};

/// Pays `price` out of the wallet; the caller has made sure that it holds that much.
void pay(game_state& state, int price) { state.moneys -= price; }

// The set is cleared before save_worn, which stores the set along with the piece; in the other
// order the old set would stay in the store.
void equip_piece(item_card& card) {
  game_state& state = card.state();
  state.set_select_on = no_item;
  state.*rules_of(card.kind()).worn = card.index();
  save_worn(card, card.kind());
}

void equip_set(item_card& card) {
  game_state& state = card.state();
  // Drops the tried pieces so that the avatar and the stats follow the set alone. The worn pieces
  // keep their values underneath.
  for (const item_kind kind : wardrobe_kinds) state.*rules_of(kind).tried = no_item;
  state.set_select_copy_on = card.index();
  state.set_select_on = card.index();
  fade_in_avatar(card);
  card.save(saved::set);
}

void buy_card(item_card& card) {
  game_state& state = card.state();
  stock& held = card.held;
  const bool set = card.kind() == item_kind::set;
  if (held.locked) return;
  if (held.owned()) {
    // An item at its top level costs nothing here but is still put on below.
    if (held.upgrade < rules_of(card.kind()).top_level) {
      // The price must be taken before the level rises: hair going from 4 to 5 costs 25000, but
      // asked afterwards the price would be 0.
      pay(state, upgrade_price_of(card.kind(), held));
      ++held.upgrade;
      // Shooting rises with the level but stops at 3, so a set at level 5 has 3 here.
      if (set && held.upgrade_shoot < top_shoot_upgrade) ++held.upgrade_shoot;
    }
  } else {
    // Must precede clearing the price. A set listed at 15000 costs 7500; once buying is 0 it would
    // be quoted its 50000 upgrade instead.
    pay(state, card.price_in_cart());
    held.buying = 0;
    if (set) card.save(saved::sets_bought, state._set_item_buying + 1);
  }
  save_stock(card, card.kind(), card.index(), held);
  if (set) return equip_set(card);
  equip_piece(card);
}

}  // namespace

bool purchase_dialog_open(game_ref game) { return game.any<buy_check_ui>(); }
bool no_money_open(game_ref game) { return game.any<no_money_ui>(); }

void place_buy_panel(game_ref game) { game.create<buy_ok_button>(buy_panel_place); }

void open_purchase_dialog(game_ref game) {
  game.create<buy_check_ui>(scene_centre);
  game.create<buy_check_yes_ui>(scene_centre + vec2{-100, 100});
  game.create<buy_check_no_ui>(scene_centre + vec2{100, 100});
}

void open_no_money(game_ref game) {
  if (!no_money_open(game)) game.create<no_money_ui>(scene_centre);
}

void buy_cart(game_ref game) {
  game_state& state = game.state();
  refresh_cart(game);
  // The whole cart is checked before anything is paid, so a short wallet leaves every card as it
  // was.
  if (state.buys_money > state.moneys) {
    open_no_money(game);
    game.save(saved::moneys);
    return;
  }
  // Sets come last in this order, so a set bought together with pieces ends up as what is worn.
  for (const item_kind kind : wardrobe_kinds) {
    for (item_card& card : game.all<item_card>()) {
      if (card.kind() == kind && card.select_on) buy_card(card);
    }
  }
  state.ui_shop_can = true;
  // Bought cards have new prices: hair just paid for at 6000 now counts 25000, its first upgrade,
  // if it is still selected.
  refresh_cart(game);
  game.remove_all<buy_parent>();
  state.buy_check_ui_on = false;
  game.save(saved::moneys);
}

void dialog_button::on_create() {
  depth = shop_layer::dialogs - 1;
  take_hit_box(sprite::spr_yes_no);
}

// While the button pops in, the pressed size just follows the growth. Afterwards it eases back to
// 1, about six steps from 0.7.
void dialog_button::on_step() {
  alpha_.advance();
  if (!scale_.done()) {
    scale_.advance();
    pressed_scale_ = scale_.value;
    return;
  }
  pressed_scale_ = approach(pressed_scale_, 1, 0.05);
}

void dialog_button::on_press(vec2 /*at*/) {
  pressed_scale_ = 0.7;
  audio().play(sound::wv_click);
  // Starts the chain: when the delay runs out on_armed decides, and act follows a step later
  // through acting_.
  arming_.start(arming_delay_);
}

void dialog_button::on_hold(vec2 /*at*/) {
  if (squash_while_held_) pressed_scale_ = 0.7;
}

void dialog_button::on_draw(draw_list& out) {
  const double size = scale_.done() ? pressed_scale_ : scale_.value;
  out.draw(sprite::spr_yes_no, position, {.frame = frame_, .scale = size, .alpha = alpha_.value});
}

}  // namespace hooplane
