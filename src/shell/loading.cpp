#include <array>

#include "arena/effects.h"
#include "common/dressing.h"
#include "common/fonts.h"
#include "common/overlay.h"
#include "match/match.h"
#include "shell/screens.h"

namespace hooplane {
namespace {

/// The player's own avatar, dressed as worn and caught in one of its poses.
class loading_chr final : public object {
  void on_create() override {
    depth = layer::loading - 1;
    dress(avatar, worn_outfit(state()));
    avatar.play(decor().pick(show_poses));
  }

  void on_step() override { avatar.advance(); }

  void on_draw(draw_list& out) override { avatar.draw(out, position); }

  skeleton avatar{rig::avatar};
};

/// Covers the start of play until a video could be shown, or until it has waited long enough.
class loading_ui final : public object, public modal_panel {
  static constexpr int first_check = 120;
  static constexpr int next_check = 10;
  static constexpr int longest_wait = 150;
  static constexpr vec2 spinner_place{scene_size.x - 150, scene_size.y - 100};

  void on_create() override {
    depth = layer::loading;
    state().ui_create_can = modal::panel;
    avatar = create<loading_chr>({1040, 510});
    check.start(first_check);
  }

  void ask() {
    waited += check_interval;
    if (outside().videos.ready() || waited >= longest_wait) return remove();
    check_interval = next_check;
    check.start(next_check);
  }

  void on_remove() override {
    if (auto* figure = avatar.get()) figure->remove();
    if (state().in_run()) settle_modal_flag(*this);
    clear_lane(*this);
    bomb_flash(*this, {640, 260});
  }

  void on_draw(draw_list& out) override {
    dim(out, 1);
    out.write(f_stage, "Now loading ...", {640, 440}, {.alignment = align::centre});
    out.draw(sprite::spr_loading, spinner_place, {.angle = rot});
    rot = at_least(rot, 360) ? 0 : rot + 10;
  }

  double rot = 0;  ///< The spinner's angle.
  int waited = 0;
  int check_interval = first_check;
  handle<loading_chr> avatar;
  timer check{*this, &loading_ui::ask};
};

}  // namespace

void place_loading_screen(game_ref game) { game.create<loading_ui>(); }

}  // namespace hooplane
