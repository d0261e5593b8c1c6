#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/actor.h"
#include "engine/kind_index.h"
#include "engine/physics.h"
#include "engine/roster.h"

namespace hooplane {

class input;

/// Owns the objects and calls them, phase by phase, in the order of their creation.
class world {
public:
  explicit world(const physics_rules& rules) : bodies_(rules) {}

  /// Runs the newcomer's `on_create` at once. It is drawn in this step, and stepped from the next.
  void add(std::shared_ptr<actor> newcomer, vec2 at);

  template <class Kind>
  roster<Kind> all() {
    return roster<Kind>(index_.members(typeid(Kind), is<Kind>, actors_));
  }

  /// Inactive objects too, and those removed in this step.
  std::span<const std::shared_ptr<actor>> everyone() const { return actors_; }

  physics& bodies() { return bodies_; }

  /// The part of the scene that fills the window.
  rect view = scene_bounds;

  void begin_step();
  void run_timers();
  void deliver(const input& touches);
  void step();
  void move();
  void simulate();
  void end_step();
  void draw(draw_list& out);

  /// Drops all but the persistent objects, without their removal handlers.
  void end_scene();
  void start_scene();
  void end_application();

private:
  friend class actor;

  struct draw_turn {
    int depth;
    std::size_t index;
    auto operator<=>(const draw_turn&) const = default;
  };

  template <class Visit>
  void for_first(std::size_t count, Visit visit);

  void note_removal() { holds_removed_ = true; }
  void free_removed();
  static void deliver_to(actor& subject, const input& touches, int slot);

  physics bodies_;  // Before the actors, whose bodies must go first.
  std::vector<std::shared_ptr<actor>> actors_;
  kind_index index_;
  std::vector<draw_turn> draw_queue_;
  std::size_t veterans_ = 0;  ///< How many of the actors are older than this step.
  int scenes_started_ = 0;
  std::uint32_t created_ = 0;
  bool holds_removed_ = false;
};

}  // namespace hooplane
