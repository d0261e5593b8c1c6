/*
 * Covers a change of arena with two dark panels that part from the middle. The door copies the
 * arena and look when it is made, so it goes on showing the old ones after the state moves on. The
 * slide advances in the drawing itself, and hold_door holds the same pictures and frames ahead of
 * time.
 */
#include "arena/arena.h"
#include "arena/themes.h"
#include "common/object.h"

namespace hooplane {
namespace {

/// Two dark panels that show the arena just left and slide apart.
class background_part final : public object {
public:
  background_part(int arena, int look) : play_ground(arena), play_ground_random(look) { depth = layer::door; }

private:
  static constexpr int speed = 12;
  static constexpr int gone = 680;

  void on_create() override { audio().play(sound::wv_door, 0); }

  void on_draw(draw_list& out) override {
    // From 0 in strides of 12, the 57th drawing reaches 684; the one after it removes the door.
    if (part_x < gone) {
      part_x += speed;
    } else {
      remove();
    }
    const bool hell = state().hell_start;
    // Either lookup may come back empty; when both give art, the look's panels are drawn after the
    // arena's.
    if (const auto art = door_of_arena(play_ground, hell)) draw_panels(out, *art);
    if (const auto art = door_of_look(play_ground_random, hell)) draw_panels(out, *art);
  }

  void draw_panels(draw_list& out, door_art art) const {
    const sprite_style dark{.tint = colours::dark_grey};
    for (const double x : {-part_x, 640.0 + part_x}) out.draw(art.backdrop, {x, 0}, dark);
    sprite_style court = dark;
    court.frame = 1;
    for (const double x : {-part_x, 640.0 + part_x}) out.draw(art.floor, {x, 0}, court);
  }

  double part_x = 0;  ///< How far each panel has slid from the middle.
  int play_ground;
  int play_ground_random;
};

}  // namespace

void hold_door(draw_list& out, const game_state& state) {
  for (const auto art : {door_of_arena(state.play_ground, state.hell_start),
                         door_of_look(state.play_ground_random, state.hell_start)}) {
    if (!art) continue;
    out.hold(art->backdrop, 0);
    out.hold(art->floor, 1);
  }
}

void open_door(game_ref game) {
  game.create<background_part>({}, game.state().play_ground, game.state().play_ground_random);
}

}  // namespace hooplane
