/*
 * Places the hoops and the fixed bodies of the court and runs those that change during play. A
 * hoop consists of an aim point, a solid rim with its board, and a net that only watches for
 * balls. A deferred rim is a `Platform` without a body, which replaces itself with a bare
 * `goalposts` once a ball is high enough. The floor opens and closes with the ball cleaner and the
 * fever gauge.
 */
#include "shooting/court.h"

#include "arena/effects.h"
#include "common/solids.h"
#include "shooting/shooting.h"

namespace hooplane {
namespace {

constexpr double rim_reach = 50;  ///< From the rim's centre to either end.
constexpr double floor_width = 1880;

struct hoop_places {
  vec2 aim;
  vec2 rim;
};

hoop_places places_of(hoop_side side) {
  switch (side) {
    case hoop_side::right: return {{1110, 340}, {1108, 352}};
    case hoop_side::left: return {{174, 340}, {172, 352}};
    case hoop_side::only: break;
  }
  // The single hoop ends here. In each of the three pairs the aim and the rim's centre are 2 px
  // apart in x.
  return {{980, 340}, {982, 352}};
}

/// A fixed body of the court that spans the scene, with its top at the object's position.
void lay_floor(object& floor, solid kind, double thickness) {
  const rect slab{-floor_width / 2, 0, floor_width / 2, thickness};
  floor.attach_body({.kind = kind, .shapes = {slab}, .fixed = true, .restitution = 0.3, .friction = 0.6});
  floor.hit_box = slab;
}

}  // namespace

void place_hoop(game_ref game, hoop_side side) {
  const hoop_places places = places_of(side);
  const bool left = side == hoop_side::left;
  if (left) {
    game.create<ball_target_L>(places.aim);
  } else {
    game.create<ball_target>(places.aim);
  }
  // The rim and the net are separate objects at one place because they draw on different layers,
  // `hoop_back` and `hoop_front`.
  game.create<goalposts>(places.rim, left);
  game.create<goalposts_R>(places.rim, left);
  // The right hoop of two is placed first, so a waiting deferred rim ends on it.
  if (!left) {
    for (Platform& waiting : game.all<Platform>()) waiting.position = places.rim;
  }
}

void place_deferred_rim(game_ref game) { game.create<Platform>(places_of(hoop_side::only).rim); }

// A `Platform` still waiting is left in place; `place_hoop()` moves it to the new rim.
void remove_hoops(game_ref game) { game.remove_all<goalposts_R, goalposts, ball_target, ball_target_L>(); }

void place_court_bodies(game_ref game) {
  game.create<up_block>({scene_centre.x, 570});
  game.create<down_block>({scene_centre.x, 700});
  // The centres are 160, 480, 800 and 1120, and each slab is 320 wide, so the four cover 0 to 1280
  // without a gap.
  for (int quarter = 0; quarter < 4; ++quarter) game.create<player_solid>({160 + 320.0 * quarter, 690});
  // The two blocks cover the same 1280 px, with their top 4 px above the court floor's 570.
  game.create<court_block>({320, 566});
  game.create<court_block>({960, 566});
}

void remove_player_solids(game_ref game) { game.remove_all<player_solid>(); }

// The rim's two ends and the board stop a ball; between them it drops through.
void goalposts::on_create() {
  depth = layer::hoop_back;
  take_hit_box(sprite::spr_rim_back);
  // Relative to the rim's centre: for the right hoop at 1108 the rim's ends lie at 1058 and 1158
  // and the board spans 1166 to 1178. Mirroring negates both x values and swaps them to keep left
  // before right.
  const rect board = mirrored_ ? rect{-70, -150, -58, 30} : rect{58, -150, 70, 30};
  attach_body({.kind = solid::rim,
               .shapes = {circle{4, {-rim_reach, 0}}, circle{4, {rim_reach, 0}}, board},
               .fixed = true,
               .restitution = 0.45,
               .friction = 0.3});
}

void goalposts::on_draw(draw_list& out) {
  if (bare_) return;
  const scaling facing{mirrored_ ? -1.0 : 1.0, 1};
  out.draw(sprite::spr_hoop_board, position, {.scale = facing});
  out.draw(sprite::spr_rim_back, position, {.scale = facing});
}

void goalposts_R::on_create() {
  depth = layer::hoop_front;
  hit_box = rect{-54, 0, 54, 40};
  mesh.set_speed(0);
}

void goalposts_R::on_step() {
  mesh.advance();
  const bool passing =
      first_in<shot_ball_p>(*hit_box + position) || first_in<fever_shot_p>(*hit_box + position);
  // The swing starts only when the net goes from empty to occupied; a second ball entering while
  // the first is still inside does not restart it.
  if (passing && !swinging_) {
    mesh.repeat(animation::goalpost);
    mesh.set_speed(1);
  } else if (!passing) {
    mesh.set_frame(0);
    mesh.set_speed(0);
  }
  swinging_ = passing;
}

void goalposts_R::on_draw(draw_list& out) {
  const scaling facing{mirrored_ ? -1.0 : 1.0, 1};
  mesh.draw(out, position, {.scale = facing});
  out.draw(sprite::spr_rim_front, position, {.scale = facing});
}

void up_block::on_create() { lay_floor(*this, solid::court_floor, 60); }

void up_block::on_step() {
  const game_state& s = state();
  const bool cleaner = any<ball_cleaner_p>();
  // Opening and closing have different conditions, so the floor does not flicker between them. It
  // opens with a cleaner present and `fever_gaze` at 20 or less; with the cleaner gone and the
  // gauge at 10 it stays open until the gauge reaches 0.
  if (!open_ && cleaner && s.fever_gaze <= 20) {
    open_ = true;
    body()->become(solid::ghost);
  } else if (open_ && !cleaner && s.fever_gaze <= 0) {
    open_ = false;
    body()->become(solid::court_floor);
  }
}

void down_block::on_create() { lay_floor(*this, solid::lower_floor, 60); }

void player_solid::on_create() {
  const rect slab{-160, 0, 160, 40};
  attach_body(
      {.kind = solid::player_solid, .shapes = {slab}, .fixed = true, .restitution = 0.3, .friction = 0.6});
  hit_box = slab;
}

void player_solid::on_step() {
  if (!(*hit_box + position).overlaps(scene_bounds)) remove();
}

// Runs for each slab removed, so `remove_player_solids()` makes one flash per slab still there.
void player_solid::on_remove() { pop_flash(*this, position, 1.5); }

void court_block::on_create() {
  const rect slab{-320, 0, 320, 8};
  attach_body(
      {.kind = solid::court_block, .shapes = {slab}, .fixed = true, .restitution = 0.3, .friction = 0.6});
  hit_box = slab;
}

// Only a hit box and no body, so balls pass through it while it waits.
void Platform::on_create() { hit_box = rect{-54, -10, 54, 10}; }

void Platform::on_step() {
  const actor* oldest = first<shot_ball_p>();
  // y grows downwards: for a rim at 352 the ball has to be above 320. Only the first shot ball is
  // looked at; a later one does not trigger the change while that one exists.
  if (!oldest || oldest->position.y >= position.y - 32) return;
  // Bare, because the hoop already shows here; a second drawn board and rim would lie on top of
  // it.
  create<goalposts>(position, false, true);
  remove();
}

}  // namespace hooplane
