/*
 * Owns the game's parts and advances them in a fixed order: input, timers, video results, object
 * steps, movement, scene change, drawing, saving. A requested scene is built before the drawing,
 * so the picture already shows the new room.
 */
#include "common/game.h"

#include <utility>

#include "common/object.h"
#include "common/save_notice.h"
#include "common/solids.h"

namespace hooplane {

game::game(const services& outside, navigator& screens, const game_options& options)
    : game_ref(owned_),
      owned_{.outside = outside,
             .screens = screens,
             .saves = settings_store(options.saves, saved::file_names()),
             .objects = world(court_physics),
             .random = generator(options.seed),
             .decor = generator(~options.seed)} {}

void game::start() {
  place_save_notice(*this);
  enter(scene::room_start_logo);
}

void game::step() {
  if (ended_) return;
  world& everything = objects();

  touches().begin_step();
  everything.begin_step();
  everything.run_timers();
  everything.deliver(touches());
  report_videos();
  everything.step();
  everything.move();
  everything.simulate();
  everything.end_step();
  // The request is cleared before `enter`, so one made while the new scene is being built survives
  // until the next step.
  if (const auto next = std::exchange(owned_.next_room, std::nullopt)) {
    everything.end_scene();
    enter(*next);
  }
  everything.draw(picture_);

  saves().end_step();
  if (owned_.quitting) end();
}

void game::end() {
  if (std::exchange(ended_, true)) return;
  objects().end_application();
  saves().flush();
}

void game::enter(scene next) {
  // The room is set first, so that objects created by `build` read the new one.
  owned_.room = next;
  screens().build(next);
  objects().start_scene();
}

void game::report_videos() {
  for (video_service* network : {&outside().videos, &outside().second_videos}) {
    const auto how = network->take_result();
    if (!how) continue;
    // The viewer is cleared before it is told, so its handler may start another video and register
    // again.
    if (object* viewer = std::exchange(owned_.video_viewer, {}).get()) viewer->on_video_end(*how);
  }
}

}  // namespace hooplane
