#include "engine/actor.h"

#include <utility>

#include "engine/world.h"

namespace hooplane {

timer::timer(actor& owner, std::function<void()> handler) : handler_(std::move(handler)) {
  // Appended, so that timers that are due together fire in the order of their declaration.
  timer** end = &owner.timers_;
  while (*end != nullptr) end = &(*end)->next_;
  *end = this;
}

void actor::remove() {
  if (std::exchange(removed_, true)) return;
  on_remove();
  discard();
}

void actor::discard() {
  removed_ = true;
  body_.reset();
  world_->note_removal();
}

rigid_body& actor::attach_body(const body_plan& plan) {
  body_ = world_->bodies().make_body(*this, plan);
  return *body_;
}

void actor::take_body(actor& from) {
  body_ = std::move(from.body_);
  if (body_) body_->set_owner(*this);
}

}  // namespace hooplane
