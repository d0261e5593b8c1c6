/*
 * Builds the quit dialog from three buttons over the shared panel backdrop: one opens a store
 * page, one ends the application and one cancels. All three belong to the ui_parent family, so
 * close_panels clears them and the backdrop in one call. The middle button also draws the dialog's
 * picture, and its existence is what tells the rest of the program that the dialog is open.
 */
#include "arena/effects.h"
#include "common/overlay.h"
#include "common/texts.h"
#include "match/match.h"
#include "shell/menu_parts.h"
#include "shell/screens.h"

namespace hooplane {
namespace {

constexpr double dialog_row = scene_centre.y + 295;

/// Opens the promoted game's store page.
class exit_game_view_ui final : public object, public ui_parent {
  void on_create() override {
    depth = layer::dialogs - 1;
    take_hit_box(sprite::spr_exit_game_view);
  }

  void on_step() override { scale = std::min(scale + 0.05, 1.0); }

  void on_press(vec2 /*at*/) override {
    audio().play(sound::wv_click);
    // The click sounds on every press, but the store opens only at full size. After a press the
    // scale needs six steps of 0.05 from 0.7 to 1, so quick repeated taps open one page.
    if (below(scale, 1)) return;
    scale = 0.7;
    outside().store.open(tongue() == language::korean ? store_page::quit_tile_korean : store_page::quit_tile);
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_exit_game_view, position, {.frame = language_frame(tongue()), .scale = scale});
  }

  double scale = 1;
};

/// Ends the application, and draws the dialog behind its buttons.
class quit_yes_button final : public object, public ui_parent {
  void on_create() override {
    // One deeper than the other two buttons, so that the dimming and pictures drawn here lie
    // beneath them.
    depth = layer::dialogs;
    take_hit_box(sprite::spr_exit_game_end);
  }

  void on_step() override {
    scale = std::min(scale + 0.15, 1.0);
    // Gains 0.05 a step and is cut to a whole number for drawing, so a frame lasts about twenty
    // steps.
    image = at_least(image, 2) ? 0 : image + 0.05;
    position.x = scene_centre.x;
  }

  void on_press(vec2 /*at*/) override {
    audio().play(sound::wv_click);
    scale = 0.7;
    ending.start(5);
  }

  void end_application() {
    audio().stop_all();
    quit();
  }

  void on_draw(draw_list& out) override {
    dim(out, 0.9);
    out.draw(sprite::spr_exit_game_option_view_ui_1, {32, 310}, {.frame = static_cast<int>(image)});
    out.draw(sprite::spr_exit_game_oprion_view_ui, {1040, 300});
    out.draw(sprite::spr_vorin_title, {610, 345}, {.scale = 0.4});
    out.draw(sprite::spr_exit_game_end, position, {.frame = language_frame(tongue()), .scale = scale});
  }

  double scale = 1;
  double image = 0;  ///< The banner's frame, as it beats its wings.
  timer ending{*this, &quit_yes_button::end_application};
};

/// Closes the dialog on its release; the modal flag falls two steps after.
class exit_ui_button final : public object, public ui_parent {
  void on_create() override {
    depth = layer::dialogs - 1;
    take_hit_box(sprite::spr_exit_game_cancel);
  }

  void on_step() override { scale_2 = std::min(scale_2 + 0.02, 1.0); }

  void on_press(vec2 /*at*/) override {
    scale_2 = 0.7;
    audio().play(sound::wv_click);
    return_avatar_to_idle(*this, 2);
  }

  void on_release(vec2 /*at*/) override { close_panels(*this); }

  // Bound to removal and not to the release, so the flag and the flash are also seen to when
  // something else closes the panels.
  void on_remove() override {
    close_modal_after(*this, 2);
    plain_bomb_flash(*this, scene_centre);
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_exit_game_cancel, position, {.frame = language_frame(tongue()), .scale = scale_2});
  }

  double scale_2 = 1;
};

}  // namespace

void open_quit_dialog(game_ref game) {
  // Refuses while any start_parent object exists, while another panel or notice is open, or when
  // the dialog is already up, so repeated calls cannot stack dialogs.
  if (game.any<start_parent>() || !game.state().nothing_open() || quit_dialog_open(game)) return;
  // Once quit_yes_button exists, this backdrop draws only its dimming and leaves out the panel
  // picture.
  open_panel_backdrop(game);
  game.create<exit_game_view_ui>({scene_centre.x - 450, dialog_row});
  game.create<exit_ui_button>({scene_centre.x + 450, dialog_row});
  game.create<quit_yes_button>({scene_centre.x, dialog_row});
  game.state().ui_create_can = modal::panel;
}

bool quit_dialog_open(game_ref game) { return game.any<quit_yes_button>(); }

}  // namespace hooplane
