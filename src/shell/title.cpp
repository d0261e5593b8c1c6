/*
 * Runs the title and the wallet. The start button stays invisible for two steps, then appears with
 * a flash; releasing it removes the title and the button, and that removal changes the scene. The
 * wallet is created along with the title but is persistent, and it draws nothing while a
 * `start_parent` exists, which the start button is.
 */
#include <string>

#include "arena/arena.h"
#include "arena/effects.h"
#include "common/fonts.h"
#include "common/overlay.h"
#include "common/texts.h"
#include "shell/screens.h"

namespace hooplane {
namespace {

constexpr vec2 title_place{640, 260};
constexpr vec2 start_place{640, 600};
constexpr vec2 start_flash{610, 260};

/// The game's name in a language.
sprite title_of(language tongue) {
  switch (tongue) {
    case language::japanese: return sprite::spr_title_ja;
    case language::korean: return sprite::spr_title;
    case language::english: break;
  }
  // English ends here, and so would a language added without a case of its own.
  return sprite::spr_title_en;
}

/// The game's name in the device's language, breathing in and out.
class title_button final : public object {
  static constexpr double pulse = 0.003;
  static constexpr double largest = 1.15;

  // One less than the start button's depth, which keeps the title above the dark layer that button
  // draws.
  void on_create() override { depth = layer::menu - 2; }

  void on_step() override {
    // The way from 1 to 1.15 takes 0.15 / 0.003 = 50 steps, so a full breath lasts about 100.
    scale += growing ? pulse : -pulse;
    if (growing && at_least(scale, largest)) growing = false;
    if (!growing && at_most(scale, 1)) growing = true;
  }

  void on_draw(draw_list& out) override {
    out.draw(title_of(tongue()), position, {.scale = scale});
    hold_menu_art(out, state());
  }

  double scale = 1;
  bool growing = true;
};

/// Dims the scene under the title; releasing it enters the last menu.
class start_button final : public object, public start_parent {
  static constexpr double held_size = 0.85;
  static constexpr double regrowth = 0.02;

  void on_create() override {
    depth = layer::menu - 1;
    take_hit_box(sprite::spr_start_button);
    visible = false;
    state().best_scores = 0;
    state().best_hell_scores = 0;
    state().fast_ui = false;
    appear.start(2);
  }

  void show() {
    visible = true;
    bomb_flash(*this, start_flash);
  }

  void on_press(vec2 /*at*/) override {
    outside().second_videos.connect();
    audio().play(sound::wv_click);
  }

  void on_hold(vec2 /*at*/) override { scale_2 = held_size; }

  void on_release(vec2 /*at*/) override {
    remove_all<title_button>();
    remove();
  }

  // The scene change hangs on the removal, not on the release, so removing the button for another
  // reason would enter the menu as well.
  void on_remove() override { go_to(menu_scene(state().hell_start)); }

  void on_step() override {
    // From 0.85, seven steps reach 0.99 and the eighth 1.01, where the scale stays because the
    // test no longer holds.
    if (below(scale_2, 1)) scale_2 += regrowth;
  }

  void on_draw(draw_list& out) override {
    dim(out, 0.5);
    out.draw(sprite::spr_start_button, position, {.frame = lettering_frame(tongue()), .scale = scale_2});
  }

  double scale_2 = 1;
  timer appear{*this, &start_button::show};
};

/// The wallet, over every menu.
class money_sys final : public object {
  static constexpr vec2 place{25, 125};
  static constexpr vec2 amount_place{340, 125};

  void on_create() override {
    persistent = true;
    depth = layer::displays;
    position = place;
  }

  void on_draw(draw_list& out) override {
    const game_state& now = state();
    if (any<start_parent>() || !now.start_ok || now.tutorial_start_ok) return;
    out.draw(sprite::spr_money_counter, position);
    // Right alignment fixes the last digit at x 340, so a longer amount grows to the left, towards
    // the counter's picture.
    out.write(font_money, std::to_string(now.moneys), amount_place, {.alignment = align::right});
  }
};

}  // namespace

// The logo calls this from its own drawing, so the list has to follow what the title scene draws.
void hold_title(draw_list& out, game_ref game) {
  hold_scenery(out, game.state());
  // Goes through the same choice as `title_button`, so that the picture held is the one drawn
  // later.
  out.hold(title_of(game.tongue()));
  out.hold(sprite::spr_start_button);
  hold_court_art(out, game.state());
}

void place_title(game_ref game) {
  game.create<title_button>(title_place);
  game.create<start_button>(start_place);
}

void create_coin_counter(game_ref game) { game.create<money_sys>(); }

}  // namespace hooplane
