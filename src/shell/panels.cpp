#include "arena/effects.h"
#include "common/button.h"
#include "common/gains.h"
#include "common/overlay.h"
#include "common/texts.h"
#include "match/match.h"
#include "results/results.h"
#include "shell/menu_parts.h"
#include "shell/screens.h"

namespace hooplane {

namespace {

constexpr vec2 pause_place{1205, 75};
constexpr vec2 close_place{890, 110};

/// The dim and the panel behind the option panel, the pause panel and the quit dialog.
class ui_screen final : public object, public modal_panel {
  void on_create() override {
    depth = layer::panels;
    state().ui_create_can = modal::panel;
  }

  void on_step() override { position = scene_centre; }

  void on_draw(draw_list& out) override;
};

/// A round button of the panels, which finds its own place for the menus or for a run.
class panel_button : public button, public ui_parent {
protected:
  panel_button(sprite face, vec2 in_menu, vec2 in_run, int delay)
      : button(face, layer::panels - 1, {.delay = delay}), in_menu_(in_menu), in_run_(in_run) {}

  void on_create() override { take_place(); }

  void on_step() override {
    button::on_step();
    take_place();
  }

  void take_place() { position = state().start_ok ? in_menu_ : in_run_; }

private:
  vec2 in_menu_;
  vec2 in_run_;
};

/// Turns the sound effects or the music on or off, and keeps the choice.
class switch_button : public panel_button {
protected:
  switch_button(sprite face, vec2 in_menu, vec2 in_run, const saved_field<audio_switch>& setting,
                void (*apply)(game_ref))
      : panel_button(face, in_menu, in_run, 2), setting_(setting), apply_(apply) {}

  void act() override {
    audio_switch& now = state().*setting_.field;
    now = now == audio_switch::on ? audio_switch::off : audio_switch::on;
    save(setting_);
    apply_(*this);
  }

  int frame() const override { return state().*setting_.field == audio_switch::off ? 1 : 0; }

private:
  const saved_field<audio_switch>& setting_;
  void (*apply_)(game_ref);
};

class music_button final : public switch_button {
public:
  music_button()
      : switch_button(sprite::spr_music_button, {540, 390}, {540, 310}, saved::music_gain,
                      apply_music_gains) {}

private:
  void on_draw(draw_list& out) override {
    switch_button::on_draw(out);
    if (state().start_ok) out.draw(sprite::spr_option_ui, {640, 135}, {.frame = lettering_frame(tongue())});
  }
};

class sound_button final : public switch_button {
public:
  sound_button()
      : switch_button(sprite::spr_sound_button, {740, 390}, {740, 310}, saved::sound_gain,
                      apply_effect_gains) {}
};

class home_button final : public panel_button {
public:
  home_button() : panel_button(sprite::spr_home_button, {540, 485}, {540, 485}, 3) {}

private:
  void act() override {
    remove_all<ui_parent>();
    show_interstitial(*this);
    leave_run_for_menu(*this);
  }
};

class restart_button final : public panel_button {
public:
  restart_button() : panel_button(sprite::spr_restart_button, {740, 485}, {740, 485}, 3) {}

private:
  void act() override {
    remove_all<ui_parent>();
    restart_run(*this);
  }
};

/// Closes a panel on its release; the modal flag falls two steps after it has gone.
class exit_button final : public button, public ui_parent {
public:
  exit_button()
      : button(sprite::spr_close, layer::panels - 2, {.regrow = 0.02, .acts_on = trigger::release}) {}

private:
  void on_press(vec2 at) override {
    button::on_press(at);
    return_avatar_to_idle(*this, 2);
  }

  void act() override { close_panels(*this); }

  void on_remove() override {
    close_modal_after(*this, 2);
    plain_bomb_flash(*this, scene_centre);
  }
};

/// Pauses a run; hidden in the tutorial.
class pause_button final : public button {
public:
  pause_button() : button(sprite::spr_pause_button, layer::panels + 10, {}) {}

  /// Opens the panel as a press would, without the press itself, for a player who has looked away.
  void pause_in_absence() {
    if (state().nothing_open() && !state().tutorial_start_ok) open_panel();
    return_avatar_to_idle(*this, 1);
  }

private:
  void on_create() override { state().ui_create_can = modal::none; }

  void on_press(vec2 /*at*/) override {
    const game_state& now = state();
    if (now.nothing_open()) {
      click();
      squash();
      if (!now.tutorial_start_ok) open_panel();
    }
    return_avatar_to_idle(*this, 1);
  }

  void open_panel() {
    create<ui_screen>(position);
    create<music_button>(position);
    create<sound_button>(position);
    create<home_button>(position);
    create<restart_button>(position);
    create<exit_button>(close_place);
    state().ui_create_can = modal::panel;
  }

  void act() override {}

  void on_draw(draw_list& out) override {
    if (!state().tutorial_start_ok) button::on_draw(out);
  }
};

void ui_screen::on_draw(draw_list& out) {
  out.draw(sprite::spr_pop_zero, {}, {.alpha = 0.5});
  // The quit dialog covers the screen with a picture of its own.
  if (quit_dialog_open(*this)) return;
  out.draw(sprite::spr_ui_screen_panel, position);
  if (state().in_run()) {
    out.draw(sprite::spr_pause_font, position + vec2{0, -220}, {.frame = lettering_frame(tongue())});
  }
}

}  // namespace

void open_option_panel(game_ref game) {
  game.create<ui_screen>(scene_centre);
  game.create<music_button>();
  game.create<sound_button>();
  game.create<exit_button>(close_place);
  game.state().ui_create_can = modal::panel;
}

void place_pause_button(game_ref game) { game.create<pause_button>(pause_place); }

void pause_run(game_ref game) {
  if (auto* pause = game.first<pause_button>()) pause->pause_in_absence();
}

void open_panel_backdrop(game_ref game) { game.create<ui_screen>(scene_centre); }

void close_panels(game_ref game) { game.remove_all<ui_parent, ui_screen>(); }

}  // namespace hooplane
