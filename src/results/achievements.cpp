/*
 * Runs the achievements panel: seven rows, each working through its tiers, in a list that is
 * dragged and flung, with a pop-up for what a claim paid. achievement_ui owns the movement: at
 * each step's end it moves the list, places the rows and then reads taps against those places. A
 * tap makes a row pay one step later, save itself and look again whether its next tier is reached.
 * Closing only hides the panel through achivement_y, so the rows stay alive and opening shows the
 * same ones. _scroll_ach_xx shifts the panel while it slides in, and claims wait until it is 0.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/button.h"
#include "common/fonts.h"
#include "common/overlay.h"
#include "common/portraits.h"
#include "results/lettering.h"
#include "results/results.h"
#include "results/tiers.h"
#include "shop/shop.h"

namespace hooplane {
namespace {

constexpr int tutorial_hair = 1;
constexpr int claimed_all = tier_count;

// The pieces, back to front: the body, the rows, the frame over the list's top edge, the close button.
constexpr int body_depth = layer::overlays + 10;
constexpr int row_depth = layer::overlays;
constexpr int frame_depth = layer::overlays - 10;
constexpr int button_depth = layer::overlays - 20;

constexpr vec2 panel_place{scene_size.x / 2 + 170, scene_size.y / 2 + 12};
constexpr vec2 frame_place{scene_size.x / 2 - 288, scene_size.y / 2 - 190};
constexpr vec2 exit_place{scene_size.x - 68, scene_size.y / 5 - 40};

constexpr double row_x = scene_size.x / 3 - 50;
constexpr double list_top = scene_size.y / 3 - 20;  ///< Row 0's y with the list scrolled to its top.
constexpr double row_gap = 140;
constexpr double list_travel = 462.5;
constexpr double fling_share = 0.9;  ///< Of the list's last step of movement, carried into the next.
constexpr double list_friction = 0.2;

/// Nothing of a row shows above the list's top edge.
constexpr rect list_view{0, 173, scene_size.x, scene_size.y};
/// Where a tap may claim.
constexpr rect list_area{row_x + 100, 170, scene_size.x, scene_size.y};

// The flag is inverted: achivement_y is true while the panel is closed.
bool panel_shown(const game_state& state) { return !state.achivement_y; }
vec2 slide(const game_state& state) { return {static_cast<double>(state._scroll_ach_xx), 0}; }

class ach_reward_ui;

/// Every claimed tier is reported with the same value.
constexpr int achievement_value = 5;

/// Sends a claimed tier to the game service a moment later.
class quest_1 final : public object {
public:
  explicit quest_1(int tier) : _achieve(tier) {}

private:
  void on_create() override { post.start(3); }

  void on_post() {
    // The service's numbers start at 0, so tier 1 goes out as 0. A number outside the range is
    // dropped without a report.
    if (_achieve >= 1 && _achieve <= tier_count)
      outside().games.post_achievement(_achieve - 1, achievement_value);
    remove();
  }

  int _achieve;  ///< The tier, from 1.
  timer post{*this, &quest_1::on_post};
};

/// Closes the panel, once it has slid in.
class ach_exit_button final : public button {
public:
  ach_exit_button() : button(sprite::spr_close, button_depth, {.squash = 0.85, .delay = 6}) {}

private:
  bool accepts_touch() const override;

  void act() override {
    game_state& now = state();
    // Closing waits for the slide to reach 0, so a panel still on its way in cannot be shut
    // halfway.
    if (!now.panel_open() || now._scroll_ach_xx != 0 || !panel_shown(now)) return;
    now.achivement_y = true;
    remove();
    settle_modal_flag(*this);
  }

  void on_draw(draw_list& out) override {
    if (!panel_shown(state())) return;
    out.draw(face(), position + slide(state()), {.scale = scale.value});
  }
};

/// What a claim paid. Its yes leads to the shop when the prize is worn or used there.
class ach_reward_ui final : public object {
public:
  explicit ach_reward_ui(tier_reward won, coins amount) : reward(won), money(amount) {}

private:
  static constexpr vec2 yes_place{0, 170};

  void on_create() override {
    depth = layer::pop_ups;
    take_hit_box(sprite::spr_reward_pop_up);
    chime.start(1);
  }

  // A press sets the yes button's offset to -0.2, and steps of 0.05 bring it back to 0 in about
  // four. The yes timer runs for five, so the button has sprung back before the pop-up goes.
  void on_step() override {
    scale.advance();
    scales = std::min(0.0, scales + 0.05);
  }

  void on_press(vec2 at) override {
    audio().play(sound::wv_click);
    // The click sounds for a press anywhere on the pop-up, but only one on the yes button goes
    // further.
    if (!rect::around(position + yes_place, {124, 60}).contains(at)) return;
    scales = -0.2;
    yes.start(5);
  }

  void on_yes() {
    // A yes that comes due while the pop-up is still growing is dropped, and the player has to
    // press again.
    if (!scale.done()) return;
    // Coins need no further step, so the pop-up alone goes and the list stays open. A ticket or
    // hair closes the panel as well: the modal flag is cleared, the panel hidden and its close
    // button removed by hand, since that button's own act() is not run here.
    if (reward != tier_reward::coins) {
      game_state& now = state();
      now.ui_create_can = modal::none;
      now.achivement_y = true;
      remove_all<ach_exit_button>();
      const item_kind tab = reward == tier_reward::pet_ticket ? item_kind::pet : item_kind::hair;
      if (tab == item_kind::hair) now.select_shop_tab(item_kind::hair);
      screens().lead_to_shop(tab);
    }
    remove();
  }

  void on_draw(draw_list& out) override {
    // Offsets are multiplied by the same size as the pictures, so the whole pop-up grows out of
    // its centre instead of its parts growing in place.
    const double size = scale.value;
    dim(out, 0.45 * size);
    out.draw(sprite::spr_reward_pop_up, position, {.scale = size});
    out.draw(sprite::spr_reward_text, position + vec2{0, -220} * size,
             {.frame = lettered_frame(tongue()), .scale = size, .alpha = size});
    const vec2 prize = position + vec2{0, -50} * size;
    const vec2 caption = position + vec2{0, 55} * size;
    out.draw(sprite::spr_ach_get_ui_1, caption, {.scale = size});
    const text_style caption_style{.alignment = align::centre, .scale = 0.85 * size, .max_width = 330};
    const vec2 caption_top = caption + vec2{0, -17} * size;
    switch (reward) {
      case tier_reward::coins:
        out.draw(sprite::spr_ach_moneys, prize, {.scale = size});
        out.write(Korean_font, std::to_string(money), caption_top, caption_style);
        break;
      case tier_reward::pet_ticket:
        out.draw(sprite::spr_ach_pets, prize, {.scale = size});
        out.write(text_font(tongue()), pet_ticket_caption[tongue()], caption_top, caption_style);
        break;
      case tier_reward::tutorial_hair:
        out.draw(sprite::spr_ach_hairs, prize, {.scale = size});
        draw_portrait(out, item_kind::hair, tutorial_hair, prize, {.size = vec2{130, 130} * size});
        out.write(text_font(tongue()), hair_caption[tongue()], caption_top, caption_style);
        break;
    }
    out.draw(sprite::spr_yes_button, position + yes_place * size, {.scale = size + scales});
  }

  static constexpr phrase pet_ticket_caption{"Pet ticket x1", "ペットチケット x1", "펫 티켓 x1"};
  static constexpr phrase hair_caption{"New hair unlocked", "新しいヘア解放", "새 헤어 해제"};

  tier_reward reward;
  // Shown only for a coin prize; the other prizes have captions of their own.
  coins money;
  ramp scale{.rate = 0.15};
  double scales = 0;  ///< The yes button's press.
  timer chime{*this, [this] { audio().play(sound::wv_clear); }};
  timer yes{*this, &ach_reward_ui::on_yes};
};

// The body stands below ach_reward_ui because that class is only declared ahead of the button.
// While the pop-up is up, the button under it takes no touch.
bool ach_exit_button::accepts_touch() const { return panel_shown(state()) && !any<ach_reward_ui>(); }

/// One achievement row: its tier, its state and its text, kept in "ach".
class achievement final : public object {
public:
  // These strings name the row's entries among the saves: row 3 uses "achst3", "achok3" and
  // "achivechat3". Spelt otherwise, they would no longer find what players have already saved.
  explicit achievement(int row)
      : ach_image(row),
        step_key("achst" + std::to_string(row)),
        state_key("achok" + std::to_string(row)),
        text_key("achivechat" + std::to_string(row)) {}

  /// Claims only while it is claimable, one step later.
  void claim_soon() { claim.start(1); }
  // The caller must set _quest_plus to 0 first, because on_load_check() adds this row to it again
  // if a prize is waiting.
  void recount() { load_check.start(2); }

  bool claimable() const { return ach_ok == 0; }

  /// The get button's press.
  double press = 1;

  // The get button's box, 130 by 132, measured from the row's place without the slide. That is
  // enough because a claim is refused until the slide has ended.
  rect get_area() const { return {position.x + 710, position.y - 35, position.x + 840, position.y + 97}; }

private:
  // The numbers are saved and also pick the get button's frame, so changing their order would
  // alter the meaning of existing saves and the picture.
  enum : int { claimable_state = 0, running = 1, finished = 2 };

  setting_key key(const std::string& name, std::string_view section) const { return {"ach", section, name}; }

  // Null once ach_st has stepped past the row's last tier, so a caller must be ready for a row
  // with nothing left to win.
  const tier* current() const {
    const auto tiers = tiers_of(ach_image);
    return ach_st >= 0 && ach_st < std::ssize(tiers) ? &tiers[static_cast<std::size_t>(ach_st)] : nullptr;
  }

  void on_create() override {
    depth = row_depth;
    load_check.start(1);
  }

  // Loads the row and then works out whether a prize is waiting. The claimable state found here is
  // not written back; it is found anew from the game state at each check. A finished row skips the
  // test, so its last tier cannot be won again.
  void on_load_check() {
    ach_st = saves().integer(key(step_key, "ach"), ach_st, 0, 10);
    ach_ok = saves().integer(key(state_key, "ach"), ach_ok, 0, 2);
    if (ach_ok != finished) {
      if (const tier* now = current(); now && now->reached(state())) {
        ach_ok = claimable_state;
        // Counts the rows with a prize waiting. pay() takes one off, and the check after a claim
        // adds it again if the next tier is already reached.
        ++state()._quest_plus;
      }
    }
    // A row's text is written only by a claim, so one that has never paid shows its first tier's
    // text.
    ach_chat = saves()
                   .text(key(text_key, "achivement"))
                   .value_or(std::string(tiers_of(ach_image)[0].text[tongue()]));
  }

  // The writes come after pay() and before the check, which reads the same keys back. In a row of
  // three tiers, claiming the first stores step 1 and the running state; a check that ran before
  // the writes would load step 0 and offer the same prize again.
  void on_claim() {
    if (ach_ok == claimable_state) pay();
    saves().write(key(step_key, "ach"), ach_st);
    saves().write(key(state_key, "ach"), ach_ok);
    saves().write_text(key(text_key, "achivement"), ach_chat);
    load_check.start(1);
    save(saved::moneys);
  }

  // Needs a tier from current(), which holds once on_load_check() has made the row claimable.
  // Coins are only added to the state here, up to the cap, and on_claim() saves them; a pet ticket
  // is saved at once.
  void pay() {
    const tier& won = *current();
    game_state& now = state();
    ach_ok = finished;
    switch (won.reward) {
      case tier_reward::coins: now.moneys = std::min(now.moneys + won.coins, saved::most_coins); break;
      case tier_reward::pet_ticket: save(saved::pet_tickets, now.pet_ticket_exists + 1); break;
      case tier_reward::tutorial_hair: unlock_tutorial_hair(*this); break;
    }
    create<ach_reward_ui>(scene_centre, won.reward, won.coins);
    --now._quest_plus;
    // Must come before ach_st moves on, or the next tier would be reported instead of the one just
    // paid.
    create<quest_1>({}, tier_number(ach_image, ach_st));

    const auto tiers = tiers_of(ach_image);
    // With three tiers, a claim at step 1 goes to step 2 and runs again. A claim at step 2 has no
    // tier after it, so ach_ok keeps the finished value set above.
    if (ach_st + 1 < std::ssize(tiers)) {
      ach_chat = tiers[static_cast<std::size_t>(ach_st + 1)].text[tongue()];
      ach_ok = running;
      ++ach_st;
    } else if (tiers.size() > 1 && ach_image != achievement_rows - 1) {
      // The score, quarter and set rows step past their last tier; the others stay on it.
      ++ach_st;
    }
    save(saved::tiers_claimed, std::min(now._achivement_clear + 1, claimed_all));
  }

  // A button pressed down to 0.8 grows back by 0.02 a step, in about ten steps, even if the finger
  // slides off and no release on the button resets it.
  void on_step() override { press = std::min(1.0, press + 0.02); }

  void on_draw(draw_list& out) override {
    const game_state& now = state();
    if (!panel_shown(now) || position.y < -100 || position.y > scene_size.y) return;
    depth = position.y < 60 ? 200 : row_depth;
    const vec2 at = position + slide(now);
    out.clipped(list_view, [&] { draw_row(out, at); });
  }

  void draw_row(draw_list& out, vec2 at) const {
    // Indexed by row, so a new row needs an entry here. Rows 1 and 2 share a picture, as do rows 3
    // and 4.
    constexpr std::array icon_frames{0, 1, 1, 3, 3, 2, 4};
    out.draw(sprite::spr_achievement_button, at + vec2{-15, 25});
    out.draw(sprite::spr_achievement_icon, at + vec2{0, -30},
             {.frame = icon_frames[static_cast<std::size_t>(ach_image)]});

    const vec2 get_centre = at + vec2{774, 34};
    if (claimable() && below(press, 1)) {
      // The sprite is placed by its corner, so the corner moves in as the picture shrinks and the
      // centre stays put. At press 1 the offset gives the resting place, 774 - 74 = 700 and 34 -
      // 64 = -30; at 0.8 it is 59.2 and 51.2 from the centre.
      out.draw(sprite::spr_get_button, get_centre - vec2{74, 64} * press, {.scale = press});
    } else {
      out.draw(sprite::spr_get_button, at + vec2{700, -30}, {.frame = ach_ok});
    }
    if (claimable()) {
      out.draw(sprite::spr_get_button_font, get_centre, {.frame = lettered_frame(tongue()), .scale = press});
    }

    const font& face = text_font(tongue());
    if (position.y > 140) {
      out.write(face, ach_chat, at + vec2{180, 10}, {.scale = 0.8, .max_width = 480});
    }
    draw_reward(out, at);
    const tier* now = current();
    if (position.y >= 120 && now && now->reward == tier_reward::coins) {
      out.write(face, std::to_string(now->coins), at + vec2{635, 35},
                {.alignment = align::centre, .scale = 0.75, .outline = colours::ink});
    }
  }

  void draw_reward(draw_list& out, vec2 at) const {
    const int done = ach_ok == finished ? 1 : 0;
    const tier* now = current();
    // A row past its last tier has no current one and keeps showing the last tier's prize. The
    // coin sum in draw_row() is left out then.
    const tier_reward kind = now ? now->reward : tiers_of(ach_image).back().reward;
    switch (kind) {
      case tier_reward::coins: out.draw(sprite::spr_money_percent, at + vec2{634, 2}, {.frame = done}); break;
      case tier_reward::pet_ticket: out.draw(sprite::spr_ach_pet_get, at + vec2{590, -30}); break;
      case tier_reward::tutorial_hair:
        out.draw(sprite::spr_ach_hair_get, at + vec2{590, -15}, {.frame = done});
        draw_portrait(out, item_kind::hair, tutorial_hair, at + vec2{638, 31},
                      {.size = {80, 80}, .owned = done == 0});
        break;
    }
  }

  int ach_image;  ///< The row, 0 to 6.
  int ach_st = 0;
  int ach_ok = running;
  std::string ach_chat;
  std::string step_key;
  std::string state_key;
  std::string text_key;
  timer load_check{*this, &achievement::on_load_check};
  timer claim{*this, &achievement::on_claim};
};

/// The frame that covers the list's top edge, with the panel's title.
class achievement_ui_1 final : public object {
  void on_create() override { depth = frame_depth; }
  void on_draw(draw_list& out) override {
    if (!panel_shown(state())) return;
    out.draw(sprite::spr_achievement_ui_1, position + slide(state()), {.frame = lettered_frame(tongue())});
  }
};

/// Shows how far down the list is.
class ach_scroll_bar final : public object {
  void on_create() override { depth = frame_depth; }

  // The bar moves against the list and 1.52 times less: the list's whole travel of 462.5 moves it
  // about 304. With the list at 210 it stands at 185, and with the list at 58, at 152 / 1.52 + 185
  // = 285.
  void on_step() override { position.y = (210 - state().scroll_ach_bar) / 1.52 + 185; }

  void on_draw(draw_list& out) override {
    if (!panel_shown(state())) return;
    out.draw(sprite::spr_ach_scroll_bar, position + slide(state()) + vec2{0, 22});
  }
};

/// The achievements overlay: a list of the seven rows that the finger drags and flings.
class achievement_ui final : public object {
  void on_create() override {
    depth = body_depth;
    position = panel_place;
    create<achievement_ui_1>(frame_place);
    // Only one close button may exist, and open_achievements() makes a new one after a closing has
    // removed it.
    if (!any<ach_exit_button>()) create<ach_exit_button>(exit_place);
    create<ach_scroll_bar>(vec2{panel_place.x + 460, 176});
    game_state& now = state();
    now.scroll_ach_bar = 0;
    now._scroll_ach_xx = 0;
    for (int i = 0; i < achievement_rows; ++i) rows[i] = create<achievement>(row_place(i), i);
  }

  vec2 row_place(int i) const { return {row_x, list_y + row_gap * i}; }

  double clamped(double y) const { return std::clamp(y, list_top - list_travel, list_top); }

  void on_step() override {
    game_state& now = state();
    now._scroll_ach_xx = slid_in(now._scroll_ach_xx);
    // The scroll bar is a separate object and learns the list's place only through this shared
    // value.
    now.scroll_ach_bar = list_y;
  }

  void on_end_step() override {
    const game_state& now = state();
    if (!panel_shown(now)) {
      dragging = false;
      return;
    }
    const finger& touch = first_finger();
    // The list moves on by its speed; a dragging finger's place overrides it, and a finger held down
    // without dragging stops it.
    list_y += speed;
    // Taken before the drag moves the list, so that on release list_y - last_y is what the finger
    // moved it in its last step. A drag from 200 to 180 leaves -20, and the fling starts from -18
    // before friction.
    if (touch.down) last_y = list_y;
    // The claim pop-up's yes must not drag the list under it.
    if (touch.pressed && !any<ach_reward_ui>()) {
      dragging = true;
      grab_y = touch.position.y;
      grab_list = list_y;
    }
    if (dragging && touch.down) {
      // Measured from the press and not from the step before, so the list stays under the finger:
      // with the grab at y 300 and the finger now at 260, the list stands 40 above where it was
      // grabbed.
      list_y = clamped(grab_list + touch.position.y - grab_y);
      speed = approach(speed, 0, list_friction);
    } else {
      // Let go, the list flings on from the next step, by a share of what it moved in the last one.
      dragging = false;
      // Clamped before the speed is taken from it, so a list that has come to rest at either end
      // has moved by 0 and its fling dies there.
      list_y = clamped(list_y);
      speed = approach((list_y - last_y) * fling_share, 0, list_friction);
      last_y = list_y;
    }
    // Rows are placed before taps are read, so a tap is tested against where the rows are now and
    // not where they were a step ago.
    place_rows();
    take_taps(touch);
  }

  void place_rows() {
    for (int i = 0; i < achievement_rows; ++i) {
      // A handle to a row that is gone gives null, and the row is passed over.
      if (achievement* row = rows[i].get()) row->position = row_place(i);
    }
  }

  void take_taps(const finger& touch) {
    game_state& now = state();
    if (any<ach_reward_ui>()) return;
    for (const auto& each : rows) {
      achievement* row = each.get();
      // A row this far up lies under the frame, where its button must not be pressed.
      if (row == nullptr || row->position.y <= 94) continue;
      if (!list_area.contains(touch.position) || !row->get_area().contains(touch.position)) continue;
      if (touch.down) row->press = 0.8;
      if (!touch.released || now._scroll_ach_xx != 0) continue;
      row->press = 1;
      // The speed was set just before in the same step, so it tells a tap from a fling: a list
      // moved by 10 in its last step has a speed near 9 and claims nothing. The click sounds for a
      // row with no prize too.
      if (now.mouse_check < 2 && std::abs(speed) < 2) {
        if (row->claimable()) row->claim_soon();
        audio().play(sound::wv_click);
        now.mouse_check = 0;
      }
    }
  }

  void on_draw(draw_list& out) override {
    const game_state& now = state();
    if (!panel_shown(now)) return;
    const vec2 at = position + slide(now);
    out.draw(sprite::spr_achievement_ui, at);
    out.draw(sprite::spr_scroll_ui, at + vec2{460, -17});
    const vec2 card = at + vec2{-542, -100};
    out.draw(sprite::spr_achievement_menu, card);
    out.write(Korean_font, std::to_string(now._achivement_clear) + "/" + std::to_string(claimed_all),
              card + vec2{0, -36}, {.alignment = align::centre, .scale = 0.8});
  }

  std::array<handle<achievement>, achievement_rows> rows{};
  double list_y = list_top;  ///< Row 0's y.
  double speed = 0;          ///< What the list moves in the next step.
  double last_y = list_top;  ///< Row 0's y before the finger last moved it, or at the last step's end.
  bool dragging = false;
  double grab_y = 0;     ///< The finger's y at the press.
  double grab_list = 0;  ///< Row 0's y at the press.
};

}  // namespace

void place_achievements(game_ref game) {
  if (!game.any<achievement_ui>()) game.create<achievement_ui>();
}

// The list and its rows outlive a closing, so usually only the close button has to be made anew.
// The panel flag is set as well, since the close button acts only while panel_open() holds.
void open_achievements(game_ref game) {
  game_state& now = game.state();
  now.achivement_y = false;
  now._scroll_ach_xx = slide_in_start;
  if (!game.any<achievement_ui>())
    game.create<achievement_ui>();
  else if (!game.any<ach_exit_button>())
    game.create<ach_exit_button>(exit_place);
  now.ui_create_can = modal::panel;
}

void recount_achievements(game_ref game) {
  if (!game.any<achievement>()) return;
  // Set to 0 before the rows count themselves again, or a prize still waiting would be counted
  // twice. With no rows the count is left alone, as nothing would build it up again.
  game.state()._quest_plus = 0;
  for (achievement& row : game.all<achievement>()) row.recount();
}

}  // namespace hooplane
