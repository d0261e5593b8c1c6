/*
 * Runs the dangerous event on the court: a warning flashes until the lane is empty, a dodge target
 * follows it, and a block falls where the player was standing. The stage is shared through
 * state().dangerous_on, which the warning sets to danger::warning and a target to danger::dodge.
 * Removal drives the sequence: the warning's on_remove creates the target, and a target's
 * on_remove may create a successor and drop a block still owed. To stop the event, danger::none or
 * called_off must therefore be set before anything is removed, as end_danger does.
 */
#include "shooting/danger.h"

#include <algorithm>
#include <cmath>

#include "arena/effects.h"
#include "common/object.h"
#include "common/solids.h"
#include "match/balls.h"
#include "match/controller.h"
#include "match/reaction_avatar.h"
#include "shooting/catch_point.h"
#include "shooting/lower_floor.h"
#include "shooting/shooting.h"

namespace hooplane {
namespace {

// Bounds given to random().integer when a block breaks, for the number of pieces.
struct shard_count {
  int low;
  int high;
};

/// How a kind of block looks and breaks.
struct block_kind {
  sprite picture;
  solid body;
  sound breaking;
  shard_count on_floor_or_player;  ///< On the lower floor, or on the catch point.
  shard_count on_contact;          ///< On a shard or the court floor.
  // Frames to choose from, counted from 0: the 3 looks of dangerous_block_3 give a frame from 0 to
  // 2, and a kind that leaves this out keeps frame 0.
  int looks = 1;
};

/// Turns a block about as it falls, from a push at its rim.
constexpr double block_mass = 1.5e-3;

/// Drops from above the court, and breaks where it lands. A block that reaches the catch point hurts.
class falling_block : public object, public dangerous_block_p {
protected:
  explicit falling_block(const block_kind& chosen) : kind(chosen) {}

private:
  void on_create() override {
    depth = layer::thrown_balls + 1;
    image = decor().integer(0, kind.looks - 1);
    take_hit_box(kind.picture);
    attach_body({.kind = kind.body, .shapes = {info(kind.picture).box}, .mass = block_mass});
  }

  void on_step() override {
    // A run that ends takes its blocks with it.
    if (!state().alive()) remove();
  }

  void on_end_step() override {
    // std::exchange hands back the old value as it sets check, so the push is given in the first
    // end step only. Its point lies up to 50 to either side of the centre, and being off centre is
    // what turns the block.
    if (!std::exchange(check, true)) {
      body()->push({0, -0.001}, position + vec2{static_cast<double>(random().integer(-50, 50)), 0});
    }
    const target* spot = catch_point(*this);
    // The box is tested 50 further down than the block really is, so the catch point is hit a
    // little early. This test comes before the floor's and returns, so a block that meets both in
    // one step still hurts.
    if (spot != nullptr && hit_box && spot->meets(*hit_box + position + vec2{0, 50})) return hit_player();
    if (hit_box && meets_lower_floor(*this, *hit_box + position)) shatter(kind.on_floor_or_player);
  }

  void hit_player() {
    show_reaction(*this, reaction::miss, true);
    coach_reaction(*this, coach_call::bad);
    if (basket_ball_sys* avatar = match_controller(*this)) avatar->set_pose(animation::idle);
    game_state& s = state();
    // With a DF_STAT of 8 a hit takes 30 - 8 = 22.
    s.hurt_gaze -= 30 - s.DF_STAT;
    shatter(kind.on_floor_or_player);
  }

  void on_contact(actor& /*other*/) override {
    // A kind with the solid::ghost body ignores contacts and breaks only through on_end_step, with
    // its on_floor_or_player range.
    if (kind.body == solid::falling_block) shatter(kind.on_contact);
  }

  void shatter(shard_count pieces) {
    // A block already removed gives no second set of pieces and no second sound, however many
    // contacts still arrive.
    if (removed()) return;
    break_sprite(*this, kind.picture, image, random().integer(pieces.low, pieces.high));
    audio().play(kind.breaking);
  }

  void on_draw(draw_list& out) override {
    out.draw(kind.picture, position, {.frame = image, .angle = body()->angle()});
  }

  block_kind kind;
  bool check = false;  ///< The opening push has been given.
  int image = 0;       ///< Which look of the kind.
};

constexpr block_kind crate{
    sprite::spr_dangerous_block, solid::falling_block, sound::wv_break_0, {3, 6}, {2, 5}};

/// Breaks as the crate does.
constexpr block_kind crate_like(sprite picture) {
  // Being a copy of crate, the result follows any change to crate's sound, body or shard counts.
  block_kind kind = crate;
  kind.picture = picture;
  return kind;
}

struct dangerous_block final : falling_block {
  dangerous_block() : falling_block(crate) {}
};
struct dangerous_block_0 final : falling_block {
  dangerous_block_0()
      : falling_block(
            {sprite::spr_dangerous_block_0, solid::falling_block, sound::wv_break_0, {3, 6}, {5, 8}}) {}
};
struct dangerous_block_1 final : falling_block {
  dangerous_block_1() : falling_block(crate_like(sprite::spr_dangerous_block_1)) {}
};
struct dangerous_block_2 final : falling_block {
  dangerous_block_2() : falling_block(crate_like(sprite::spr_dangerous_block_2)) {}
};
/// Heavy enough to fall through the court to the lower floor.
struct dangerous_block_3 final : falling_block {
  dangerous_block_3()
      : falling_block({sprite::spr_dangerous_block_3, solid::ghost, sound::wv_break_1, {2, 4}, {2, 4}, 3}) {}
};

void drop_block(game_ref game, double x) {
  const vec2 at{x, -100};
  switch (game.random().integer(0, 4)) {
    case 0: game.create<dangerous_block>(at); return;
    case 1: game.create<dangerous_block_0>(at); return;
    case 2: game.create<dangerous_block_1>(at); return;
    case 3: game.create<dangerous_block_2>(at); return;
    default: game.create<dangerous_block_3>(at); return;
  }
}

/// Where a dodge target of a walking quarter moves to, away from where it was made.
double place_away_from(generator& random, double made_at) {
  // Every branch moves the target by at least 260. Made at 640 it goes to between 140 and 340,
  // made at 300 to between 650 and 720, and made at 240 to 500 or more.
  if (made_at >= 600) return random.real(made_at - 500, made_at - 300);
  if (made_at > 400) return random.real(made_at - 350, made_at - 300);
  if (made_at > 240) return random.real(made_at + 350, made_at + 420);
  return random.real(500, 820);
}

/// Two taps on it clear it, and the catch point walks there, out of the way of its block.
class dangerous_target final : public object, public dodge_target_p {
public:
  int create_check = 0;     ///< Further targets still to chain after this one.
  bool called_off = false;  ///< The event is over: it goes without a successor or a block.

private:
  void on_create() override {
    depth = layer::lane_balls - 2;
    audio().play(sound::wv_button_create);
    game_state& s = state();
    // Outside a walking quarter a target stands alone; in one, up to four more may follow it.
    create_check = s.walking_quarter() ? random().integer(0, 4) : 0;
    target* spot = catch_point(*this);
    if (spot != nullptr) spot->lock_input();
    // Holds for the target that the warning made; a chained one finds danger::dodge already set,
    // so the stage may change only after this test. Making the catch point's own x its walk goal
    // keeps it where it stands.
    if (s.dangerous_on == danger::warning) {
      if (spot != nullptr) spot->dangerous_walk_x = spot->position.x;
      if (basket_ball_sys* avatar = match_controller(*this)) avatar->set_pose(animation::idle);
    }
    s.dangerous_on = danger::dodge;
    if (spot != nullptr) {
      if (s.walking_quarter()) {
        // Read before position.x changes below: the block must fall where the target was made, not
        // where the target goes.
        target_place = position.x;
      } else {
        s.target_place = spot->position.x;
      }
    }
    if (s.walking_quarter()) position.x = place_away_from(random(), position.x);
    take_hit_box(sprite::spr_dangerous_target);
    // The block is due after 35 or 42 steps and the target lasts 55, so a target that is ignored
    // still sends its block first.
    time_out.start(55);
    block_drop.start(create_check > 0 ? 42 : 35);
    blink.start(5);
  }

  void on_step() override {
    game_state& s = state();
    image_button = 0;
    basket_ball_sys* avatar = match_controller(*this);
    if (avatar != nullptr && !reaction_showing(*this)) avatar->show();
    if (!s.alive()) return end_danger(*this);
    // While something is open, the block and the time limit wait, but the hint goes on blinking.
    if (!s.nothing_open()) {
      time_out.hold();
      block_drop.hold();
    } else if (!s.in_fever()) {
      take_taps();
      if (hp <= 0) walk_here(avatar);
      if (removed()) return;
    }
    if (s.in_fever()) {
      s.dangerous_on = danger::none;
      return remove();
    }
    if (below(scale, 1)) scale = std::min(1.0, scale + 0.1);
  }

  void take_taps() {
    // The tap area has its full size from the start, while the picture takes eight steps to grow
    // from 0.2 to 1.
    const rect area = rect::around(position, {120, 120});
    for (const finger& one : touches().fingers()) {
      if (!at_least(one.position.x, area.left) || !at_most(one.position.x, area.right) ||
          !at_least(one.position.y, area.top) || !at_most(one.position.y, area.bottom)) {
        continue;
      }
      if (one.down && hp > 0) {
        image_button = 1;
        scale = 1;
      }
      // The hit counts when the finger lifts inside the area, not when it goes down.
      if (one.released) {
        scale = 1;
        if (hp > 0) hp -= 10;
      }
    }
  }

  // Runs in each step once hp is used up. can_walk lets the award and the walking pose happen
  // once, both in the first such step. The invisible target then waits until the catch point is
  // within 20 of it, because its removal is what brings on the next target or the end of the
  // dodge.
  void walk_here(basket_ball_sys* avatar) {
    target* spot = catch_point(*this);
    if (spot == nullptr) return;
    if (can_walk == 0) {
      game_state& s = state();
      // With a FEVER_STAT of 1 this adds (2 + 1) * 5 = 15, or 30 once hell_start is set.
      s.scores += (2 + s.FEVER_STAT) * 5 * (1 + static_cast<int>(s.hell_start));
      spot->dangerous_walk_x = position.x;
      hit_flash(*this, position, {.scale = 2.5});
      spark_burst(*this, position, 20, {.color = colours::red});
      visible = false;
      can_walk = 1;
    }
    if (can_walk == 1) {
      if (avatar != nullptr) avatar->set_pose(animation::walk);
      can_walk = 2;
    }
    if (std::abs(spot->position.x - position.x) <= 20 + tolerance) {
      if (avatar != nullptr) avatar->set_pose(animation::idle);
      if (create_check <= 0) dodge_end_in(30);
      remove();
    }
  }

  void dodge_end_in(int steps) {
    if (basket_ball_sys* referee = match_controller(*this)) referee->dodge_end.start(steps);
  }

  // Chaining overwrites state().target_place, so a target of a walking quarter keeps a landing
  // place of its own.
  double landing_x() const { return state().walking_quarter() ? target_place : state().target_place; }

  void on_block_drop() {
    if (!state().alive() || catch_point(*this) == nullptr || check) return;
    drop_block(*this, landing_x());
    check = true;
  }

  void on_time_out() {
    // A cleared target outlives its time, or it would vanish while the catch point is still
    // walking to it.
    if (!state().alive() || hp <= 0) return;
    target* spot = catch_point(*this);
    if (spot != nullptr) {
      spot->dangerous_walk_x = spot->position.x;
      if (basket_ball_sys* referee = match_controller(*this)) referee->dangerous_x_clear = spot->position.x;
    }
    remove();
  }

  void on_blink() {
    image = image == 1 ? 2 : 1;
    blink.start(5);
  }

  void on_remove() override {
    if (called_off) return;
    if (create_check <= 0) dodge_end_in(30);
    game_state& s = state();
    target* spot = catch_point(*this);
    if (s.alive() && !s.in_fever() && spot != nullptr) {
      if (s.walking_quarter()) {
        if (create_check > 0 && !create_ch) {
          s.target_place = spot->position.x;
          // The successor takes this place as the landing place of its own block, so a player who
          // walked here has to move again. A count of 2 hands on 1, then 0, which ends the chain.
          create<dangerous_target>(position).create_check = create_check - 1;
          create_ch = true;
        }
      }
      // A target that goes before its block_drop timer ran out drops the block now, so clearing it
      // quickly does not avoid the block.
      if (!check) {
        drop_block(*this, landing_x());
        check = true;
      }
    }
    // Each target locks the input when it is made, so only the last of a chain gives it back.
    if (create_check == 0 && spot != nullptr) spot->input_unlock.start(1);
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_dangerous_target, position, {.frame = image_button, .scale = scale});
    out.draw(sprite::spr_touch_please, position + vec2{0, 50}, {.frame = image, .scale = 0.8 * scale});
  }

  bool create_ch = false;  ///< It has made its successor.
  bool check = false;      ///< Its block has been dropped.
  int can_walk = 0;        ///< 1 just cleared, 2 the avatar walks to it.
  double target_place = 0;
  double scale = 0.2;
  int image_button = 0;  ///< 1 while a finger is held on it.
  int image = 1;         ///< The hint's frame, blinking between 1 and 2.
  timer time_out{*this, &dangerous_target::on_time_out};
  timer block_drop{*this, &dangerous_target::on_block_drop};
  timer blink{*this, &dangerous_target::on_blink};
};

/// Flashes over the court while the lane empties, then gives way to a dodge target.
class dangerous_teach final : public object {
  static constexpr int shortest_warning = 70;

  void on_create() override {
    depth = layer::displays + 1;
    state().dangerous_on = danger::warning;
    audio().loop(sound::wv_dangerous);
    expiry.start(shortest_warning);
  }

  void on_step() override {
    game_state& s = state();
    const target* spot = catch_point(*this);
    if (s.walking_quarter() && spot != nullptr) position.x = spot->position.x;
    // The stage is cleared before the removal, or on_remove would go on to make a dodge target.
    if (s.in_fever() || !s.alive()) {
      s.dangerous_on = danger::none;
      return remove();
    }
    if (!s.nothing_open()) return expiry.hold();
    if (at_most(alp, 0)) rising = true;
    if (at_least(alp, 1)) rising = false;
    // At 0.06 a step, each fade in or out takes 17 steps, the last one cut short by the clamp.
    alp = std::clamp(alp + (rising ? 0.06 : -0.06), 0.0, 1.0);
    if (spot != nullptr) s.target_place = spot->position.x;
  }

  void on_expiry() {
    // Balls are still on the lane: look again a step later. The 70 steps are thus the least the
    // warning lasts, not its length.
    if (any<ball_parent>()) return expiry.start(1);
    if (target* spot = catch_point(*this)) spot->lock_input();
    remove();
  }

  void on_remove() override {
    audio().stop(sound::wv_dangerous);
    game_state& s = state();
    if (s.dangerous_on == danger::none || s.in_fever()) return;
    if (s.dangerous_on == danger::warning) {
      remove_reactions(*this);
      if (basket_ball_sys* avatar = match_controller(*this)) {
        avatar->set_pose(animation::idle);
        avatar->show();
      }
    }
    create<dangerous_target>(position);
  }

  void on_draw(draw_list& out) override {
    const rect& view = out.view();
    out.draw(sprite::spr_dangerous_teach, vec2{view.left + view.right, view.top + view.bottom} / 2,
             {.alpha = alp});
  }

  double alp = 0;
  bool rising = true;
  timer expiry{*this, &dangerous_teach::on_expiry};
};

}  // namespace

void warn_of_danger(game_ref game, vec2 at) { game.create<dangerous_teach>(at); }

void end_danger(game_ref game) {
  // Comes first because the warning's on_remove reads it: with danger::warning still set, removing
  // the warning would create a new target. In the same way called_off is set on each target before
  // its removal, and the blocks go last.
  game.state().dangerous_on = danger::none;
  game.remove_all<dangerous_teach>();
  for (dangerous_target& each : game.all<dangerous_target>()) {
    each.called_off = true;
    each.remove();
  }
  game.remove_all<dangerous_block_p>();
}

}  // namespace hooplane
