/*
 * Moves the balls along the lane and settles what a hit, a hold or a miss brings. A single ball is
 * one object, while a long ball builds itself as it rolls: the head creates the first body
 * segment, each segment the next, the last one the tail, and the tail the end ball. hand_down
 * passes kind, side and ball_id along this chain, and the shared id lets a release or the end of
 * the chain reach the other parts. Parts are mostly marked with destroy first and act on it in
 * their own step. Scores, health and the fever count live in the shared game state.
 */
#include "match/balls.h"

#include <algorithm>
#include <array>

#include "arena/effects.h"
#include "match/controller.h"
#include "match/reaction_avatar.h"
#include "shooting/catch_point.h"
#include "shooting/tutorial.h"

namespace hooplane {
namespace {

constexpr double far_margin = 30;
// Paid per part of a healing long ball: with meter 12 there are 13 segments, a head and a tail, so
// 7.5 in all when every part is taken.
constexpr double part_heal = 0.5;
constexpr int lost_ball_damage = 30;
/// Half the width of an end ball as the catch point sees it, more than its picture's: the pick box, 50 px to
/// either side of the catch point, must reach every end ball within the 90 px of its judgement's edge.
constexpr double end_ball_reach = 40;
/// The head's collar and the tail's socket close the ends of the body.
constexpr int over_body = layer::lane_balls - 1;

// Indexed by the value of ball_kind, so the order here must follow that enum.
constexpr std::array<sprite, 3> flash_of_kind{sprite::spr_effect_long_0, sprite::spr_effect_long_1,
                                              sprite::spr_effect_long_2};

spark_look sparks_of(ball_kind kind) {
  switch (kind) {
    case ball_kind::bonus: return {.color = colours::cyan};
    case ball_kind::fever: return {.rainbow = true};
    case ball_kind::normal: break;
  }
  return {.color = colours::yellow};
}

sprite flash_of(ball_kind kind) { return flash_of_kind[static_cast<std::size_t>(kind)]; }

/// Where the catch point stands, or its rest place before there is one.
vec2 catch_place(game_ref game) {
  const target* spot = catch_point(game);
  return spot != nullptr ? spot->position : target::rest_place;
}

bool catch_point_meets(game_ref game, const rect& area) {
  const target* spot = catch_point(game);
  return spot != nullptr && spot->meets(area);
}

bool catch_point_holds(game_ref game) {
  const target* spot = catch_point(game);
  return spot != nullptr && spot->long_ball_check;
}

int held_chain(game_ref game) {
  const target* spot = catch_point(game);
  // -1 stands for no chain, so ball ids must not be negative.
  return spot != nullptr ? spot->ball_id : -1;
}

bool any_finger(game_ref game, bool finger::*what) {
  return std::ranges::any_of(game.touches().fingers(), [what](const finger& each) { return each.*what; });
}

/// Whether the catch point's box comes within `radius` of `centre`.
bool catch_point_within(game_ref game, vec2 centre, double radius) {
  const target* spot = catch_point(game);
  if (spot == nullptr || !spot->hit_box) return false;
  const rect box = *spot->hit_box + spot->position;
  // Clamping gives the box's nearest point: for a box from 100 to 200, a centre at 230 is 30 away
  // and one at 150 is 0 away. Squares are compared, so no root is needed.
  const double dx = centre.x - std::clamp(centre.x, box.left, box.right);
  const double dy = centre.y - std::clamp(centre.y, box.top, box.bottom);
  return dx * dx + dy * dy <= radius * radius;
}

/// The hold note's parts roll only while play runs: no panel, no hint freeze, no fever.
bool lane_rolls(const game_state& state) {
  return state.nothing_open() && !state.tutorial_stop && !state.in_fever();
}

template <class Part>
void hand_down(const lane_ball& from, Part& to) {
  // Runs after create, and so after the new part's on_create, which cannot read these fields yet.
  // The meter is not copied; callers set it where it matters.
  to.ball_select = from.ball_select;
  to.hurt_item = from.hurt_item;
  to.right_cr = from.right_cr;
  to.left_cr = from.left_cr;
  to.ball_id = from.ball_id;
}

}  // namespace

lane_ball::lane_ball() { depth = layer::lane_balls; }

double lane_ball::lane_speed() const { return state().ball_speed + state().ball_minus_speed; }

bool lane_ball::past_far_edge() const {
  // A ball from the right leaves on the left, so it is past the edge below x -30.
  return (right_cr && position.x < -far_margin) || (left_cr && position.x > scene_size.x + far_margin);
}

int lane_ball::points() const { return points_of(ball_select) * (state().hell_start ? 2 : 1); }

void lane_ball::charge_loss() {
  game_state& now = state();
  if (now.tutorial_page > 0) return tutorial_missed(*this);
  // Defence softens the loss: a DF_STAT of 5 makes it 25. In the tutorial a miss costs no health
  // here.
  if (now.alive()) now.hurt_gaze -= lost_ball_damage - now.DF_STAT;
}

// Sets the side on which place_and_pose_avatar puts the avatar. That method resets it to 1 outside
// two-hoop quarters.
void lane_ball::face_avatar() const { state().images_xcale = right_cr ? 1 : -1; }

void lane_ball::heal(double amount) const {
  if (hurt_item) state().hurt_gaze += amount;
}

void lane_ball::draw_part(draw_list& out, sprite own, sprite healing, double stretch, double alpha) const {
  out.draw(hurt_item ? healing : own, position,
           {.frame = hurt_item ? 0 : static_cast<int>(ball_select),
            .scale = {facing_scale() * stretch, 1},
            .alpha = alpha});
}

// The rolling ball.

void ball::on_create() { take_hit_box(sprite::spr_ball); }

void ball::on_step() {
  game_state& now = state();
  // A healing ball counts as normal, so it never pays as a bonus or feeds the fever count.
  if (hurt_item) ball_select = ball_kind::normal;
  if (now.nothing_open()) {
    if (!now.in_fever() && !destroy) roll();
    if (destroy) pop();
  }
  // A popped ball is gone already and must not also be charged as lost.
  if (removed()) return;
  if (now.in_fever()) return remove();
  if (past_far_edge()) {
    charge_loss();
    remove();
  }
}

void ball::roll() {
  const double c = catch_place(*this).x;
  // The ball slows a little near the catch point, from 220 before it to 50 past it. With the catch
  // point at 300, a ball from the right slows between 520 and 250, by 0.002 more in each step; ten
  // steps make 0.02. Outside that stretch the slowing starts afresh.
  const bool near = right_cr ? (c - 50 < position.x && position.x < c + 220)
                             : (c - 220 < position.x && position.x < c + 50);
  ball_speed_checking = near ? ball_speed_checking - 0.002 : 0;
  if (has_heading())
    position.x += heading() * (state().ball_speed + ball_speed_checking + state().ball_minus_speed);
}

void ball::pop() {
  // The effects appear at the catch point's x, not where the ball was when it was hit.
  const vec2 spot{catch_place(*this).x, position.y};
  spark_burst(*this, spot, 8, hurt_item ? spark_look{.color = colours::green} : sparks_of(ball_select));
  const sprite flash = hurt_item ? sprite::spr_heal_flash : flash_of(ball_select);
  hit_flash(*this, spot + vec2{3, -10}, {.spr = flash, .scale = 2.5, .follows_catch_point = true});
  heal(10);
  remove();
}

void ball::on_remove() {
  if (success) pay_scored_ball(*this, ball_select);
}

void ball::on_draw(draw_list& out) {
  out.draw(hurt_item ? sprite::spr_hurt : sprite::spr_ball, position,
           {.frame = hurt_item ? 0 : static_cast<int>(ball_select), .alpha = alp});
}

// The head of a long ball.

void long_ball_left::on_create() {
  take_hit_box(sprite::spr_ball);
  depth = over_body;
  // A larger long_ball_meter shortens the longest body: 10 gives 12 to 25, and from 23 on the
  // length is always 12. roll_long_ball may replace it afterwards.
  meter = random().integer(12, std::max(12, 35 - state().long_ball_meter));
}

void long_ball_left::on_step() {
  game_state& now = state();
  // Checked before the test for open panels, so a release while one is open still ends the hold.
  if (first_finger().released && stoping) {
    const int chain = held_chain(*this);
    for (auto& head : all<long_ball_left>()) {
      if (head.ball_id == chain) head.destroy = true;
    }
    for (auto& tail : all<long_ball_right>()) {
      if (tail.ball_id == chain) tail.destroy = true;
    }
    destroy = true;
  }
  if (!now.nothing_open()) return;

  // A hold can also end without a release, when the catch point lets go.
  if (stoping && !catch_point_holds(*this)) destroy = true;
  if (!stoping && lane_rolls(now)) position.x += heading() * lane_speed();
  if (stoping) {
    face_avatar();
    // Only a head that was held pays and heals; one destroyed while still rolling just goes.
    if (destroy) {
      now.scores += points();
      heal(part_heal);
      return remove();
    }
  } else if (destroy) {
    return remove();
  }
  // The body starts in the first step rather than in on_create, because side, kind, id and meter
  // are filled in only after the head is created.
  if (!check) {
    auto& first_segment = create<long_ball_center>(position);
    hand_down(*this, first_segment);
    first_segment.meter = meter;
    first_segment.meter_maxing = meter;
    check = true;
  }
  if (past_far_edge() || !has_heading() || now.in_fever()) return remove();
  if (now.tutorial_page > 0 && catch_point_meets(*this, rect::around(position, {50, 30}))) {
    if (target* spot = catch_point(*this)) spot->unlock_input();
  }
}

void long_ball_left::on_draw(draw_list& out) {
  draw_part(out, sprite::spr_long_ball_left, sprite::spr_hurt_left, 1, 1);
}

// The body.

bool long_ball_center::is_cue() const {
  const int cue = cue_count(state());
  // With ball_speed 8 and no ball_minus_speed the cue is 7: the segment created with meter 8 reads
  // 7 once it has made its follower. A body of meter 5 never reaches that number, so its first
  // segment is the cue; later segments are kept out of this second rule by later_segment.
  return meter_timing == cue || (meter_maxing != later_segment && meter_maxing <= cue);
}

void long_ball_center::on_create() { take_hit_box(sprite::spr_long_ball_center); }

void long_ball_center::on_begin_step() {
  if (!state().nothing_open() || dest_check != segment_state::taken) return;
  game_state& now = state();
  if (is_cue()) {
    remove_reactions(*this);
    basket_ball_sys* avatar = match_controller(*this);
    if (avatar != nullptr) {
      if (ball_select == ball_kind::bonus && now.SCORE_STAT > 0) {
        // The trick is limited by the stat: SCORE_STAT 2 gives 1 or 2, and 3 or more gives 1 to 3.
        // shot_of picks the animation by this number.
        now.ball_shoots_patern = random().integer(1, std::min(3, now.SCORE_STAT));
        avatar->success_char = 3;
      } else {
        avatar->success_char = 1;
      }
      // Busy steps keep the charge pose and the idle return from cutting the shot short.
      avatar->idle = 28;
      avatar->restart_pose();
    }
  }
  few_sparks(*this, {catch_place(*this).x, position.y}, sparks_of(ball_select));
  heal(part_heal);
  now.scores += (ball_select == ball_kind::bonus ? 2 : 1) * (now.hell_start ? 2 : 1);
  // Moving on from taken makes each segment pay only once.
  dest_check = segment_state::scored;
}

void long_ball_center::on_step() {
  game_state& now = state();
  // Only segments that the catch point has reached end with the release; those still rolling go
  // on.
  if (first_finger().released && dest_check != segment_state::rolling) destroy = true;
  if (!now.nothing_open()) return;

  if (past_far_edge() || !has_heading()) return remove();
  if (dest_check != segment_state::rolling && !catch_point_holds(*this)) destroy = true;
  meter_timing = meter;
  if (destroy) return remove();
  if (dest_check == segment_state::rolling && lane_rolls(now)) position.x += heading() * lane_speed();
  if (!check) {
    // Each segment makes one follower in its first step, one step's travel behind it. A newcomer
    // is stepped only from the next step, so the body grows by one segment per step until meter 0
    // makes the tail.
    if (meter > 0) {
      --meter;
      auto& next =
          create<long_ball_center>(position - vec2{heading() * static_cast<double>(now.ball_speed), 0});
      hand_down(*this, next);
      next.meter = meter;
      next.meter_maxing = later_segment;
    } else {
      hand_down(*this, create<long_ball_right>(position));
      meter = -1;
    }
    check = true;
  }
  if (now.in_fever()) remove();
}

void long_ball_center::on_draw(draw_list& out) {
  // Segments lie further apart at higher speed, so they are stretched with it: speed 10 gives 0.9.
  draw_part(out, sprite::spr_long_ball_center, sprite::spr_hurt_center, lane_speed() * 0.09, alp);
}

// The tail.

void long_ball_right::on_create() {
  take_hit_box(sprite::spr_ball);
  depth = over_body;
}

void long_ball_right::on_step() {
  game_state& now = state();
  if (!now.nothing_open() || now.tutorial_stop) return;
  if (!has_heading()) return remove();
  if (!now.in_fever()) position.x += heading() * lane_speed();
  if (destroy) {
    few_sparks(*this, {catch_place(*this).x, position.y}, sparks_of(ball_select));
    heal(part_heal);
    return remove();
  }
  if (past_far_edge()) {
    charge_loss();
    return remove();
  }
  if (now.in_fever()) return remove();
  if (any_finger(*this, &finger::down) && catch_point_holds(*this)) {
    // The wider box is met first and creates the end ball, once, just behind the tail. The
    // narrower box then marks the tail, which sparks and goes in its next step.
    if (!ball_check && catch_point_meets(*this, rect::around(position, {30, 60}))) {
      hand_down(*this, create<long_ball>(position - vec2{heading() * 4.0, 0}));
      ball_check = true;
    }
    if (catch_point_meets(*this, rect::around(position, {20, 30}))) destroy = true;
  }
}

void long_ball_right::on_draw(draw_list& out) {
  draw_part(out, sprite::spr_long_ball_right, sprite::spr_hurt_right, 1, alp);
}

// The end ball.

void long_ball::on_create() {
  take_hit_box(sprite::spr_ball);
  // take_hit_box has to come first, as these lines widen the box it set. A box that is already
  // wider stays as it is.
  hit_box->left = std::min(hit_box->left, -end_ball_reach);
  hit_box->right = std::max(hit_box->right, end_ball_reach);
}

void long_ball::on_step() {
  game_state& now = state();
  if (now.nothing_open() && !now.tutorial_stop) {
    if (destroy) {
      pop();
      return;
    }
    if (!now.in_fever()) position.x += heading() * lane_speed();
  }
  if (past_far_edge()) {
    charge_loss();
    return remove();
  }
  if (!has_heading() || now.in_fever()) remove();
}

void long_ball::pop() {
  if (success) {
    if (basket_ball_sys* avatar = match_controller(*this)) {
      // The timer outlasts the busy count on purpose: on_idle_return does nothing while idle is
      // above 0, and 10 has run down before the twelfth phase.
      avatar->idle = 10;
      avatar->idle_return.start(12);
    }
  }
  face_avatar();
  audio().play(sound::attack_2, 1);
  spark_burst(*this, {catch_place(*this).x, position.y}, 10, sparks_of(ball_select));
  if (hurt_item) state().hurt_gaze += random().integer(5, 12);
  remove();
}

void long_ball::on_end_step() {
  if (!any_finger(*this, &finger::released) || ball_id != held_chain(*this)) return;
  face_avatar();
  // Letting go with the end ball more than 120 from the catch point's box forfeits it: success is
  // cleared before remove, so on_remove pays nothing. A closer ball is left alone here.
  if (!catch_point_within(*this, position, 120)) {
    success = false;
    remove();
  }
}

void long_ball::on_remove() {
  // Whatever removed the end ball, the segments and heads of the chain at the catch point are
  // marked to go with it. Payment follows only for a success.
  const int chain = held_chain(*this);
  for (auto& segment : all<long_ball_center>()) {
    if (segment.ball_id == chain) segment.destroy = true;
  }
  for (auto& head : all<long_ball_left>()) {
    if (head.ball_id == chain) head.destroy = true;
  }
  if (!success) return;
  hit_flash(*this, {catch_place(*this).x, position.y - 10},
            {.spr = flash_of(ball_select), .scale = 3.5, .follows_catch_point = true});
  pay_scored_ball(*this, ball_select);
}

void long_ball::on_draw(draw_list& out) { draw_part(out, sprite::spr_ball, sprite::spr_hurt, 1, alp); }

int cue_count(const game_state& state) {
  return rounded(state.ball_speed / 2.0 + state.ball_minus_speed / 2.0 + 3);
}

ball& roll_ball(game_ref game, double x, lane_side side, ball_kind kind, bool heal, int id) {
  // create runs on_create at once, so the ball's kind, side and id are set only after it.
  ball& made = game.create<ball>({x, lane_y});
  made.enter_from(side);
  made.ball_select = kind;
  made.hurt_item = heal;
  made.ball_id = id;
  return made;
}

long_ball_left& roll_long_ball(game_ref game, double x, lane_side side, ball_kind kind, bool heal, int id,
                               int meter) {
  long_ball_left& made = game.create<long_ball_left>({x, lane_y});
  made.enter_from(side);
  made.ball_select = kind;
  made.hurt_item = heal;
  made.ball_id = id;
  // A negative meter keeps the random length chosen in on_create.
  if (meter >= 0) made.meter = meter;
  return made;
}

void pay_scored_ball(game_ref game, ball_kind kind) {
  game_state& state = game.state();
  state.scores += points_of(kind) * (state.hell_start ? 2 : 1);
  // Fever balls count only up to the limit. The one that reaches it fills the gauge and plays the
  // sound; further ones just score, so the gauge is not refilled.
  if (kind != ball_kind::fever || state.fever_mode >= fever_balls_to_fever) return;
  if (++state.fever_mode == fever_balls_to_fever) {
    state.fever_gaze = state.fever_gaze_max;
    game.audio().play(sound::fever, 1);
  }
}

}  // namespace hooplane
