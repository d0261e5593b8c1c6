/*
 * Puts the infinite and stage cards over the menu, leads through the stage page and its confirm
 * pop-up, and prepares the game state for the chosen run. A press here does its work a few steps
 * later, when a timer ends, so the actions behind the timers check again what may have changed in
 * between. The choice travels through the game state: the infinite card or the Yes button writes
 * the mode, arena, stage and health, then arms the play button, which calls `start_run` a step
 * later. Those writes must therefore be complete by then. `ui_create_can` is raised while the
 * cards stand and must be lowered again on every way out.
 */
#include <string>

#include "common/fonts.h"
#include "common/overlay.h"
#include "common/stages.h"
#include "common/texts.h"
#include "match/match.h"
#include "shell/menu_parts.h"
#include "shop/shop.h"

namespace hooplane {
namespace {

/// Mode select: the two cards and the close button.
struct mode_parent : modal_panel {};

/// The stage page with its tiles, arrows and close button, and the pop-up that confirms a stage.
struct stage_mode_parent : modal_panel {};

// Both close buttons use this place, so the one of the stage page stands exactly over the one of
// mode select.
constexpr vec2 close_place{1190, 75};
// The infinite card moves this far to the left and the stage card as far to the right, so they
// come to rest 480 apart.
constexpr double card_spread = 240;

// `turotial_exists` is set while the tutorial is still pending; until it clears, neither the
// infinite card nor Yes starts a run.
bool tutorial_done(game_ref game) { return !game.state().turotial_exists; }

/// Full health as the worn outfit gives it, whatever the displays last summed.
void fill_health(game_ref game) {
  // The worn stats must be applied first, because the maximum below is built from `HP_STAT`.
  apply_worn_stats(game);
  game_state& state = game.state();
  state.hurt_gaze_max = base_health + state.HP_STAT;
  state.hurt_gaze = state.hurt_gaze_max;
}

// Declared ahead because the classes below ask about the page and the pop-up before those types
// are defined.
bool page_open(game_ref game);
bool confirming(game_ref game);

/// A card of mode select: it slides aside from the centre as it grows, and a white flash fades from it.
class mode_card : public object, public mode_parent {
protected:
  mode_card(sprite face, sprite caption, double aside) : face_(face), caption_(caption), aside_(aside) {}

  void on_create() override {
    take_hit_box(face_);
    target_x = position.x + aside_;
    audio().play(sound::wv_button_create);
  }

  void on_step() override {
    position.x = approach(position.x, target_x, 20);
    // The size may pass 1 for one step before it is set back: from 0.1 it reaches 0.98 after
    // eleven steps, 1.06 after twelve and exactly 1 on the thirteenth.
    scale = below(scale, 1) ? scale + 0.08 : 1;
    alp.advance();
    // The flash holds its full strength until the card itself has faded in, and only then begins
    // to fade.
    if (alp.done()) alp_2.advance();
  }

  void draw_card(draw_list& out, colour tint) const {
    out.draw(face_, position, {.scale = scale, .tint = tint, .alpha = alp.value});
    out.draw(caption_, position,
             {.frame = lettering_frame(tongue()), .scale = scale, .tint = tint, .alpha = alp.value});
    out.draw(face_, position, {.frame = 1, .scale = scale, .alpha = alp_2.value});
  }

  double scale = 0.1;
  ramp alp{.value = 0.4, .rate = 0.1};
  ramp alp_2{.value = 1, .rate = 0.08, .goal = 0};  ///< The flash.
  double target_x = 0;

private:
  sprite face_;
  sprite caption_;
  double aside_;
};

class stage_button final : public mode_card {
public:
  stage_button() : mode_card(sprite::spr_stage_button, sprite::spr_stage_caption, card_spread) {
    depth = layer::overlays;
  }

private:
  void on_press(vec2 /*at*/) override;

  void on_draw(draw_list& out) override {
    // The dim is drawn with this card because it is the rearmost part of mode select: the infinite
    // card lies one layer in front, so the menu darkens but neither card does.
    dim(out, 0.7);
    // Hell runs have no stages.
    draw_card(out, state().hell_start ? colours::dark_grey : colours::white);
  }

  void open_page();

  timer opener{*this, &stage_button::open_page};
};

class infinite_button final : public mode_card {
public:
  infinite_button() : mode_card(sprite::spr_infinite_button, sprite::spr_infinite_caption, -card_spread) {
    depth = layer::overlays - 1;
  }

private:
  void on_press(vec2 /*at*/) override;

  void on_draw(draw_list& out) override { draw_card(out, colours::white); }

  // Clears what an earlier stage run may have left in the state, so that `start_run` takes the
  // infinite path. The cards are not removed here, which is why the modal flag is lowered by hand.
  void choose() {
    if (!tutorial_done(*this)) return;
    game_state& now = state();
    now._quarter_stage_on = false;
    now._quarter_stage = 0;
    now.play_ground = 1;
    fill_health(*this);
    arm_run_start(*this);
    now.ui_create_can = modal::none;
  }

  timer chooser{*this, &infinite_button::choose};
};

/// The close button of mode select, and of the stage page in the same place.
class closing_button : public object {
public:
  double scale_2 = 1;  ///< The drawn size; it shows only above 0.

protected:
  void on_create() override {
    take_hit_box(sprite::spr_close);
    depth = layer::overlays - 2;
  }

  void on_step() override {
    if (below(scale_2, 1)) scale_2 = std::min(scale_2 + 0.1, 1.0);
  }

  void on_draw(draw_list& out) override {
    if (above(scale_2, 0)) out.draw(sprite::spr_close, position, {.scale = scale_2});
  }

  // The button shrinks to 0.7 and grows back by 0.1 a step, so it is at full size again about when
  // `close` runs, four steps after the press.
  void squash_and_close() {
    scale_2 = 0.7;
    audio().play(sound::wv_click);
    closer.start(4);
  }

  virtual void close() = 0;

private:
  timer closer{*this, &closing_button::close};
};

class mode_exit_button final : public closing_button, public mode_parent {
  void on_create() override {
    closing_button::on_create();
    // A negative size works as a delay: at 0.1 a step the button stays undrawn for about eight
    // steps while the cards spread, then needs ten more to reach full size.
    scale_2 = -0.8;
  }

  void on_press(vec2 /*at*/) override;

  void close() override {
    // A stage page opened since the press stands on mode select, and would be left with nothing beneath.
    if (page_open(*this)) return;
    // `mode_parent` marks both cards and this button, so mode select goes as a whole, this button
    // included.
    remove_all<mode_parent>();
    settle_modal_flag(*this);
  }
};

/// A stage: it flies in from the centre, shows its stars, and opens the confirm pop-up.
class stage_select_button final : public object, public stage_mode_parent {
public:
  int _stage_play_ground = 1;  ///< The row: 1 top, 2 bottom.
  int _stage_slot = 1;         ///< The stage within its arena.
  bool _check_delay = true;    ///< Its lock and stars are not read yet.

  // Called after a page turn. `_check_delay` refuses presses until `load` has run, so a tile
  // cannot be opened on the lock state of the page before.
  void reload() {
    _check_delay = true;
    loader.start(1);
  }

  // Each page shows two arenas, and the arena is the page offset plus the row. On page offset 2
  // the top row is arena 3 and the bottom row arena 4. The result changes as soon as the page
  // turns, without any change to the tile.
  stage_id stage() const { return {state()._stage_play_ground + _stage_play_ground, _stage_slot}; }

private:
  void on_create() override {
    depth = layer::overlays - 11;
    take_hit_box(sprite::spr_stage_tile);
    move = scene_centre;
    // `stage_mode_ui` assigns the slot and row on the tile that `create` returns, and `load` needs
    // both to find the right record, so the reading waits.
    loader.start(2);
  }

  void load() {
    const stage_records records(saves());
    _stage_lock = !records.is_open(stage());
    _stage_clear_star = records.best_stars(stage());
    _check_delay = false;
  }

  void on_step() override {
    scale = below(scale, 1) ? scale + 0.05 : 1;
    // Looked up on every step so that it follows a page turn; `confirm` takes the money and the
    // kind of present from it.
    present = stage_presents[stage()];
  }

  void on_press(vec2 /*at*/) override;

  void confirm();

  void on_draw(draw_list& out) override {
    const bool arrived = move == position;
    const vec2 at = arrived ? position : move;
    out.draw(sprite::spr_stage_tile, at, {.frame = _stage_lock ? 1 : 0, .scale = scale});
    if (!_stage_lock) {
      out.draw(sprite::spr_stage_mode_star, at + vec2{0, -46}, {.frame = _stage_clear_star, .scale = scale});
      const std::string label = std::to_string(stage().arena) + " - " + std::to_string(stage().stage);
      out.write(f_stage, label, at + vec2{0, 5},
                {.alignment = align::centre, .scale = 1.2 * scale, .outline = colours::ink});
    }
    // The flight moves on with each drawing and changes only `move`; `position` is the resting
    // place from the start.
    move = {approach(move.x, position.x, 25), approach(move.y, position.y, 10)};
  }

  bool _stage_lock = true;
  int _stage_clear_star = 0;
  stage_present present;
  double scale = 0;
  vec2 move;  ///< Where it is drawn while it flies in.
  timer loader{*this, &stage_select_button::load};
  timer opener{*this, &stage_select_button::confirm};
};

class stage_mode_next_button final : public object, public stage_mode_parent {
public:
  int step_by = 2;  ///< Arenas to turn by: 2 forward, -2 back.

private:
  void on_create() override {
    depth = layer::overlays - 11;
    take_hit_box(sprite::spr_stage_arrow);
    if (step_by < 0) hit_box = rect{-hit_box->right, hit_box->top, -hit_box->left, hit_box->bottom};
  }

  void on_step() override;
  void on_press(vec2 /*at*/) override;

  void turn() {
    // A confirm pop-up opened since the press holds a stage of this page.
    if (!any<stage_select_button>() || confirming(*this)) return;
    int& page = state()._stage_play_ground;
    // The offset takes the values 0 and 2 when it starts from 0. Forward from 2 gives 4 and back
    // from 0 gives -2, and both are refused, so the pages do not wrap around.
    const int turned = page + step_by;
    if (turned < 0 || turned > 2) return;
    page = turned;
    for (auto& tile : all<stage_select_button>()) tile.reload();
  }

  void on_draw(draw_list& out) override {
    const double mirror = step_by < 0 ? -1 : 1;
    out.draw(sprite::spr_stage_arrow, position, {.scale = {mirror * scale, scale}});
  }

  double scale = 0.001;
  timer turner{*this, &stage_mode_next_button::turn};
};

class exit_stage_button final : public closing_button, public stage_mode_parent {
  void on_create() override {
    closing_button::on_create();
    depth = layer::overlays - 12;
  }

  void on_press(vec2 /*at*/) override;

  void close() override;
};

/// Two rows of five stages, with the star total.
class stage_mode_ui final : public object, public stage_mode_parent {
public:
  double scale = 0;

private:
  static constexpr int columns = 5;

  void on_create() override {
    depth = layer::overlays - 10;
    // Depths fall from the page at -10 through tiles and arrows at -11 to the close button at -12,
    // which puts each in front of the one before. The pop-up at -20 and its answers at -21 leave
    // room above them.
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < columns; ++column) {
        auto& tile = create<stage_select_button>({240.0 + 200 * column, 270.0 + 200 * row});
        tile._stage_slot = column + 1;
        tile._stage_play_ground = row + 1;
      }
    }
    create<stage_mode_next_button>({80, 360}).step_by = -2;
    create<stage_mode_next_button>({1200, 360}).step_by = 2;
    create<exit_stage_button>(close_place);
  }

  void on_step() override { scale = below(scale, 1) ? scale + 0.08 : 1; }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_stage_page, position, {.scale = scale});
    // Offsets are multiplied by the size so that the parts grow out from the centre together with
    // the page: at size 0.5 the title stands 139 above the centre instead of 278.
    out.draw(sprite::spr_stage_select, position + vec2{0, -278} * scale,
             {.frame = lettering_frame(tongue()), .scale = scale});
    out.draw(sprite::spr_stage_stars, position + vec2{320, 275} * scale, {.scale = scale});
    // The total is the one that `global_star_save` summed when the menu began; it is not counted
    // again here.
    const std::string total = std::to_string(state()._stage_stars) + "/" +
                              std::to_string(stage_arenas * stages_per_arena * stars_per_stage);
    out.write(f_stage, total, position + vec2{410, 256} * scale,
              {.alignment = align::centre, .scale = scale, .outline = colours::ink});
  }
};

/// Shows the chosen stage and what its first clear gives.
class stage_goto_ui final : public object, public stage_mode_parent {
public:
  // `confirm` fills these three in after creating the pop-up. The row is kept apart from the page
  // offset, which is read from the state and cannot turn while the pop-up stands.
  int _stage_play_ground = 1;
  int _stage_slot = 1;
  int _moneys = 0;

private:
  void on_create() override;

  void on_step() override { scale = std::min(scale + 0.1, 1.0); }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_stage_goto, position, {.scale = scale});
    const text_style lettering{.alignment = align::centre, .outline = colours::ink};
    const auto write = [&](std::string_view text, vec2 offset, double size) {
      text_style style = lettering;
      style.scale = size * scale;
      out.write(f_stage, text, position + offset * scale, style);
    };
    write("stage", {0, -180}, 1.5);
    write(std::to_string(state()._stage_play_ground + _stage_play_ground), {-64, -110}, 2.2);
    write(" - ", {0, -110}, 2.2);
    write(std::to_string(_stage_slot), {61, -110}, 2.2);
    // A present is shown either as the item picture or as an amount of money; the return keeps the
    // money from being drawn over the item.
    if (state()._stage_present_option == present_kind::item) {
      out.draw(sprite::spr_stage_ready_set, position + vec2{-8, 48} * scale, {.scale = scale});
      return;
    }
    out.draw(sprite::spr_money_percent, position + vec2{-145, 7} * scale, {.scale = scale});
    out.write(font_money, std::to_string(_moneys), position + vec2{-30, 30} * scale, {.scale = scale});
  }

  double scale = 0.2;
};

/// Yes and No of the confirm pop-up.
class stage_answer : public object, public stage_mode_parent {
protected:
  explicit stage_answer(int frame) : frame_(frame) {}

  void on_create() override {
    depth = layer::overlays - 21;
    take_hit_box(sprite::spr_yes_no);
  }

  void on_step() override { scale = std::min(scale + 0.1, 1.0); }

  void on_press(vec2 /*at*/) override {
    scale = 0.7;
    audio().play(sound::wv_click, 1);
    answer.start(5);
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_yes_no, position, {.frame = frame_, .scale = scale});
  }

  virtual void answered() = 0;

  double scale = 0;

private:
  int frame_;
  timer answer{*this, &stage_answer::answered};
};

class stage_go_yes final : public stage_answer {
public:
  stage_go_yes() : stage_answer(0) {}

private:
  void answered() override {
    if (!tutorial_done(*this)) return;
    game_state& now = state();
    now._quarter_stage_on = true;
    // The slot and row live in the pop-up, so it must still stand here. Page offset 2, row 2 and
    // slot 3 give `play_ground` 4 and `_quarter_stage` 3.
    if (const auto* chosen = first<stage_goto_ui>()) {
      now._quarter_stage = chosen->_stage_slot;
      now.play_ground = now._stage_play_ground + chosen->_stage_play_ground;
      audio().stop(sound::sd_opening);
    }
    fill_health(*this);
    arm_run_start(*this);
    now.ui_create_can = modal::none;
  }
};

class stage_go_no final : public stage_answer {
public:
  stage_go_no() : stage_answer(1) {}

private:
  void answered() override {
    // Only the pop-up and its answers go. The page remains open beneath, so the modal flag is left
    // as it is.
    remove_all<stage_goto_ui, stage_go_yes, stage_go_no>();
    state()._stage_present_option = present_kind::none;
  }
};

void stage_goto_ui::on_create() {
  depth = layer::overlays - 20;
  create<stage_go_yes>(scene_centre + vec2{-100, 140});
  create<stage_go_no>(scene_centre + vec2{100, 140});
  // The hidden button is shown again by `exit_stage_button::close`, not by No, since the page
  // still covers mode select after a No.
  if (auto* close = first<mode_exit_button>()) close->visible = false;
}

bool page_open(game_ref game) { return game.any<stage_mode_ui>(); }
bool confirming(game_ref game) { return game.any<stage_goto_ui>(); }

void stage_button::on_press(vec2 /*at*/) {
  if (page_open(*this)) return;
  scale = 0.7;
  audio().play(sound::wv_click);
  // In a hell run the card still squashes and clicks but opens nothing.
  if (!state().hell_start) opener.start(5);
}

void stage_button::open_page() {
  if (!page_open(*this)) create<stage_mode_ui>(scene_centre);
}

void infinite_button::on_press(vec2 /*at*/) {
  // A press shrinks the card to 0.7, and it takes four steps of 0.08 to pass 1 again, so further
  // presses are refused during the wait for `choose`.
  if (below(scale, 1) || page_open(*this)) return;
  chooser.start(4);
  audio().play(sound::wv_click);
  scale = 0.7;
}

void mode_exit_button::on_press(vec2 /*at*/) {
  if (page_open(*this)) return;
  squash_and_close();
}

void stage_select_button::on_press(vec2 /*at*/) {
  if (confirming(*this)) return;
  audio().play(sound::wv_click);
  // A tile grows by 0.05 a step and takes presses only once it is larger than 0.7. Since an
  // accepted press sets it back to 0.7, a second one in the same step is refused too.
  if (_stage_lock || _check_delay || at_most(scale, 0.7)) return;
  scale = 0.7;
  opener.start(3);
}

void stage_select_button::confirm() {
  // The page may have turned since the press: the stage that would open now must be open too.
  if (confirming(*this) || !stage_records(saves()).is_open(stage())) return;
  auto& pop_up = create<stage_goto_ui>(scene_centre);
  pop_up._stage_play_ground = _stage_play_ground;
  pop_up._stage_slot = _stage_slot;
  pop_up._moneys = present.money;
  state()._stage_present_option = present.kind();
}

void stage_mode_next_button::on_step() {
  const auto* page = first<stage_mode_ui>();
  // The arrows stay almost invisible until the page has reached full size, which takes thirteen
  // steps of 0.08. The same line brings them back to size after a press.
  if (page != nullptr && at_least(page->scale, 1)) scale = std::min(scale + 0.1, 1.0);
}

void stage_mode_next_button::on_press(vec2 /*at*/) {
  if (confirming(*this)) return;
  scale = 0.7;
  turner.start(2);
  audio().play(sound::wv_click);
}

void exit_stage_button::on_press(vec2 /*at*/) {
  if (confirming(*this)) return;
  squash_and_close();
}

void exit_stage_button::close() {
  // Takes the page, tiles, arrows, any pop-up and this button, but not the cards, which carry
  // `mode_parent`. The player is back in mode select, whose close button grows in again from half
  // size.
  remove_all<stage_mode_parent>();
  if (auto* close = first<mode_exit_button>()) {
    close->visible = true;
    close->scale_2 = 0.5;
  }
  settle_modal_flag(*this);
}

}  // namespace

// Does not look for cards that are already up; `play_button::act` checks that before calling. The
// flag keeps the other menu buttons from acting while the cards stand.
void open_mode_select(game_ref game) {
  game.create<stage_button>(scene_centre);
  game.create<infinite_button>(scene_centre);
  game.create<mode_exit_button>(close_place);
  game.state().ui_create_can = modal::panel;
}

// Also true while the stage page is open, because the cards stay in place beneath it.
bool mode_select_open(game_ref game) { return game.any<mode_parent>(); }

void start_run(game_ref game) {
  game_state& state = game.state();
  state.start_ok = false;
  release_avatar_pose(game);
  // An infinite run begins at quarter 0 in the first arena, whatever the last run left behind.
  // This comes before `current_stage`, which reads the same state.
  if (!state.stage_mode()) {
    state._quarter = 0;
    state.play_ground = 1;
  }
  state.quarter_timer = state.quarter_timer_max;
  game.go_to(scene::room_ground_play);
  const stage_id chosen = current_stage(state);
  // Arenas and stages count from 1, so both upper bounds are included. The check stands before the
  // lookup because `chosen` indexes `start_quarters`; for a stage outside the table `_quarter`
  // keeps its value.
  const bool known = chosen.arena >= 1 && chosen.arena <= stage_arenas && chosen.stage >= 1 &&
                     chosen.stage <= stages_per_arena;
  if (state.stage_mode() && known) state._quarter = start_quarters[chosen];
}

}  // namespace hooplane
