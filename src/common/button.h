#pragma once

#include "common/object.h"

namespace hooplane {

enum class trigger { press, release };

struct button_feel {
  double squash = 0.7;   ///< The size that a press shrinks it to.
  double regrow = 0.05;  ///< Back to full size by this much a step.
  int delay = 0;         ///< Steps from the trigger to the action; a second trigger starts them again.
  trigger acts_on = trigger::press;
  bool squash_while_held = false;
  bool clicks = true;
  int click_priority = 0;
  double first_size = 1;  ///< Below 1, the button grows in at the rate of its regrowth.
};

/// Shrinks and clicks under a finger, acts a little later, and grows back. Its hit box is its sprite's.
class button : public object {
public:
  /// The drawn size.
  ramp scale;

protected:
  button(sprite face, int draw_depth, const button_feel& feel);

  virtual void act() = 0;

  /// While false, touches do nothing at all.
  virtual bool accepts_touch() const { return true; }
  virtual int frame() const { return 0; }

  // The three parts of a press, for buttons that guard each in a way of its own.
  void squash() { scale.value = feel_.squash; }
  void click() const;
  void act_after(int steps);
  /// Pressed, or asked to act, and not yet acted.
  bool acting_soon() const { return action_.running(); }

  void on_press(vec2 at) override;
  void on_hold(vec2 at) override;
  void on_release(vec2 at) override;
  void on_step() override { scale.advance(); }
  void on_draw(draw_list& out) override;

  sprite face() const { return face_; }

private:
  sprite face_;
  button_feel feel_;
  timer action_{*this, &button::act};
};

}  // namespace hooplane
