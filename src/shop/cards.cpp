/*
 * Scrolls the shop's card lists, draws their cards and turns taps into try-ons, worn items and a
 * cart total. A card_list turns the first finger's drag into an offset and a speed, and a card
 * works out its place from the offset of its kind's list, the shared card_y and its own index.
 * Touches are judged while drawing, after the lists have moved, so a release sees the newest
 * speed. A tap on an item card changes select_on and the tried and worn fields of the game state,
 * then refresh_cart adds up the selected prices.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "common/fonts.h"
#include "common/portraits.h"
#include "shop/pieces.h"

namespace hooplane {
namespace {

/// Where card 0 of a list is said to rest, for whoever follows the lists.
constexpr double published_rest(item_kind kind) { return kind == item_kind::hair ? 210 : 280; }

/// Taps wait this long after a card is built, so that nothing is bought by the touch that opened the shop.
constexpr int first_taps_delay(item_kind kind) { return kind == item_kind::hair ? 10 : 30; }

constexpr vec2 card_centre{card_size.x / 2, 100};
constexpr vec2 picture_centre{card_size.x / 2, 90};
constexpr vec2 button_centre{card_size.x / 2, (card_button.top + card_button.bottom) / 2};
constexpr double label_top = 152;
constexpr double label_width = 160;
/// The strip under each row, from the row's top left corner.
constexpr vec2 strip_centre{(grid_pitch.x * (grid_columns - 1) + card_size.x) / 2, button_centre.y};

constexpr colour ink = colour::hex(0x2b1f3a);

// A set packs its four stats into two lines, the other wardrobe kinds show one stat each, and a
// pet yields an empty string.
std::string stat_label(item_kind kind, const stat_parts& parts) {
  switch (kind) {
    case item_kind::hair: return "HP + " + std::to_string(parts.hp);
    case item_kind::head: return "SHOOT + " + std::to_string(parts.score);
    case item_kind::shirt: return "DF + " + std::to_string(parts.df);
    case item_kind::set:
      return "HP+" + std::to_string(parts.hp) + " SHOOT+" + std::to_string(parts.score) + "\nDF+" +
             std::to_string(parts.df) + " FEVER+" + std::to_string(parts.fever);
    case item_kind::pet: break;
  }
  return {};
}

}  // namespace

void shop_piece::on_scene_start() {
  if (room() != scene::room_main && room() != scene::room_hell_main) remove();
}

// Null when no list of that kind exists; the cards then reckon with an offset and a speed of 0.
card_list* list_of(game_ref game, item_kind kind) {
  for (card_list& each : game.all<card_list>()) {
    if (each.kind() == kind) return &each;
  }
  return nullptr;
}

bool card_list::shown() const { return state().ui_shop_can && state().*rules_of(kind_).tab; }

void card_list::on_step() {
  const finger& touch = first_finger();
  const bool was_dragging = dragging_;
  // This comes before the early return so that a finger lifted under a dialog still ends the drag.
  // Such a drag ends without a glide, because the speed is handed over only further down.
  if (!touch.down) dragging_ = false;
  if (!shown() || any<buy_parent>()) return;

  if (touch.pressed && touch.position.x >= drag_left && !touch_spoiled(*this)) {
    dragging_ = true;
    grab_finger_y_ = touch.position.y;
    grab_offset_ = offset_;
    last_move_ = 0;
    speed_ = 0;
  }
  const double range = list_range(kind_);
  if (dragging_) {
    // Measured from where the finger took hold, not added up step by step: grabbed at offset -100
    // with the finger at 400, a finger at 350 gives -150. The range must not be negative, or the
    // clamp's bounds would cross.
    const double next = std::clamp(grab_offset_ + touch.position.y - grab_finger_y_, -range, 0.0);
    // The move is taken after the clamp, so pulling against an end of the list leaves no speed for
    // a glide.
    last_move_ = next - offset_;
    offset_ = next;
    return;
  }
  // On the step of the release the last move becomes the speed, which then falls by 1 a step. A
  // last move of 3 glides on by 2, then by 1, and stops.
  if (was_dragging) speed_ = last_move_;
  speed_ = approach(speed_, 0, 1);
  offset_ += speed_;
  if (offset_ > 0 || offset_ < -range) {
    offset_ = std::clamp(offset_, -range, 0.0);
    speed_ = 0;
  }
}

void card_list::on_create() { depth = shop_layer::strips; }

void card_list::on_draw(draw_list& out) {
  if (!shown()) return;
  // Rounds up, so a last row that is only partly filled gets its strip too.
  const int rows = (rules_of(kind_).items + grid_columns - 1) / grid_columns;
  const vec2 first =
      grid_corner + strip_centre + vec2{static_cast<double>(state()._scroll_x), offset_ + state().card_y};
  out.clipped(list_clip, [&] {
    for (int row = 0; row < rows; ++row) {
      const vec2 at = first + vec2{0, grid_pitch.y * row};
      if (at.y > 0 && at.y < scene_size.y + 50) out.draw(sprite::spr_inv_line, at);
    }
  });
}

void card::on_create() {
  depth = shop_layer::cards;
  position = corner();
  take_taps_after(first_taps_delay(kind_));
}

// Cards fill row by row: with 3 columns, index 7 would land in row 2, column 1. The sideways slide
// is left out here and added by slide() when drawing.
vec2 card::corner() const {
  const int row = index_ / grid_columns;
  const int column = index_ % grid_columns;
  const card_list* list = list_of(*this, kind_);
  const double offset = list != nullptr ? list->offset() : 0;
  return grid_corner + vec2{grid_pitch.x * column, grid_pitch.y * row + offset + state().card_y};
}

double card::list_speed() const {
  const card_list* list = list_of(*this, kind_);
  return list != nullptr ? list->speed() : 0;
}

bool card::tab_shown() const { return state().*rules_of(kind_).tab; }

vec2 card::slide() const { return {static_cast<double>(state()._scroll_x), 0}; }

bool card::frozen() const { return any<buy_parent>() || no_money_open(*this); }

void card::on_step() {
  game_state& shared = state();
  if (shared.nothing_open()) select_can = false;
  position = corner();
  // Card 0 speaks for its whole list: a head list at offset -50 with card_y 0 publishes 280 - 50 =
  // 230.
  if (index_ == 0) {
    const card_list* list = list_of(*this, kind_);
    shared.*rules_of(kind_).first_card_y =
        published_rest(kind_) + (list ? list->offset() : 0) + shared.card_y;
  }
}

void card::on_draw(draw_list& out) {
  // Leaving here also skips test_touch, which is what keeps the cards of a hidden tab from taking
  // taps.
  if (!state().ui_shop_can || !tab_shown()) return;
  const vec2 at = corner() + slide();
  if (at.y > -card_size.y && at.y < scene_size.y) {
    out.clipped(list_clip, [&] { draw_face(out, at); });
    draw_uncut(out, at);
  }
  // Taps are judged here, once every object has taken its step.
  test_touch();
}

void card::test_touch() {
  const finger& touch = first_finger();
  if (!touch.pressed && !touch.released) return;
  if (frozen() || touch_spoiled(*this) || !button_shows()) return;
  // Both must hold the finger, so the part of a card that has scrolled out of the viewport takes
  // no taps.
  if (!list_viewport.contains(touch.position) || !box().contains(touch.position)) return;
  if (state()._scroll_x != 0) return;
  if (touch.pressed) return on_card_press();
  const double speed = list_speed();
  // The list has already stepped, so a release after a last move of 5 sees a speed of 4 and is no
  // tap. The card is still told, with false, so that it can reset mouse_check.
  on_card_release(select_can && below(state().mouse_check, 2) && speed > -2 && speed < 2);
}

void item_card::on_create() {
  card::on_create();
  reload();
}

void item_card::on_step() { card::on_step(); }

bool item_card::frozen() const { return card::frozen() || state().tutorial_item_go_on; }

void item_card::draw_face(draw_list& out, vec2 at) {
  const bool owned = held.owned();
  // A selected card is drawn as if owned, to preview it; the button below still goes by real
  // ownership.
  const bool looks_owned = owned || select_on;
  const vec2 centre = at + card_centre;
  out.draw(sprite::spr_shop_card, centre, {.frame = looks_owned ? 1 : 0});
  draw_portrait(out, kind(), index(), at + picture_centre, {.size = {132, 124}, .owned = looks_owned});
  if (worn()) out.draw(sprite::spr_select_ready, centre);
  if (select_on) out.draw(sprite::spr_select_on, centre);
  if (kind() == item_kind::set && held.revive > 0) {
    out.draw(sprite::spr_restart_hurt_item, at + vec2{card_size.x - 34, 26});
  }

  // Words are never cut: the label goes once its line reaches the clip line, and so do the price's digits
  // once the line cuts much of the button.
  if (at_least(at.y + label_top, clip_line)) {
    const font& face = kind() == item_kind::set ? f_set : f_std;
    out.write(face, stat_label(kind(), parts_of(kind(), index(), held)), at + vec2{card_centre.x, label_top},
              {.alignment = align::centre, .tint = colours::white, .max_width = label_width, .outline = ink});
  }
  // The difference is how much of the button lies above the clip line: at 25 the digits stay, at
  // 31 they go.
  const bool digits_show = at_most(clip_line - (at.y + card_button.top), 30);

  const vec2 button = at + button_centre;
  // The lock is tested first, so a locked card shows the tutorial button whether it is owned or
  // not.
  if (locked()) {
    out.draw(sprite::spr_tutorial_ui_button, button, {.frame = pressed_recently_ ? 1 : 0});
  } else if (!owned) {
    out.draw(sprite::spr_new_shop_button, button, {.frame = static_cast<int>(price_frame::price)});
    if (digits_show) {
      out.write(font_pet_percent, std::to_string(price_in_cart()), button + vec2{70, -14},
                {.alignment = align::right, .max_width = 112});
    }
  } else if (held.upgrade < rules_of(kind()).top_level) {
    const price_frame frame = kind() == item_kind::set ? price_frame::set_upgrade : price_frame::upgrade;
    out.draw(sprite::spr_new_shop_button, button, {.frame = static_cast<int>(frame)});
  } else {
    out.draw(sprite::spr_new_shop_button, button, {.frame = static_cast<int>(price_frame::top)});
  }
}

void item_card::on_card_press() {
  if (kind() != item_kind::hair) return;
  pressed_recently_ = true;
  press_shown_.start(3);
}

void item_card::on_card_release(bool tap) {
  state().mouse_check = 0;
  if (!tap) return;
  if (kind() == item_kind::set) return tap_set();
  tap_piece();
}

void item_card::tap_piece() {
  game_state& shared = state();
  const kind_rules& rules = rules_of(kind());
  if (kind() == item_kind::hair && index() == tutorial_hair && locked()) open_tutorial_offer(*this);

  // Read before the loop, which clears this card's own select_on as well; otherwise a second tap
  // could not deselect it.
  const bool selecting = !select_on;
  for (item_card& other : all<item_card>()) {
    if (other.kind() == kind()) other.select_on = false;
  }
  select_on = selecting;
  audio().play(sound::wv_click, 1);

  if (select_on) {
    fade_in_avatar(*this);
    shared.*rules.tried = index();
    shared.set_select_copy_on = no_item;
    // An owned, unlocked piece is worn and saved at once and takes the place of a worn set. Other
    // pieces are only tried on, and deselecting changes neither the tried nor the worn field.
    if (held.owned() && !held.locked) {
      shared.set_select_on = no_item;
      shared.*rules.worn = index();
      save_worn(*this, kind());
    }
  }
  refresh_cart(*this);
}

void item_card::tap_set() {
  game_state& shared = state();
  const bool was_tried = tried();
  const bool selecting = !select_on;
  // Only set cards are cleared, so one set at most is selected afterwards.
  for (item_card& other : all<item_card>()) {
    if (other.kind() == item_kind::set) other.select_on = false;
  }
  select_on = selecting;
  // A second tap on an owned set takes it off; the save further down records that.
  if (!selecting && held.owned()) shared.set_select_on = no_item;
  audio().play(sound::wv_click, 1);

  if (was_tried) {
    fade_in_avatar(*this);
    shared.set_select_copy_on = no_item;
  }
  if (selecting) {
    fade_in_avatar(*this);
    shared.set_select_copy_on = index();
    if (held.owned()) shared.set_select_on = index();
    save(saved::set);
  } else if (held.owned()) {
    fade_in_avatar(*this);
    save(saved::set);
  }
  refresh_cart(*this);
}

// Adds up from scratch, so it can be called at any time and as often as needed: selected prices of
// 300 and 500 give 800, and no selection gives 0.
void refresh_cart(game_ref game) {
  int total = 0;
  for (const item_card& each : game.all<item_card>()) {
    if (each.select_on) total += each.price_in_cart();
  }
  game.state().buys_money = total;
}

}  // namespace hooplane
