#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/assets.h"
#include "engine/geometry.h"
#include "engine/physics.h"
#include "engine/timer.h"

namespace hooplane {

class draw_list;
class world;

/// Something that lives in a world. A kind is a class derived from this one; a family is any base class
/// that several kinds share, be it an empty struct.
class actor : public std::enable_shared_from_this<actor> {
public:
  actor() = default;
  actor(const actor&) = delete;
  actor& operator=(const actor&) = delete;
  virtual ~actor() = default;

  vec2 position;
  vec2 velocity;                ///< Added to the position in the motion phase.
  double friction = 0;          ///< Taken off the speed just before that.
  int depth = 0;                ///< A lower depth is drawn later, on top.
  bool visible = true;          ///< While false, `on_draw` is not called. Touches still arrive.
  bool active = true;           ///< While false, no handler runs, no timer counts and no search finds it.
  bool persistent = false;      ///< Outlives the scene.
  std::optional<rect> hit_box;  ///< Relative to the position.

  void take_hit_box(sprite picture) { hit_box = info(picture).hit_box; }
  bool covers(vec2 point) const { return hit_box && (*hit_box + position).contains(point); }
  bool meets(const rect& area) const { return hit_box && (*hit_box + position).overlaps(area); }
  bool meets(const actor& other) const { return other.hit_box && meets(*other.hit_box + other.position); }

  /// Runs `on_remove` at once. The object stays readable until the step is over, so the caller may run on.
  void remove();

  /// Goes without `on_remove`.
  void discard();

  bool removed() const { return removed_; }
  bool live() const { return active && !removed_; }

  /// From now on physics moves the object: change its position and speed through the body.
  rigid_body& attach_body(const body_plan& plan);

  /// Takes over another object's body in mid-flight.
  void take_body(actor& from);

  /// None before `attach_body` and after the removal.
  rigid_body* body() const { return body_.get(); }

protected:
  virtual void on_create() {}
  virtual void on_remove() {}

  /// After the scene's set-up, for persistent and new objects alike.
  virtual void on_scene_start() {}
  virtual void on_scene_end() {}
  virtual void on_application_end() {}

  virtual void on_begin_step() {}

  /// Once for each finger within the hit box.
  virtual void on_press(vec2 /*at*/) {}
  virtual void on_hold(vec2 /*at*/) {}
  virtual void on_release(vec2 /*at*/) {}

  /// Once for each finger, wherever it is.
  virtual void on_press_anywhere(vec2 /*at*/) {}
  virtual void on_back_key() {}

  virtual void on_step() {}

  /// For both objects, when their bodies begin to touch.
  virtual void on_contact(actor& /*other*/) {}
  virtual void on_end_step() {}
  virtual void on_draw(draw_list& /*out*/) {}

private:
  friend class timer;
  friend class world;

  world* world_ = nullptr;
  timer* timers_ = nullptr;
  std::uint32_t serial_ =
      0;  ///< Its place among all the objects of the world, 1 for the first; keys its draws.
  std::unique_ptr<rigid_body> body_;
  bool removed_ = false;
};

/// Whether an object is of a kind or in a family.
template <class Kind>
bool is(const actor& subject) {
  return dynamic_cast<const Kind*>(&subject) != nullptr;
}

/// Refers to an object without keeping it: empty from the moment the object is removed.
template <class Kind>
class handle {
public:
  handle() = default;
  handle(Kind& subject) : subject_(subject.weak_from_this()) {}
  handle(Kind* subject) : subject_(subject ? subject->weak_from_this() : std::weak_ptr<actor>{}) {}

  Kind* get() const {
    const std::shared_ptr<actor> subject = subject_.lock();
    return subject && !subject->removed() ? static_cast<Kind*>(subject.get()) : nullptr;
  }

  Kind* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

private:
  std::weak_ptr<actor> subject_;
};

}  // namespace hooplane
