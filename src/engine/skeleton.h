#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/rig.h"

namespace hooplane {

struct skeleton_style {
  scaling scale{};  ///< About the rig's origin; a negative x mirrors.
  colour tint{};
  double alpha = 1;
};

/// A rig with what it wears and what it is playing. A small value: copy it freely.
/// Asking for a skin, an attachment or an animation that the rig does not have changes nothing.
class skeleton {
public:
  /// Starts in the rig's first skin, at the start of its first animation.
  explicit skeleton(rig figure);
  skeleton(rig figure, skin look, animation motion, double frame = 0);

  void set_skin(skin look);
  skin current_skin() const { return skin_->id; }

  /// Puts the slot's attachment of that number over the skin, whichever skin is worn.
  void attach(slot place, int index);
  void detach(slot place) { attachments_.at(static_cast<std::size_t>(place)) = nullptr; }
  /// "hair_07", or nothing while the slot is empty.
  std::string_view attachment(slot place) const;

  /// Hands the figure the thing that its animations carry about.
  void set_prop(sprite picture, int frame = 0) { prop_ = {picture, frame}; }

  /// Starts `motion` from frame 0, unless it is already playing. One that is no loop rests on its last frame.
  void play(animation motion);
  /// Plays `motion` over and over, loop or not.
  void repeat(animation motion);
  animation playing() const { return animation_->id; }

  /// A frame lasts one step at speed 1.
  double frame() const { return frame_; }
  void set_frame(double frame);
  void restart() { frame_ = 0; }
  void set_speed(double frames_per_step) { speed_ = frames_per_step; }
  /// To be called once a step, before whatever may start an animation, so that frame 0 is seen.
  void advance() { set_frame(frame_ + speed_); }

  void draw(draw_list& list, vec2 at, const skeleton_style& style = {}) const;
  /// Holds every picture that it shows in whatever it plays, as it is dressed now.
  void hold(draw_list& list) const;

private:
  struct picture {
    sprite image;
    int frame;
  };

  std::optional<picture> picture_of(std::size_t layer, int frame) const;
  void draw_layers(draw_list& list, const affine& placement, colour tint) const;

  const rig_info* rig_;
  const skin_info* skin_;
  const animation_info* animation_;
  std::array<const look_info*, max_slots> attachments_{};
  std::optional<picture> prop_;
  double frame_ = 0;
  double speed_ = 1;
  bool loops_;
};

}  // namespace hooplane
