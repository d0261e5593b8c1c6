/*
 * Plays a rig's animations and draws its figure layer by layer. play and set_frame settle the
 * motion and the frame; draw_layers looks up that frame's pose for each layer, and picture_of
 * chooses what to show there from prop, attachments and skin. The rig's tables are pointed into,
 * not copied, so they must outlive the skeleton.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"

namespace hooplane {
namespace {

constexpr colour far_side = colour::hex(0xe6dce6);

template <class Info, class Id>
const Info* find(std::span<const Info> table, Id id) {
  const auto found = std::ranges::find(table, id, &Info::id);
  return found == table.end() ? nullptr : &*found;
}

constexpr colour multiply(colour a, colour b) {
  const auto channel = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
  return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)};
}

constexpr affine placement_of(const layer_pose& pose) {
  const auto& m = pose.placement;
  return {{m[0], m[1]}, {m[2], m[3]}, {m[4], m[5]}};
}

}  // namespace

// The rig needs at least one skin and one animation, as front is undefined on an empty table.
skeleton::skeleton(rig figure)
    : rig_(&info(figure)),
      skin_(&rig_->skins.front()),
      animation_(&rig_->animations.front()),
      loops_(animation_->loops) {}

skeleton::skeleton(rig figure, skin look, animation motion, double frame) : skeleton(figure) {
  set_skin(look);
  // play goes before set_frame, as it resets the frame to 0 and sets the length that set_frame
  // wraps or stops at.
  play(motion);
  set_frame(frame);
}

void skeleton::set_skin(skin look) {
  if (look == skin_->id) return;
  if (const skin_info* found = find(rig_->skins, look)) skin_ = found;
}

void skeleton::attach(slot place, int index) {
  const slot_info* found = find(rig_->slots, place);
  if (!found || index < 0 || index >= std::ssize(found->attachments)) return;
  attachments_.at(static_cast<std::size_t>(place)) = &found->attachments[index];
}

std::string_view skeleton::attachment(slot place) const {
  const look_info* attached = attachments_.at(static_cast<std::size_t>(place));
  return attached ? attached->name : std::string_view{};
}

void skeleton::play(animation motion) {
  const animation_info* found = find(rig_->animations, motion);
  // Asking for the same motion at every step must not restart it, nor undo the looping that repeat
  // set.
  if (!found || found == animation_) return;
  animation_ = found;
  loops_ = found->loops;
  restart();
}

void skeleton::repeat(animation motion) {
  play(motion);
  // If the rig lacks the motion, the old animation still plays and must not start to loop.
  if (playing() == motion) loops_ = true;
}

void skeleton::set_frame(double frame) {
  const double steps = animation_->steps;
  frame = std::max(frame, 0.0);
  // Keeps frame_ from 0 to below steps, which draw_layers counts on. With 40 steps, 41.5 becomes
  // 1.5 in a loop and rests at 39 otherwise.
  frame_ = loops_ ? std::fmod(frame, steps) : std::min(frame, steps - 1);
}

void skeleton::draw(draw_list& list, vec2 at, const skeleton_style& style) const {
  if (style.alpha <= 0) return;
  const auto paint = [&] { draw_layers(list, affine::placing(at, style.scale), style.tint); };
  // A fade that grows in steps stops a hair short of 1, and a layer for it would cost a full-screen pass.
  if (at_least(style.alpha, 1)) return paint();
  // Faded one by one, the parts would show through each other.
  list.layered(style.alpha, paint);
}

std::optional<skeleton::picture> skeleton::picture_of(std::size_t layer, int frame) const {
  const layer_info& kind = rig_->layers[layer];
  if (kind.prop) return prop_;
  const look_info* attached = kind.owner ? attachments_[static_cast<std::size_t>(*kind.owner)] : nullptr;
  // An attachment that has no part for this layer lets the skin's show.
  const auto part = attached && attached->parts[layer] ? attached->parts[layer] : skin_->look.parts[layer];
  if (!part) return std::nullopt;
  // Pose frames wrap round the picture's own count: frame 5 of a picture with 4 frames shows 1.
  return picture{*part, frame % info(*part).frames};
}

void skeleton::hold(draw_list& list) const {
  for (std::size_t layer = 0; layer < rig_->layers.size(); ++layer) {
    if (rig_->layers[layer].prop) {
      if (prop_) list.hold(prop_->image, prop_->frame);
    } else if (const std::optional<picture> shown = picture_of(layer, 0)) {
      // The image does not depend on the frame, so asking for frame 0 finds it.
      list.hold(shown->image);
    }
  }
}

void skeleton::draw_layers(draw_list& list, const affine& placement, colour tint) const {
  const std::size_t count = rig_->layers.size();
  // Poses lie frame after frame, one per layer: with 10 layers, frame 3.7 takes entries 30 to 39.
  const auto poses = animation_->poses.subspan(static_cast<std::size_t>(frame_) * count, count);
  for (std::size_t layer = 0; layer < count; ++layer) {
    if (poses[layer].frame == layer_pose::hidden) continue;
    const std::optional<picture> shown = picture_of(layer, poses[layer].frame);
    if (!shown) continue;
    list.draw({.picture = shown->image,
               .frame = shown->frame,
               .placement = placement * placement_of(poses[layer]),
               .tint = rig_->layers[layer].shaded ? multiply(tint, far_side) : tint,
               .alpha = 1,
               .mode = blend::normal});
  }
}

}  // namespace hooplane
