#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace hooplane {

/// One finger as a step sees it.
struct finger {
  vec2 position;      ///< Stays where the finger left the screen.
  bool down = false;  ///< Also in the step of the press, but not in that of the release.
  bool pressed = false;
  bool released = false;
};

/// Turns touch events, which come at any time, into one state a step.
class input {
public:
  static constexpr int max_fingers = 20;

  void press(int slot, vec2 at) { pending_.push_back({action::press, slot, at}); }
  void move(int slot, vec2 to) { pending_.push_back({action::move, slot, to}); }
  void release(int slot) { pending_.push_back({action::release, slot, {}}); }
  void press_back() { back_pending_ = true; }

  /// A finger changes at most once a step, so a tap shorter than a step is still a press and then a release.
  void begin_step();

  /// Drops a touch in progress: nothing more is seen of the finger until it is pressed anew.
  void forget(int slot);

  /// Drops every touch in progress, and the touches that have come but that no step has seen yet.
  void forget_all();

  const finger& operator[](int slot) const { return fingers_[slot]; }
  std::span<const finger> fingers() const { return fingers_; }
  bool back_pressed() const { return back_pressed_; }

private:
  enum class action { press, move, release };

  struct event {
    action what;
    int slot;
    vec2 at;
  };

  bool apply(const event& next);

  std::array<finger, max_fingers> fingers_{};
  std::vector<event> pending_;
  bool back_pending_ = false;
  bool back_pressed_ = false;
};

}  // namespace hooplane
