#pragma once

#include <functional>

namespace hooplane {

class actor;

/// Counts steps down and then calls its handler. It must live exactly as long as its owner: make it a member.
class timer {
public:
  timer(actor& owner, std::function<void()> handler);

  template <class Kind, class Base>
  timer(Kind& owner, void (Base::*handler)()) : timer(owner, [&owner, handler] { (owner.*handler)(); }) {}

  timer(const timer&) = delete;
  timer& operator=(const timer&) = delete;

  /// Fires in the `steps`th timer phase from now. Starting a running timer moves it.
  void start(int steps) {
    left_ = steps;
    due_ = false;
  }

  void stop() { start(0); }

  /// Called every step, keeps a running timer where it stands.
  void hold() {
    if (left_ > 0) ++left_;
  }

  bool running() const { return left_ > 0 || due_; }
  int steps_left() const { return left_; }

private:
  friend class world;

  std::function<void()> handler_;
  timer* next_ = nullptr;
  int left_ = 0;
  bool due_ = false;
};

}  // namespace hooplane
