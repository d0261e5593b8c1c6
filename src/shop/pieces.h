#pragma once

#include "common/object.h"
#include "shop/wardrobe.h"

namespace hooplane {

// Families of the shop.

/// What parks below the screen while the shop is closed.
struct inv_ui_group {};
/// The hair, head, shirt and set cards.
struct chr_card_p {};
/// The shop's dialogs; removing the family closes whichever is open.
struct buy_parent {};
/// The two pop-ups that tell how a pet was won or why it was not.
struct pet_reward_pa {};

/// Lives in the menus only: it outlasts a change of menu, and leaves with the first scene that is not one.
class shop_piece : public object {
protected:
  shop_piece() { persistent = true; }

  void on_scene_start() override;
};

namespace shop_layer {
inline constexpr int frame = layer::overlays;
inline constexpr int strips = frame - 1;
inline constexpr int cards = frame - 2;
inline constexpr int avatar = frame - 3;
inline constexpr int controls = frame - 4;
inline constexpr int pop_ups = layer::pop_ups;
inline constexpr int dialogs = layer::dialogs;
inline constexpr int notices = layer::dialogs - 10;
}  // namespace shop_layer

/// The list is cut off above this line.
inline constexpr double clip_line = 164;
inline constexpr rect list_clip{0, clip_line, scene_size.x, scene_size.y};
/// Card taps count only in here.
inline constexpr rect list_viewport{scene_size.x / 3 + 50, scene_size.y / 4 - 10, scene_size.x, scene_size.y};
/// A press from here rightwards drags the list.
inline constexpr double drag_left = scene_size.x / 2.8;

/// Where the top left corner of each card rests, row after row of four.
inline constexpr vec2 grid_corner{477.67, 180};
inline constexpr vec2 grid_pitch{193, 250};
inline constexpr int grid_columns = 4;
inline constexpr vec2 card_size{184, 250};
/// The price button at the foot of a card, from the card's top left corner.
inline constexpr rect card_button{10, 194, 174, 250};

/// Where a release taps the card, from its top left corner: the heads and shirts stop a little short of the
/// foot of their button, and the pets keep clear of their neighbours.
constexpr rect tap_area(item_kind kind) {
  switch (kind) {
    case item_kind::head:
    case item_kind::shirt: return {0, 0, card_size.x, 240};
    case item_kind::pet: return {10, 0, card_size.x - 10, 245};
    default: return rect::sized({}, card_size);
  }
}

/// How far a list runs up from its rest.
constexpr double list_range(item_kind kind) { return kind == item_kind::set ? 2250 : 750; }

/// One list's travel under the finger: it follows the finger while dragged, glides on at the speed of the
/// last dragged step, slows by a pixel a step each step, and stops dead at either end.
class card_list final : public shop_piece, public inv_ui_group {
public:
  explicit card_list(item_kind kind) : kind_(kind) {}

  item_kind kind() const { return kind_; }
  /// 0 at rest, down to minus the range.
  double offset() const { return offset_; }
  double speed() const { return speed_; }
  bool shown() const;
  void let_go() { dragging_ = false; }

private:
  void on_create() override;
  void on_step() override;
  void on_draw(draw_list& out) override;

  item_kind kind_;
  double offset_ = 0;
  double speed_ = 0;
  double last_move_ = 0;
  bool dragging_ = false;
  double grab_finger_y_ = 0;
  double grab_offset_ = 0;
};

card_list* list_of(game_ref game, item_kind kind);

/// What every card shares: its place in the grid, its list, the clip, and when a release on it is a tap.
class card : public shop_piece, public inv_ui_group {
public:
  card(item_kind kind, int index) : kind_(kind), index_(index) {}

  item_kind kind() const { return kind_; }
  int index() const { return index_; }

  bool select_can = false;  ///< Takes taps.

  /// Taps come back after this many steps.
  void take_taps_after(int steps) {
    select_can = false;
    taps_on_.start(steps);
  }

  /// The top left corner of the card as the list has it now.
  vec2 corner() const;
  rect box() const { return tap_area(kind_) + corner(); }
  bool button_shows() const { return corner().y + card_button.bottom > clip_line; }

protected:
  void on_create() override;
  void on_step() override;
  void on_draw(draw_list& out) override;

  double list_speed() const;
  bool tab_shown() const;
  /// The scroll of the slide-in, for drawing.
  vec2 slide() const;

  /// The dialogs that stop this list.
  virtual bool frozen() const;
  /// Draws the card, cut at the clip line.
  virtual void draw_face(draw_list& out, vec2 at) = 0;
  /// Draws over the card what the clip line does not cut.
  virtual void draw_uncut(draw_list& /*out*/, vec2 /*at*/) {}
  virtual void on_card_press() {}
  virtual void on_card_release(bool tap) = 0;

private:
  void test_touch();

  item_kind kind_;
  int index_;
  timer taps_on_{*this, [this] { select_can = true; }};
};

class item_card final : public card, public chr_card_p {
public:
  using card::card;

  stock held;
  bool select_on = false;  ///< In the cart.

  bool worn() const { return state().*rules_of(kind()).worn == index(); }
  bool tried() const { return state().*rules_of(kind()).tried == index(); }
  bool locked() const { return held.locked && held.owned(); }
  int price_in_cart() const { return cart_price(kind(), held); }

  /// Takes what the store holds now.
  void reload() { held = load_stock(*this, kind(), index()); }

private:
  void on_create() override;
  void on_step() override;
  bool frozen() const override;
  void draw_face(draw_list& out, vec2 at) override;
  void on_card_press() override;
  void on_card_release(bool tap) override;

  void tap_piece();
  void tap_set();

  bool pressed_recently_ = false;  ///< The tutorial hair's button shows the press for a moment.
  timer press_shown_{*this, [this] { pressed_recently_ = false; }};
};

class pet_card final : public card {
public:
  using card::card;

  bool won = false;  ///< Won since the wins were last reset; choosing it again is free.
  int bonus = 0;     ///< Per cent more coins; 0 until rolled.
  ramp press{.value = 1, .rate = 0.05};

private:
  void on_step() override;
  void draw_face(draw_list& out, vec2 at) override;
  void draw_uncut(draw_list& out, vec2 at) override;
  /// The button shows the press whole, uncut, while the list stands still.
  bool bouncing() const;
  void draw_button(draw_list& out, vec2 at, double scale) const;
  void on_card_press() override;
  void on_card_release(bool tap) override;
  void on_video_end(video_end how) override;

  void try_to_win();
  void start_video(video_service& network, int rare_bonus);
  void grant();
  void check_paid();

  video_service* watching_ = nullptr;  ///< The network whose video would pay for this pet.
  timer paid_check_{*this, &pet_card::check_paid};
};

/// The panel behind the lists, and the keeper of what one touch may do.
class inv_ui final : public shop_piece, public inv_ui_group {
public:
  /// The touch that is down began over a dialog, so it is nobody's tap.
  bool touch_spoiled = false;

private:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_draw(draw_list& out) override;
};

/// Yes or No of a shop dialog: it pops in with the dialog, shrinks under the finger, and acts a little later.
class dialog_button : public shop_piece, public buy_parent {
protected:
  dialog_button(int frame, int arming_delay, bool squash_while_held)
      : frame_(frame), arming_delay_(arming_delay), squash_while_held_(squash_while_held) {}

  /// A press arms the button; by default it then acts in the next step.
  virtual void on_armed() { act_next_step(); }
  virtual void act() = 0;
  void act_next_step() { acting_.start(1); }

  void on_create() override;
  void on_step() override;
  void on_press(vec2 at) override;
  void on_hold(vec2 at) override;
  void on_draw(draw_list& out) override;

private:
  int frame_;
  int arming_delay_;
  bool squash_while_held_;
  ramp scale_{.rate = 0.15};
  ramp alpha_{.rate = 0.1};
  double pressed_scale_ = 0;
  timer arming_{*this, [this] { on_armed(); }};
  timer acting_{*this, [this] { act(); }};
};

/// The touch now on the screen began over a dialog.
bool touch_spoiled(game_ref game);

bool purchase_dialog_open(game_ref game);
bool no_money_open(game_ref game);
bool tutorial_offer_open(game_ref game);
bool pet_pop_up_open(game_ref game);

/// Makes the cart the sum of what the selected cards cost now.
void refresh_cart(game_ref game);

/// Fades the shop avatar in again, for a change of look.
void fade_in_avatar(game_ref game);

void open_purchase_dialog(game_ref game);
void open_no_money(game_ref game);
void open_tutorial_offer(game_ref game);
void open_pet_reward(game_ref game);
void open_pet_not_rewarded(game_ref game);
void place_buy_panel(game_ref game);
void place_shop_avatar(game_ref game);

/// Pays for every selected card, in the order of the kinds.
void buy_cart(game_ref game);

/// Drops what belongs to one visit and parks the shop. The close button also saves the wallet.
void close_shop(game_ref game, bool saving_wallet);

/// Frames of the picture of a price button.
enum class price_frame { price = 0, upgrade = 1, top = 2, set_upgrade = 3 };

}  // namespace hooplane
