/*
 * Opens each quarter: creating the quarter's banner advances the counters in game_state, clears
 * what the last quarter left, sets the new quarter's pace, night, danger and hoops, and arms the
 * spawner. Stage quarters read their pace from a table, while infinite ones read a table for the
 * early arenas and throw dice for later ones. The settings pass through game_state, where the
 * spawner and other objects pick them up, so clearing has to come before setting. Two timers then
 * hand over play, first the input and later the balls. A separate object works out from the same
 * state which art to hold for what comes next.
 */
#include "arena/arena.h"
#include "arena/effects.h"
#include "common/fonts.h"
#include "match/balls.h"
#include "match/controller.h"
#include "match/court.h"
#include "match/difficulty.h"
#include "match/match.h"
#include "match/reaction_avatar.h"
#include "shooting/catch_point.h"
#include "shooting/shooting.h"
#include "shooting/tutorial.h"

namespace hooplane {
namespace {

constexpr double banner_rest_line = scene_size.y / 2 + 50;
constexpr double bar_rest_line = scene_size.y - 80;
constexpr double below_screen = scene_size.y + 252;
constexpr int banner_shown_steps = 50;
// This and the spawn start are counted from the same moment, so input returns 35 steps before
// balls may appear.
constexpr int input_lock_steps = 45;
constexpr int spawn_start_steps = 80;
constexpr int spawner_first_poll = 10;

/// Rises from below, squashes, springs back and leaves sideways.
class rising_banner : public object {
protected:
  // The rest line is a trigger, not a final place: a banner climbs 100 a step and stays where it
  // first reaches or passes the line. The bar starts 332 below its line, so after four steps it
  // rests 68 above it.
  rising_banner(double rest_line, double exit_speed) : rest_line_(rest_line), exit_speed_(exit_speed) {
    depth = layer::banners;
  }

  // The phases are separate ifs in order, so a phase that ends hands over to the next within the
  // same step. Leaving is kept apart in y_down because a timer sets it, 50 steps after the
  // landing; the fade of 0.05 a step then takes about 20 steps and ends in remove().
  void on_step() override {
    // Outside the tutorial, start_ok drops the banner wherever it is, so land() may not run at
    // all.
    if (state().start_ok && !state().tutorial_start_ok) return remove();
    if (y_up == phase::rising) {
      if (position.y >= rest_line_) position.y -= 100;
      if (position.y <= rest_line_) y_up = phase::squashing;
    }
    if (y_up == phase::squashing) {
      yscale -= 0.2;
      if (below(yscale, 0.4)) y_up = phase::springing;
    }
    if (y_up == phase::springing) {
      if (below(yscale, 1)) yscale += 0.08;
      if (at_least(yscale, 1)) {
        yscale = 1;
        y_up = phase::shown;
        exit.start(banner_shown_steps);
        land();
      }
    }
    if (y_down) {
      alp -= 0.05;
      position.x += exit_speed_;
      if (at_most(alp, 0)) remove();
    }
  }

  // Called once, in the step that brings the banner back to full height; yscale is exactly 1 by
  // then.
  virtual void land() {}

  enum class phase { rising = 1, squashing, springing, shown };

  phase y_up = phase::rising;
  bool y_down = false;  ///< Leaving.
  double scale = 1;
  double yscale = 1;
  double alp = 1;

private:
  timer exit{*this, [this] { y_down = true; }};
  double rest_line_;
  double exit_speed_;
};

/// Its creation is the start of a quarter; then it shows the quarter's number.
class quarter_ui final : public rising_banner {
public:
  quarter_ui() : rising_banner(banner_rest_line, 50) {}

  /// Lets the spawner make balls, a while into the quarter.
  timer spawn_start{*this, [this] { state().ball_create_can = true; }};

private:
  void on_create() override;

  void land() override {
    audio().play(sound::wv_people, 3);
    audio().play(sound::wv_next_stage, 4);
    remove_all<shard_parent>();
    remove_player_solids(*this);
    bomb_flash(*this, {scene_size.x / 2 - 10, position.y});
  }

  void on_draw(draw_list& out) override {
    const game_state& now = state();
    const scaling size{scale, yscale};
    if (now.tutorial_start_ok) {
      out.draw(sprite::spr_quarter_tutorial, position, {.scale = size, .alpha = alp});
      return;
    }
    out.draw(sprite::spr_quarter_ui, position, {.scale = size, .alpha = alp});
    // Stage mode shows the quarter within the arena, 1 to 10; infinite mode shows _quarter_level,
    // which a change of arena does not set back.
    const int number = now.stage_mode() ? now._quarter : now._quarter_level;
    // The offset shrinks with yscale so that the number moves with the squashed sprite: 80 above
    // the position at full height, 32 at a yscale of 0.4.
    out.write(font_quarter, std::to_string(number), position + vec2{107, -80 * yscale},
              {.alignment = align::centre, .scale = size, .alpha = alp});
  }
};

class quarter_bar final : public rising_banner {
public:
  // Starts at the right edge and leaves to the left, while the quarter's banner leaves from the
  // centre to the right.
  quarter_bar() : rising_banner(bar_rest_line, -50) {}

private:
  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_quarter_bar, position, {.scale = {1, yscale}, .alpha = alp});
  }
};

bool infinite_mode(const game_state& state) { return !state.stage_mode(); }

void apply_pace(game_state& state, const lane_pace& pace) {
  state.ball_speed = pace.ball_speed;
  state.ball_patern_speed = pace.ball_patern_speed;
  state.ball_patern_max = pace.ball_patern_max;
}

void fall_night(game_ref game, double level, bool veil) {
  game.state().night_mode = true;
  game.state().night_mode_level = level;
  flash_night(game);
  if (veil) restart_night_veil(game);
}

// Must run after clear_quarter, which would wipe these values. A create_meter of 200 moves both
// the spawner's start places and its blocked zones 200 further out, and a minus_patern of 2 adds
// two steps to the gaps between balls.
void set_quarter_kind(game_ref game) {
  game_state& state = game.state();
  basket_ball_sys* controller = match_controller(game);
  if (state.walking_quarter()) {
    state.ball_minus_speed = -1;
    state.minus_patern = 2;
  } else if (state.two_hoop_quarter()) {
    if (controller != nullptr) controller->create_meter = 200;
    state.ball_minus_speed = 0;
    state.minus_patern = 2;
  } else {
    state.ball_minus_speed = 0;
    state.minus_patern = 0;
  }
}

// Resets what the quarter's settings only switch on: fall_night and the danger rules write true
// and never false, so without this a night would last into the next quarter. Zeroing hurt_item_can
// renews the spawner's allowance of two healing balls.
void clear_quarter(game_ref game) {
  game_state& state = game.state();
  if (basket_ball_sys* controller = match_controller(game)) controller->create_meter = 0;
  state.hurt_item_can = 0;
  state.dangerous_stage = false;
  state.night_mode = false;
  state.minus_patern = 0;
  state.ball_minus_speed = 0;
}

/// Shows the avatar in its pose for the quarter and, outside the tutorial, arms the spawner.
void ready_avatar(game_ref game, bool arm_spawner) {
  basket_ball_sys* controller = match_controller(game);
  if (controller == nullptr) return;
  controller->show();
  // The first poll finds ball_create_can still false; the spawner then keeps re-arming itself
  // until spawn_start allows balls.
  if (arm_spawner) controller->spawner.start(spawner_first_poll);
  controller->pose_for_quarter();
}

void put_catch_point_at_rest(game_ref game) {
  if (target* spot = catch_point(game)) spot->position = target::rest_place;
}

void start_stage_quarter(game_ref game) {
  game_state& state = game.state();
  const int quarter = state._quarter;
  const int arena = state.play_ground;
  if (quarter == 1) remove_drifting_figures(game);
  clear_quarter(game);
  state.game_over = 0;
  ready_avatar(game, true);
  set_quarter_kind(game);
  if (quarter == 1 || quarter == 2 || quarter == 6 || quarter == 7 || quarter == 8)
    put_catch_point_at_rest(game);
  if (arena >= 1 && arena <= stage_arenas) {
    if (quarter == 1) state.fever_gaze_control = 0;
    // A level of 0 means an arena without night; in the others night falls from quarter 6 on.
    const double night = stage_night_levels[arena - 1];
    if (night > 0 && quarter >= 6) fall_night(game, night, true);
  }
  // Only the row lookup is clamped. With arena 0, for instance, the night rule above is skipped,
  // but the pace still comes from arena 1's row.
  const stage_id stage{std::clamp(arena, 1, stage_arenas),
                       std::clamp(state._quarter_stage, 1, stages_per_arena)};
  const stage_row& row = stage_rows[stage];
  apply_pace(state, row.pace);
  state.long_ball_meter = row.long_ball_meter;
  state._stage_present_option = row.present;
  state._quarter_rewards = row.last_quarter;
}

bool rests_now(rest_rule rule, bool hell, int quarter) {
  switch (rule) {
    case rest_rule::never: return false;
    case rest_rule::second_quarter: return quarter == 2;
    case rest_rule::hell_second_quarter: return hell && quarter == 2;
    case rest_rule::hell_every_quarter: return hell;
    case rest_rule::every_quarter: return true;
  }
  return false;
}

void apply_table_row(game_ref game, const infinite_row& row, int arena) {
  game_state& state = game.state();
  const bool hell = state.hell_start;
  const int quarter = state._quarter;
  target* spot = catch_point(game);

  apply_pace(state, hell ? row.hell : row.normal);
  // Unless the row asks for it in every quarter, the meter is set in the first quarter and kept
  // through the rest of the arena.
  if (row.long_ball_meter_every_quarter || quarter == 1) {
    state.long_ball_meter = hell ? row.hell_long_ball_meter : row.normal_long_ball_meter;
  }
  const double night = hell ? row.night.hell : row.night.normal;
  if (night > 0) fall_night(game, night, row.night.veil);
  if (row.dangerous == columns::both || (row.dangerous == columns::hell && hell))
    state.dangerous_stage = true;
  if (spot != nullptr) {
    if (quarter == 1 && row.sway) {
      spot->set_sway(0, row.sway->xspeed_max, row.sway->max_minus_x, row.sway->max_plus_x);
    }
    // Comes after set_sway so that it has the last word on xspeed.
    if (arena >= still_sway_from_arena) spot->xspeed = 0;
    if (rests_now(row.rest, hell, quarter)) spot->position = target::rest_place;
  }
  if (arena == 1 && quarter == 1) state.fever_gaze_control = 0;
}

/// What a quarter beyond the table's arenas draws, in the order that its dice are thrown.
struct arena_quarter_dice {
  bool danger = false;
  std::optional<double> night_level;
  int ball_speed = 0;
  int pattern_speed = 0;
  int pattern_max = 0;
  int look = 0;             ///< Drawn in an arena's first quarter only.
  int long_ball_meter = 0;  ///< Likewise.
};

// Danger and night exclude each other, since the night die is thrown only when the danger die
// misses. The number of throws therefore depends on their results, and a throw added, dropped or
// moved here changes the values that follow it.
arena_quarter_dice throw_arena_quarter(generator& dice, bool hell, int quarter) {
  arena_quarter_dice drawn;
  if (dice.integer(0, 5) == 3) {
    drawn.danger = true;
  } else if (dice.integer(0, 5) == 2) {
    drawn.night_level = dice.pick(drawn_night_levels);
  }
  const drawn_pace& pace = hell ? hell_drawn_pace : normal_drawn_pace;
  drawn.ball_speed = dice.integer(pace.speed_low, pace.speed_high);
  // At night the speed is thrown again and replaces the first one, which has still used up a
  // throw.
  if (drawn.night_level) drawn.ball_speed = dice.integer(pace.night_speed_low, pace.night_speed_high);
  drawn.pattern_speed = dice.integer(pace.pattern_speed_low, pace.pattern_speed_high);
  drawn.pattern_max = dice.integer(pace.pattern_max_low, pace.pattern_max_high);
  if (quarter == 1) {
    drawn.look = dice.integer(1, 10);
    drawn.long_ball_meter = dice.integer(10, 20);
  }
  return drawn;
}

/// The look that the first quarter of an arena from the 16th on draws from `dice`, thrown on a copy, so that
/// the art of the arena to come can be found before it opens.
int next_arena_look(generator dice, bool hell) { return throw_arena_quarter(dice, hell, 1).look; }

void draw_arena_quarter(game_ref game) {
  game_state& state = game.state();
  const int quarter = state._quarter;
  target* spot = catch_point(game);
  // The game's own generator moves on here. next_arena_look foresaw the look from a copy, so a
  // throw added earlier in the quarter's start would make the held scenery differ from the one
  // that opens.
  const arena_quarter_dice drawn = throw_arena_quarter(game.random(), state.hell_start, quarter);

  // Each drawn arena widens the spawner's dice by one, which makes fever and healing balls rarer:
  // the rolling ball's fever throw over 0 to 18 becomes one over 0 to 19.
  if (quarter == 1) ++state.fever_gaze_control;
  if (drawn.danger) state.dangerous_stage = true;
  if (drawn.night_level) fall_night(game, *drawn.night_level, false);
  // clear_quarter has reset both flags, so they tell only of this quarter's throws.
  if ((state.dangerous_stage || state.night_mode) && quarter == 2) put_catch_point_at_rest(game);
  if (spot != nullptr) spot->xspeed = 0;

  state.ball_speed = drawn.ball_speed;
  state.ball_patern_speed = drawn.pattern_speed;
  state.ball_patern_max = drawn.pattern_max;

  if (quarter == 1) {
    state.play_ground_random = drawn.look;
    state.long_ball_meter = drawn.long_ball_meter;
    if (spot != nullptr) {
      spot->set_sway(0, wide_sway.xspeed_max, wide_sway.max_minus_x, wide_sway.max_plus_x);
      spot->position = target::rest_place;
    }
  }
}

void start_infinite_quarter(game_ref game) {
  game_state& state = game.state();
  if (state._quarter == 1) remove_drifting_figures(game);
  clear_quarter(game);
  const int arena = state.play_ground;
  // An arena below 1 takes neither branch and keeps the pace that the state already holds.
  if (arena >= 1 && arena <= infinite_table_arenas) {
    apply_table_row(game, infinite_rows[arena - 1], arena);
  } else if (arena > infinite_table_arenas) {
    draw_arena_quarter(game);
  }
  state.game_over = 0;
  const bool tutorial = state.tutorial_start_ok;
  if (tutorial) {
    ready_avatar(game, false);
    begin_tutorial(game);
  } else {
    // Counts up before record_quarter_milestones reads it; the tutorial leaves the level alone and
    // does not arm the spawner.
    ++state._quarter_level;
    ready_avatar(game, true);
  }
  set_quarter_kind(game);
}

void record_quarter_milestones(game_ref game) {
  game_state& state = game.state();
  if (state.stage_mode() || state.tutorial_start_ok) return;
  // The level already includes the quarter that is opening: at level 4 three are cleared, and
  // entry 2 of the table is set. This relies on the table holding one entry for each quarter, in
  // order.
  const int cleared = state._quarter_level - 1;
  if (cleared >= 1 && cleared <= std::ssize(saved::quarter_milestones)) {
    state.*saved::quarter_milestones[cleared - 1].field = true;
  }
  // Goes over the whole table, so milestones reached earlier are saved again too.
  for (const auto& milestone : saved::quarter_milestones) {
    if (state.*milestone.field) game.save(milestone);
  }
}

// Works by the quarter that has ended, so it needs the number read before the counter advances.
// Clearing dangerous_on also matters to the spawner, which makes no balls while a danger is on.
void settle_for_old_quarter(game_ref game, int old_quarter) {
  game_state& state = game.state();
  basket_ball_sys* controller = match_controller(game);
  target* spot = catch_point(game);
  const auto forget_danger_places = [&] {
    if (controller != nullptr) controller->dangerous_x = 240, controller->dangerous_x_clear = 240;
    if (spot != nullptr) spot->dangerous_walk_x = 240;
  };
  if (old_quarter == 5 || old_quarter == 10) {
    if (controller != nullptr) controller->create_meter = 0;
    forget_danger_places();
  }
  if (old_quarter == 0 || old_quarter == 1 || old_quarter == 2 || old_quarter == 6 || old_quarter == 7) {
    state.dangerous_on = danger::none;
    if ((old_quarter == 2 || old_quarter == 7) && spot != nullptr) spot->position = target::rest_place;
    forget_danger_places();
  }
}

void place_hoops(game_ref game) {
  // Removing first lets a quarter go from two hoops to one, or back, without leftovers.
  remove_hoops(game);
  if (game.state().two_hoop_quarter()) {
    place_hoop(game, hoop_side::right);
    place_hoop(game, hoop_side::left);
  } else {
    place_hoop(game, hoop_side::only);
  }
}

// The order matters: old_quarter is read before the counter moves, and the counters advance before
// the hoops and the start functions, which work from the new quarter. Quarter 5 in infinite mode
// and quarter 10 in stage mode roll over into quarter 1 of the next arena.
void quarter_ui::on_create() {
  game_state& now = state();
  const int old_quarter = now._quarter;
  if (basket_ball_sys* controller = match_controller(*this)) {
    controller->ball_id = 0;
    controller->create_meter = 0;
  }
  now.ball_create_can = false;
  target* spot = catch_point(*this);
  if (spot != nullptr) {
    spot->field_clear.start(2);
    spot->lock_input();
  }
  // The conditional is the whole amount added: the end of infinite mode's quarter 5 gives 28
  // health, and any other change of quarter gives 22.
  now.hurt_gaze += old_quarter == 5 && infinite_mode(now) ? 28 : 22;
  settle_for_old_quarter(*this, old_quarter);

  remove_all<ui_parent>();
  clear_lane(*this);
  remove_reactions(*this);
  now.ball_patern = 0;
  now.long_ball_create = false;
  now.fever_gaze = 0;
  now.quarter_timer = now.quarter_timer_max;

  const int last_quarter = infinite_mode(now) ? 5 : 10;
  if (old_quarter < last_quarter) {
    ++now._quarter;
  } else {
    ++now.play_ground;
    now._quarter = 1;
    if (spot != nullptr) spot->move_center = true, spot->move_delete = false;
  }
  place_hoops(*this);
  if (now.stage_mode()) {
    start_stage_quarter(*this);
  } else {
    start_infinite_quarter(*this);
  }

  record_quarter_milestones(*this);
  if (now.play_ground > long_quarters_after_arena) {
    if (now.night_mode) now.quarter_timer_max = night_quarter_length;
    if (now.dangerous_stage) now.quarter_timer_max = dangerous_quarter_length;
  }
  // On tutorial page 1 the lock set above stays, as nothing here starts the timer that lifts it.
  if (now.tutorial_page != 1 && spot != nullptr) spot->input_unlock.start(input_lock_steps);
  spawn_start.start(spawn_start_steps);
}

/// Shows while a run or the tutorial is on.
class black_bar final : public object {
  void on_create() override {
    depth = layer::lane;
    // Sets the visibility at once, so that the bar does not wait for its first step.
    on_step();
  }
  void on_step() override { visible = state().on_court(); }
  void on_draw(draw_list& out) override { out.draw(sprite::spr_black_bar, {0, 622}); }
};

/// Holds what a run shows next, so that it opens on pages already decoded: the results while the count to
/// them runs, after the health has run out or a stage's last quarter, and the door and the arena to come
/// through an arena's last quarter. An arena whose first quarter draws a look is held only from the count to
/// it on, since only then does nothing else throw the dice before that look.
class what_comes_next final : public object {
  void on_draw(draw_list& out) override {
    const game_state& now = state();
    if (!now.in_run()) return;
    const bool counting = now.alive() && now.quarter_timer <= 0 && now.game_over > 0;
    const bool stage_ends = now.stage_mode() && now._quarter == now._quarter_rewards;
    if ((!now.alive() && now.game_over > 0) || (stage_ends && counting)) {
      out.hold(sprite::spr_reward_ui);
      out.hold(sprite::spr_reward_row);
      return;
    }
    if (!now.last_quarter_of_arena()) return;
    // Only the copy moves on to the next arena's first quarter; the door is held for the present
    // state and the scenery for the coming one.
    game_state next = now;
    ++next.play_ground;
    next._quarter = 1;
    if (next.play_ground > infinite_table_arenas) {
      if (!counting) return;
      next.play_ground_random = next_arena_look(random(), now.hell_start);
    }
    hold_door(out, now);
    hold_scenery(out, next);
  }
};

}  // namespace

// Creating quarter_ui carries out the whole change of quarter, so each call advances the game by
// one; a second call would skip a quarter.
void start_quarter(game_ref game) {
  game.create<quarter_ui>({scene_size.x / 2, below_screen});
  game.create<quarter_bar>({scene_size.x, below_screen});
}

void place_lane(game_ref game) { game.create<black_bar>(); }

void place_what_comes_next(game_ref game) { game.create<what_comes_next>(); }

}  // namespace hooplane
