#include "arena/arena.h"
#include "arena/effects.h"
#include "common/button.h"
#include "common/fonts.h"
#include "common/overlay.h"
#include "common/stages.h"
#include "common/texts.h"
#include "results/results.h"
#include "shell/menu_parts.h"
#include "shell/screens.h"
#include "shop/shop.h"

namespace hooplane {
namespace {

/// Where the play and shop buttons wait while the shop covers the menu.
constexpr double out_of_sight = -1000;
constexpr double main_row = 641;

bool tutorial_done(game_ref game) { return !game.state().turotial_exists; }

/// The buttons act only while nothing is open and the menu stays: a scene change asked for earlier in
/// the step would drop what they open and leave its flags standing in the next scene.
bool free_to_act(game_ref game) { return game.state().nothing_open() && !game.leaving_room(); }
bool title_up(game_ref game) { return game.any<start_parent>(); }
/// The play, shop, option and hell buttons give way to a panel, also while a notice stands over it.
bool panel_covers(game_ref game) { return game.state().panel_open() || panel_standing(game); }
/// Whether a button that leads into the shop may open it now.
bool shop_may_open(game_ref game) {
  return tutorial_done(game) && free_to_act(game) && !game.state().ui_shop_can;
}

/// The shop's art starts decoding as soon as a button is about to open the shop, a step or two before it
/// opens on it, rather than being held through every visit to the menu. Every way in passes through one of
/// these buttons: their presses, and the prizes that lead to the shop. So does the wardrobe that its cards
/// show, each item on a page of its own, and what decodes on after the shop opens is ready as its lists
/// scroll.
void hold_the_shop_while_opening(game_ref game, bool opening, draw_list& out) {
  if (!opening || !shop_may_open(game)) return;
  out.hold(art_group::shop);
  out.hold(art_group::avatar);
  out.hold(sprite::spr_close);  // The shop's close button lies with the other widgets.
}

class option_button;
class hell_mode_button;
class grap_button;
class novix_button;
class pet_av_button;

/// Flies in from the right and opens mode select. Its second timer leaves for the run.
class play_button final : public button {
public:
  play_button() : button(sprite::spr_play_button, layer::menu, {.squash = 0.85, .click_priority = 1}) {}

  void start_run_soon() { run_start.start(1); }

private:
  static constexpr double rest_x = 808;
  static constexpr double slide = 60;
  static constexpr vec2 flash_place{630, 600};

  void on_create() override {
    scale.value = 0;
    intro.start(40);
    settle.start(1);
  }

  void on_press(vec2 /*at*/) override {
    squash();
    if (state().nothing_open()) click();
    if (!mode_select_open(*this)) act_after(2);
  }

  void on_press_anywhere(vec2 /*at*/) override;

  void act() override {
    if (free_to_act(*this) && tutorial_done(*this) && !mode_select_open(*this)) open_mode_select(*this);
  }

  void on_step() override {
    if (above(position.x, rest_x)) {
      position.x -= slide;
      scale.rate = 0.07;
    } else {
      if (!effect && !state().shop_ui) {
        effect = true;
        position.x = rest_x;
        bomb_flash(*this, flash_place);
      }
      scale.rate = 0.05;
    }
    scale.advance();
    if (state().fast_ui) position.x = state().shop_ui ? out_of_sight : rest_x;
  }

  int frame() const override { return state().turotial_exists ? 1 : 0; }

  void on_draw(draw_list& out) override {
    if (panel_covers(*this)) return;
    button::on_draw(out);
    out.draw(sprite::spr_play_caption, position, {.frame = lettering_frame(tongue()), .scale = scale.value});
  }

  void open_side_buttons();
  void begin_run() {
    start_run(*this);
    remove();
  }

  bool mouse_button_can = true;  ///< Until a step has passed, a press does not skip the intro.
  bool effect = false;           ///< The flash of its arrival has been made.
  timer intro{*this, &play_button::open_side_buttons};
  timer settle{*this, [this] { mouse_button_can = false; }};
  timer run_start{*this, &play_button::begin_run};
};

/// Flies in from the left, bobbing its sale badge, and opens the shop.
class shop_button final : public button {
public:
  shop_button() : button(sprite::spr_shop_button, layer::menu, {.squash = 0.8, .click_priority = 1}) {}

  void open_soon() { act_after(2); }

private:
  static constexpr double rest_x = 458;
  static constexpr double slide = 60;

  void on_create() override { scale.value = 0; }

  void on_press(vec2 /*at*/) override {
    squash();
    if (state().nothing_open()) click();
    if (shop_may_open(*this)) act_after(1);
  }

  void act() override {
    if (!shop_may_open(*this)) return;
    open_shop(*this, shop_entrance::shop_button);
    // A player who has found the shop needs the promotion no more.
    save(saved::promo_state, promo::shop_opened);
  }

  void on_step() override {
    if (below(position.x, rest_x)) {
      position.x += slide;
      scale.rate = 0.07;
    } else {
      position.x = rest_x;
      scale.rate = 0.05;
    }
    scale.advance();
    if (state().fast_ui) position.x = state().shop_ui ? out_of_sight : rest_x;
    bob_badge();
  }

  /// Eases up and down about 10 pixels below its resting place.
  void bob_badge() {
    constexpr double middle = 10;
    constexpr double ease = 0.1;
    if (at_most(yspeed, 0) && below(new_y, middle)) target_speed_check = 1;
    if (target_speed_check == 1 && below(yspeed, 1)) yspeed += ease;
    if (above(yspeed, 0) && above(new_y, middle)) target_speed_check = -1;
    if (target_speed_check == -1 && above(yspeed, -1)) yspeed -= ease;
    new_y += yspeed;
  }

  int frame() const override { return state().turotial_exists ? 1 : 0; }

  void on_draw(draw_list& out) override {
    if (panel_covers(*this)) return;
    button::on_draw(out);
    out.draw(sprite::spr_shop_caption, position, {.frame = lettering_frame(tongue()), .scale = scale.value});
    out.draw(sprite::spr_inv_sale, position + vec2{58, -115 + new_y}, {.scale = scale.value});
    hold_the_shop_while_opening(*this, acting_soon(), out);
  }

  double new_y = 0;  ///< The sale badge's bob.
  double yspeed = 0;
  int target_speed_check = 1;
};

/// A tab on the left edge that slides out after the one above it.
class side_button : public button {
public:
  bool x_pos = false;  ///< It may slide out.

protected:
  static constexpr double reach = 108;
  static constexpr double slide = 10;

  side_button(sprite face, const button_feel& feel) : button(face, layer::menu, feel) {}

  /// Lets the next button of the chain slide.
  virtual void pass_on() = 0;
  virtual bool announces_itself() const { return true; }

  void on_create() override {
    pos_x = position.x;
    position.x -= reach;
  }

  void on_press(vec2 /*at*/) override {
    if (state().nothing_open()) squash();
    click();
    act_after(delay());
  }

  virtual int delay() const { return 2; }

  void on_step() override {
    if (at_least(position.x, pos_x)) pass_on();
    if (x_pos && below(position.x, pos_x)) {
      if (!check && announces_itself()) audio().play(sound::wv_button_create, 1);
      check = true;
      position.x += slide;
    }
    scale.advance();
    if (state().fast_ui) position.x = state().shop_ui ? pos_x - reach : pos_x;
  }

  double pos_x = 0;    ///< Its resting x.
  bool check = false;  ///< It has begun to slide.
};

/// Opens the achievements, and wears a badge while a tier waits to be claimed.
class rank_button final : public side_button {
public:
  rank_button() : side_button(sprite::spr_rank_button, {}) {}

private:
  void on_create() override {
    side_button::on_create();
    state()._quest_plus = 0;
    state().achivement_y = true;
    build_panel.start(5);
  }

  bool announces_itself() const override { return !state().fast_ui; }
  int delay() const override { return 3; }
  void pass_on() override;

  void act() override {
    if (free_to_act(*this) && tutorial_done(*this)) open_achievements(*this);
  }

  void on_draw(draw_list& out) override {
    side_button::on_draw(out);
    if (!title_up(*this) && state()._quest_plus > 0 && at_least(position.x, 0)) {
      out.draw(sprite::spr_achievement_new, position + vec2{100, -50});
    }
  }

  timer build_panel{*this, [this] { place_achievements(*this); }};
};

/// Asks for the leaderboards at its creation, in the step in which its button asks too, and stands for the
/// request for 10 steps.
class leader_board final : public object {
  void on_create() override {
    outside().games.show_leaderboards();
    expiry.start(10);
  }

  timer expiry{*this, &actor::remove};
};

class grap_button final : public side_button {
public:
  grap_button() : side_button(sprite::spr_grap_button, {.clicks = false}) {}

private:
  void pass_on() override;

  /// A tap that comes in the step of the request, before the card shows, asks nothing more: the game steps no
  /// further until the card closes, and its action would open a second card then. A tap after the card has
  /// closed asks again.
  void on_press(vec2 at) override {
    if (!asked_in_this_step_) return side_button::on_press(at);
    if (state().nothing_open()) squash();
    click();
  }

  void on_begin_step() override { asked_in_this_step_ = false; }

  void act() override {
    if (!free_to_act(*this) || !tutorial_done(*this)) return;
    if (!outside().videos.ready()) return report_network_error(*this);
    create<leader_board>(position);
    outside().games.show_leaderboards();
    asked_in_this_step_ = true;
  }

  bool asked_in_this_step_ = false;
};

/// Goes to the tutorial. While the tutorial is pending it dims the menu and points at itself.
class novix_button final : public side_button {
public:
  novix_button() : side_button(sprite::spr_novix_button, {}) { depth = layer::menu - 5; }

private:
  void pass_on() override;

  void act() override {
    if (!free_to_act(*this)) return;
    go_to(scene::room_tutorial);
    remove();
  }

  void on_draw(draw_list& out) override;
};

class pet_av_button final : public side_button {
public:
  pet_av_button() : side_button(sprite::spr_pet_button, {}) {}

  void open_soon() { act_after(2); }

private:
  void pass_on() override;

  void act() override {
    if (shop_may_open(*this)) open_shop(*this, shop_entrance::pet_button);
  }

  void on_draw(draw_list& out) override {
    side_button::on_draw(out);
    hold_the_shop_while_opening(*this, acting_soon(), out);
  }
};

/// Pops in once the side buttons are out.
class popping_button : public button {
public:
  ramp image{.value = 0, .rate = 0.1};  ///< Its size while it pops in.
  bool image_select = true;             ///< It waits to pop in.
  bool check = false;                   ///< Its sound has been played, or must not be.

  void show_at_once() {
    image.value = 1;
    check = true;
  }

protected:
  popping_button(sprite face, const button_feel& feel) : button(face, layer::menu, feel) {}

  void on_create() override { rest_y = position.y; }

  void on_step() override {
    if (!image_select) {
      if (!check) audio().play(sound::wv_button_create, 1);
      check = true;
      image.advance();
    }
    scale.advance();
    position.y = panel_covers(*this) ? out_of_sight : rest_y;
  }

  double drawn_size() const { return image.done() ? scale.value : image.value; }

  void on_draw(draw_list& out) override {
    if (panel_covers(*this)) return;
    out.draw(face(), position, {.frame = frame(), .scale = drawn_size()});
  }

private:
  double rest_y = 0;
};

class option_button final : public popping_button {
public:
  option_button() : popping_button(sprite::spr_option_button, {.click_priority = 1}) {}

private:
  void on_create() override {
    popping_button::on_create();
    state().ui_create_can = modal::none;
  }

  void on_press(vec2 /*at*/) override {
    if (state().nothing_open()) {
      squash();
      click();
    }
    act_after(3);
  }

  void act() override {
    if (free_to_act(*this)) open_option_panel(*this);
  }

  void on_step() override;
};

/// Switches between the main and the hell menu, or tells what hell mode still needs.
class hell_mode_button final : public popping_button {
public:
  hell_mode_button() : popping_button(sprite::spr_hell_button, {.squash = 0.8, .clicks = false}) {}

private:
  void on_create() override {
    popping_button::on_create();
    hell_lock = !state().hell_unlocked();
  }

  void on_press(vec2 /*at*/) override {
    game_state& now = state();
    if (!free_to_act(*this) || image_select) return;
    squash();
    if (hell_lock) return open_hell_lock(*this);
    now.fast_ui = true;
    now.hell_start = !now.hell_start;
    go_to(menu_scene(now.hell_start));
  }

  void act() override {}

  void on_step() override {
    if (state().fast_ui) {
      image.value = 1;
      image_select = false;
      check = true;
    }
    popping_button::on_step();
  }

  int frame() const override {
    if (room() == scene::room_hell_main) return 2;
    return hell_lock ? 1 : 0;
  }

  void on_draw(draw_list& out) override {
    if (panel_covers(*this)) return;
    popping_button::on_draw(out);
    out.draw(sprite::spr_hell_caption, position, {.frame = lettering_frame(tongue()), .scale = drawn_size()});
  }

  bool hell_lock = true;
};

void option_button::on_step() {
  popping_button::on_step();
  if (image.done()) {
    if (auto* hell = first<hell_mode_button>()) hell->image_select = false;
  }
}

void play_button::on_press_anywhere(vec2 /*at*/) {
  if (mouse_button_can) return;
  skip_menu_intro(*this);
}

void play_button::open_side_buttons() {
  if (auto* next = first<rank_button>()) next->x_pos = true;
}

void rank_button::pass_on() {
  if (auto* next = first<grap_button>()) next->x_pos = true;
}
void grap_button::pass_on() {
  if (auto* next = first<novix_button>()) next->x_pos = true;
}
void novix_button::pass_on() {
  if (auto* next = first<pet_av_button>()) next->x_pos = true;
}
void pet_av_button::pass_on() {
  if (auto* next = first<option_button>()) next->image_select = false;
}

constexpr std::array<text_line, 2> new_player_ja{{
    {"はじめての方はこちらを", {405, -155}},
    {"クリックしてください！", {405, -105}},
}};
// The one-line hints are set smaller, so that they clear the side buttons on their left.
constexpr double one_line_hint_size = 0.78;
constexpr std::array<text_line, 1> new_player_ko{
    {{"플레이가 처음이라면 여기를 클릭해주세요!", {400, -130}, one_line_hint_size}}};
constexpr std::array<text_line, 1> new_player_en{
    {{"Please touch here if you are a new player!", {400, -130}, one_line_hint_size}}};
constexpr message new_player{new_player_en, new_player_ja, new_player_ko};

void novix_button::on_draw(draw_list& out) {
  const bool prompting = state().turotial_exists && !title_up(*this);
  if (prompting) dim(out, 0.6);
  side_button::on_draw(out);
  if (!prompting) return;
  out.draw(sprite::spr_click_target, position + vec2{60, 0}, {.scale = scale.value});
  // The Japanese hint is set larger, on two lines.
  const double size = tongue() == language::japanese ? scale.value + 0.4 : scale.value;
  write_message(out, new_player, tongue(), position, {.scale = size, .outline = colours::ink});
}

/// Says that the network cannot be reached, until a tap.
class network_error final : public object, public modal_notice {
  void on_create() override {
    depth = layer::notices;
    take_hit_box(sprite::spr_network_error);
    state().ui_create_can = modal::notice;
  }

  void on_press(vec2 /*at*/) override {
    audio().play(sound::wv_click);
    remove();
    settle_modal_flag(*this);
  }

  void on_draw(draw_list& out) override;
};

constexpr std::array<text_line, 2> unstable_ja{
    {{"ネットワーク状態が", {60, -42}}, {"不安定です。", {60, 6}}}};
constexpr std::array<text_line, 1> unstable_ko{{{"네트워크가 원활하지 않습니다.", {60, -18}}}};
constexpr std::array<text_line, 1> unstable_en{{{"Network status is unstable.", {60, -18}}}};
constexpr message unstable{unstable_en, unstable_ja, unstable_ko};

void network_error::on_draw(draw_list& out) {
  out.draw(sprite::spr_network_error, position);
  write_message(out, unstable, tongue(), position, {.tint = colours::ink});
}

/// Sums the best stars of every stage when a menu begins.
class global_star_save final : public object {
  void on_create() override { state()._stage_stars = stage_records(saves()).total_stars(); }
};

/// Holds the menu's art from its first picture on. The avatar fades in and the buttons fly in, and what the
/// title held for them is not let go and loaded again while they are not yet drawn.
class menu_art final : public object {
  void on_draw(draw_list& out) override { hold_menu_art(out, state()); }
};

/// The resting places of the side buttons, top to bottom.
constexpr std::array<double, 4> side_rows{250, 360, 470, 580};

}  // namespace

void place_menu(game_ref game) {
  game.create<global_star_save>();
  game.create<menu_art>();
  game.create<play_button>({1580, main_row});
  game.create<shop_button>({-300, main_row});
  game.create<rank_button>({0, side_rows[0]});
  game.create<grap_button>({0, side_rows[1]});
  game.create<novix_button>({0, side_rows[2]});
  game.create<pet_av_button>({0, side_rows[3]});
  game.create<option_button>({1205, 80});
  game.create<hell_mode_button>({1005, 290});
}

void skip_menu_intro(game_ref game) {
  if (auto* option = game.first<option_button>()) option->show_at_once();
  game.state().fast_ui = true;
}

void lead_to_shop(game_ref game, item_kind tab) {
  if (tab == item_kind::pet) {
    if (auto* pets = game.first<pet_av_button>()) pets->open_soon();
    return;
  }
  if (auto* shop = game.first<shop_button>()) shop->open_soon();
  game.state().select_shop_tab(tab);
}

void arm_run_start(game_ref game) {
  if (auto* play = game.first<play_button>()) play->start_run_soon();
}

void report_network_error(game_ref game) {
  if (!game.any<network_error>()) game.create<network_error>(scene_centre);
}

}  // namespace hooplane
