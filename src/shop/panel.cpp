/*
 * Builds the shop panel once, then opens and closes it by moving it rather than by creating and
 * removing it. place_shop builds it hidden and parked 1000 below its place, open_shop lifts it and
 * raises the shared flags, and close_shop parks it again and lowers them. While it is open, inv_ui
 * brings _scroll_x to rest and renews the cart total, the tabs change the chosen kind, and the
 * exit button leads to close_shop. Parking and lifting must alternate, since both shift positions
 * by a fixed amount.
 */
#include "common/button.h"
#include "common/overlay.h"
#include "shop/pieces.h"
#include "shop/shop.h"

namespace hooplane {
namespace {

constexpr vec2 panel_place{scene_size.x / 2 + 170, scene_size.y / 2 + 12};
constexpr vec2 close_place{scene_size.x - 68, scene_size.y / 5 - 40};
constexpr double parking = 1000;

constexpr double tab_column = scene_size.x / 3 - 21;
constexpr vec2 set_tab_place{960, 106};
constexpr double plates_y = 172;
constexpr double first_plate_x = 472;
constexpr double plate_pitch = 196;

constexpr vec2 thumb_top{panel_place.x + 460, 176};
constexpr double thumb_travel = 304.88;

/// Taps come back this long after an opening, well before the slide-in ends.
constexpr int taps_after_opening = 15;
constexpr int set_taps_after_shop_button = 10;

struct tab_place {
  item_kind kind;
  sprite picture;
  vec2 at;
};

constexpr tab_place tab_places[] = {
    {item_kind::hair, sprite::spr_inv_tab_hair, {tab_column, 236}},
    {item_kind::head, sprite::spr_inv_tab_head, {tab_column, 372}},
    {item_kind::shirt, sprite::spr_inv_tab_shirt, {tab_column, 508}},
    {item_kind::pet, sprite::spr_inv_tab_pet, {tab_column, 644}},
    {item_kind::set, sprite::spr_inv_tab_set, set_tab_place},
};

/// A menu that is being left counts no more: the shop would go with it and leave its flags up.
bool in_menu(game_ref game) {
  return (game.room() == scene::room_main || game.room() == scene::room_hell_main) && !game.leaving_room();
}

/// Drops a set that is being tried on; the avatar goes back to what is worn.
void drop_set_try_on(game_ref game) {
  game_state& state = game.state();
  // With no set tried on there is nothing to undo, and the avatar is spared a needless fade.
  if (state.set_select_copy_on == no_item) return;
  state.set_select_copy_on = no_item;
  fade_in_avatar(game);
}

/// A tab of the shop. The piece and pet tabs keep what pieces are in the cart; the set tab empties it.
class shop_tab final : public shop_piece, public inv_ui_group {
public:
  explicit shop_tab(const tab_place& place) : place_(place) {}

private:
  void on_create() override {
    depth = shop_layer::controls;
    take_hit_box(place_.picture);
  }

  void on_step() override {
    bounce.advance();
    if (place_.kind == item_kind::set) bob();
  }

  bool sets() const { return place_.kind == item_kind::set; }

  void on_press(vec2 /*at*/) override {
    // A press on the short-of-money pop-up only closes it.
    if (pet_pop_up_open(*this) || no_money_open(*this)) return;
    // The set tab ignores the press outright under a purchase dialog, while a piece tab still
    // bounces before it gives up further down.
    if (sets() && purchase_dialog_open(*this)) return;
    bounce.value = 0.7;
    // The tab changes only once the slide-in has ended and no tutorial offer is open. Until then
    // the set tab still clicks, but a piece tab stays silent.
    const bool settled = state()._scroll_x == 0 && !tutorial_offer_open(*this);
    if (sets()) {
      audio().play(sound::wv_click);
      if (settled) choose_sets();
      return;
    }
    if (!settled || purchase_dialog_open(*this)) return;
    choose_pieces();
    audio().play(sound::wv_click);
  }

  void choose_pieces() {
    // Only set cards are deselected, so hair, head and shirt cards stay in the cart from tab to
    // tab.
    for (item_card& each : all<item_card>()) {
      if (each.kind() == item_kind::set) each.select_on = false;
    }
    drop_set_try_on(*this);
    state().select_shop_tab(place_.kind);
    // Must follow the deselecting above, as the total is read from the cards' select_on.
    refresh_cart(*this);
  }

  void choose_sets() {
    game_state& shared = state();
    for (item_card& each : all<item_card>()) each.select_on = false;
    for (const item_kind kind : wardrobe_kinds) shared.*rules_of(kind).tried = no_item;
    fade_in_avatar(*this);
    shared.select_shop_tab(item_kind::set);
    refresh_cart(*this);
  }

  /// The sale badge bobs over the set tab.
  void bob() {
    // The badge swings about y 10. Its speed turns by 0.1 a step, up to about 1 either way, so it
    // runs past 10 before it comes back.
    if (badge_speed <= 0 && badge_y < 10) badge_rising = true;
    if (badge_rising && badge_speed < 1) badge_speed += 0.1;
    if (badge_speed > 0 && badge_y > 10) badge_rising = false;
    if (!badge_rising && badge_speed > -1) badge_speed -= 0.1;
    badge_y += badge_speed;
  }

  void on_draw(draw_list& out) override {
    if (!state().ui_shop_can) return;
    const vec2 at = position + vec2{static_cast<double>(state()._scroll_x), 0};
    const bool chosen = state().shop_tab() == place_.kind;
    out.draw(place_.picture, at, {.frame = chosen ? 0 : 1, .scale = bounce.value});
    if (sets()) out.draw(sprite::spr_inv_sale, at + vec2{95, -75 + badge_y}, {.scale = 0.7 * bounce.value});
  }

  tab_place place_;
  ramp bounce{.value = 1, .rate = 0.05};
  double badge_y = 0;
  double badge_speed = 0;
  bool badge_rising = true;
};

/// Closes the shop two steps after the last press, once it has slid in.
class inv_exit_button final : public shop_piece, public inv_ui_group {
  void on_create() override {
    depth = shop_layer::controls;
    take_hit_box(sprite::spr_close);
  }

  void on_step() override { bounce.advance(); }

  void on_press(vec2 /*at*/) override {
    if (purchase_dialog_open(*this) || pet_pop_up_open(*this) || no_money_open(*this)) return;
    // The button shrinks even when the press leads to nothing, as during the slide-in.
    bounce.value = 0.85;
    if (state().ui_shop_can && state().achivement_y) audio().play(sound::wv_click);
    leaving.start(2);
  }

  void leave() {
    game_state& shared = state();
    // A press made too early is dropped, not kept: the player has to press again once the panel
    // rests.
    if (shared._scroll_x != 0) {
      shared.mouse_check = 0;
      return;
    }
    if (shared.panel_open()) close_shop(*this, true);
  }

  void on_draw(draw_list& out) override {
    if (!state().ui_shop_can) return;
    out.draw(sprite::spr_close, position + vec2{static_cast<double>(state()._scroll_x), 0},
             {.scale = bounce.value});
  }

  ramp bounce{.value = 1, .rate = 0.05};
  timer leaving{*this, &inv_exit_button::leave};
};

// Moves only the members of inv_ui_group. Cards and strips take their height from card_y, so a
// caller has to set that along with this.
void park(game_ref game, double by) {
  for (actor& each : game.all<inv_ui_group>()) each.position.y += by;
}

void build_shop(game_ref game) {
  game_state& state = game.state();
  game.create<inv_ui>(panel_place);
  place_buy_panel(game);
  for (const tab_place& each : tab_places) game.create<shop_tab>(each.at, each);
  state.card_y = 0;
  for (const item_kind kind :
       {item_kind::hair, item_kind::head, item_kind::shirt, item_kind::pet, item_kind::set}) {
    // Lists are created before the cards, whose corner() looks up the list of their kind.
    game.create<card_list>({}, kind);
  }
  for (const item_kind kind : wardrobe_kinds) {
    for (int index = 0; index < rules_of(kind).items; ++index) game.create<item_card>({}, kind, index);
  }
  // A full count also makes each pet card drop its won mark on its next step.
  state.pet_count = pet_wins_per_run;
  for (int index = 0; index < rules_of(item_kind::pet).items; ++index)
    game.create<pet_card>({}, item_kind::pet, index);
  game.create<inv_exit_button>(close_place);
  place_shop_avatar(game);
  state.buys_money = 0;
}

void clear_try_ons(game_state& state) {
  for (const item_kind kind : wardrobe_kinds) state.*rules_of(kind).tried = no_item;
}

}  // namespace

void inv_ui::on_create() { depth = shop_layer::frame; }

void inv_ui::on_begin_step() {
  // Decided at the press and kept until the next one. A touch that closes a pop-up thus stays
  // spoiled through its release and cannot tap a card or drag a list underneath.
  if (first_finger().pressed) {
    touch_spoiled = any<buy_parent>() || no_money_open(*this) || pet_pop_up_open(*this);
  }
}

void inv_ui::on_step() {
  game_state& shared = state();
  shared._scroll_x = slid_in(shared._scroll_x);
  // Renewed on every step while the shop is open, so a price that changes on a selected card
  // reaches the total without a tap.
  if (shared.ui_shop_can) refresh_cart(*this);
}

void inv_ui::on_draw(draw_list& out) {
  const game_state& shared = state();
  if (!shared.ui_shop_can) return;
  const vec2 slide{static_cast<double>(shared._scroll_x), 0};
  out.draw(sprite::spr_inv_ui, position + slide);
  // The plates' x values are 472, 668, 864 and 1060, before the slide.
  for (int plate = 0; plate < 4; ++plate) {
    out.draw(sprite::spr_inv_ui_tap, vec2{first_plate_x + plate_pitch * plate, plates_y} + slide);
  }
  out.draw(sprite::spr_inv_scroll_ui, position + vec2{460, 66} + slide);
  const card_list* list = list_of(*this, shared.shop_tab());
  // The offset runs from 0 down to -range, so this goes from 0 to 1: offset -150 in a range of 600
  // gives 0.25 and puts the thumb 76.22 lower.
  const double travelled = list != nullptr ? -list->offset() / list_range(list->kind()) : 0;
  out.draw(sprite::spr_inv_scroll_bar, thumb_top + vec2{0, thumb_travel * travelled} + slide);
}

bool touch_spoiled(game_ref game) {
  const inv_ui* panel = game.first<inv_ui>();
  return panel != nullptr && panel->touch_spoiled;
}

void place_shop(game_ref game) {
  game_state& state = game.state();
  state.ui_shop_can = false;
  if (!game.any<inv_ui>()) {
    build_shop(game);
    park(game, parking);
    // Has to come after build_shop, which sets card_y to 0.
    state.card_y = static_cast<int>(parking);
  }
  state.mouse_check = 0;
  clear_try_ons(state);
  for (const kind_rules& each : kind_table) state.*each.first_card_y = 0;
  game.load(saved::hair, saved::head, saved::shirt, saved::set);
}

void open_shop(game_ref game, shop_entrance entrance) {
  game_state& state = game.state();
  // A second opening must stop here, or park would lift the group another 1000, above its place.
  if (state.ui_shop_can || !in_menu(game)) return;
  clear_try_ons(state);
  // Only the pet button picks a tab; through any other entrance the shop shows the tab chosen
  // last.
  if (entrance == shop_entrance::pet_button) state.select_shop_tab(item_kind::pet);
  state._scroll_x = slide_in_start;
  if (!game.any<inv_ui>()) {
    // A new panel is created at its open place, so it needs no lift, and its cards set their own
    // tap delay.
    build_shop(game);
  } else {
    park(game, -parking);
    for (item_card& each : game.all<item_card>()) {
      // The cards outlive a closing, so what they hold is read again at each opening.
      each.reload();
      const bool quick = each.kind() == item_kind::set && entrance == shop_entrance::shop_button;
      each.take_taps_after(quick ? set_taps_after_shop_button : taps_after_opening);
    }
    for (pet_card& each : game.all<pet_card>()) each.take_taps_after(taps_after_opening);
  }
  if (entrance == shop_entrance::shop_button) fade_in_avatar(game);
  state.card_y = 0;
  state.fast_ui = true;
  state.shop_ui = true;
  state.ui_shop_can = true;
  state.ui_create_can = modal::panel;
  refresh_cart(game);
}

// Call this only on an open shop: a second call would park the group 2000 down, and the next
// opening lifts it by just 1000.
void close_shop(game_ref game, bool saving_wallet) {
  game_state& state = game.state();
  if (saving_wallet) game.save(saved::moneys);
  game.remove_all<buy_parent>();
  state.buy_check_ui_on = false;
  state.tutorial_item_go_on = false;
  clear_try_ons(state);
  for (item_card& each : game.all<item_card>()) {
    each.select_on = false;
    each.select_can = false;
  }
  // A drag or glide must not carry over into the next opening.
  for (card_list& each : game.all<card_list>()) each.let_go();
  state.buys_money = 0;
  park(game, parking);
  state.shop_ui = false;
  state.card_y = static_cast<int>(parking);
  game.screens().recount_achievements();
  state.mouse_check = 0;
  state.ui_shop_can = false;
  // Comes last, when the dialogs are removed and the shop's own flags are down.
  settle_modal_flag(game);
}

}  // namespace hooplane
