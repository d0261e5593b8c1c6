/*
 * Calls the objects phase by phase, oldest first, while their handlers may create and remove
 * others. begin_step opens a step: it frees what was removed earlier and fixes veterans_, the
 * count that the phases up to end_step visit. Newcomers lie past that count, so they are drawn at
 * once but stepped from the next step. Removed objects keep their slots until then, so indexes
 * stay good.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw_list.h"
#include "engine/input.h"

namespace hooplane {

/// By index, because handlers create objects and so move the vector.
template <class Visit>
void world::for_first(std::size_t count, Visit visit) {
  for (std::size_t index = 0; index < count; ++index) {
    if (actor& each = *actors_[index]; each.live()) visit(each);
  }
}

// World, serial, place and index entry are set before on_create, so that handler can rely on them
// and may add objects itself. Serials start at 1, which leaves 0 for drawing that belongs to no
// object.
void world::add(std::shared_ptr<actor> newcomer, vec2 at) {
  actor& added = *actors_.emplace_back(std::move(newcomer));
  added.world_ = this;
  added.serial_ = ++created_;
  added.position = at;
  index_.add(added);
  added.on_create();
}

void world::begin_step() {
  // Freeing comes before counting: a count taken first could exceed the shortened vector, and
  // for_first would read past its end.
  free_removed();
  veterans_ = actors_.size();
  for_first(veterans_, [](actor& each) { each.on_begin_step(); });
}

// All count before any fires, so a timer that a handler starts is not counted in the same phase,
// whichever of the two objects is older.
void world::run_timers() {
  for_first(veterans_, [](actor& each) {
    for (timer* clock = each.timers_; clock != nullptr; clock = clock->next_) {
      if (clock->left_ > 0 && --clock->left_ == 0) clock->due_ = true;
    }
  });
  for_first(veterans_, [](actor& each) {
    for (timer* clock = each.timers_; clock != nullptr && each.live(); clock = clock->next_) {
      // The mark is cleared before the call, so a handler may start its own timer again. Stopping
      // another due timer also clears its mark, and it does not fire.
      if (std::exchange(clock->due_, false)) clock->handler_();
    }
  });
}

void world::deliver(const input& touches) {
  if (touches.back_pressed()) for_first(veterans_, [](actor& each) { each.on_back_key(); });
  for (int slot = 0; slot < input::max_fingers; ++slot) {
    if (!touches[slot].down && !touches[slot].released) continue;
    for_first(veterans_, [&](actor& each) { deliver_to(each, touches, slot); });
  }
}

void world::deliver_to(actor& subject, const input& touches, int slot) {
  const finger& touch = touches[slot];
  if (subject.covers(touch.position)) {
    if (touch.pressed) subject.on_press(touch.position);
    if (touch.down && subject.live()) subject.on_hold(touch.position);
    if (touch.released) subject.on_release(touch.position);
  }
  if (touch.pressed && subject.live()) subject.on_press_anywhere(touch.position);
}

void world::step() {
  for_first(veterans_, [](actor& each) { each.on_step(); });
}

void world::move() {
  for_first(veterans_, [](actor& each) {
    if (each.velocity == vec2{}) return;
    // Friction shortens the velocity but keeps its direction: speed 5 with friction 2 scales it by
    // 3/5, and friction 8 brings it to 0, not into reverse.
    if (each.friction > 0) {
      const double speed = std::hypot(each.velocity.x, each.velocity.y);
      each.velocity = each.velocity * (std::max(speed - each.friction, 0.0) / speed);
    }
    each.position += each.velocity;
  });
}

void world::simulate() {
  for (const auto& [one, other] : bodies_.simulate()) {
    // The handlers of an earlier contact may have removed either object.
    if (!one->live() || !other->live()) continue;
    one->on_contact(*other);
    if (other->live()) other->on_contact(*one);
  }
}

void world::end_step() {
  for_first(veterans_, [](actor& each) { each.on_end_step(); });
}

void world::draw(draw_list& out) {
  out.restart(view, scenes_started_);
  draw_queue_.clear();
  std::size_t queued = 0;
  for (std::size_t turn = 0; turn < actors_.size(); ++turn) {
    // What a drawing handler creates joins those that are still waiting.
    if (queued < actors_.size()) {
      // Depth is negated so that greater depths are drawn first and end up behind; at equal depth
      // the older object goes first. Sorting from `turn` on leaves those already drawn alone.
      for (; queued < actors_.size(); ++queued) draw_queue_.push_back({-actors_[queued]->depth, queued});
      std::sort(draw_queue_.begin() + static_cast<std::ptrdiff_t>(turn), draw_queue_.end());
    }
    if (actor& each = *actors_[draw_queue_[turn].index]; each.live() && each.visible) {
      out.begin_owner(each.serial_);
      each.on_draw(out);
    }
  }
  out.begin_owner(0);
}

void world::end_scene() {
  for_first(actors_.size(), [](actor& each) { each.on_scene_end(); });
  for (const auto& each : actors_) {
    if (!each->persistent) each->discard();
  }
  view = scene_bounds;
}

void world::start_scene() {
  ++scenes_started_;
  for_first(actors_.size(), [](actor& each) { each.on_scene_start(); });
}

void world::end_application() {
  for_first(actors_.size(), [](actor& each) { each.on_application_end(); });
}

void world::free_removed() {
  if (!std::exchange(holds_removed_, false)) return;
  // The index is cleared first, while the removed objects still exist.
  index_.drop_removed();
  std::erase_if(actors_, [](const auto& each) { return each->removed(); });
}

}  // namespace hooplane
