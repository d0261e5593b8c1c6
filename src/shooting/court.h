#pragma once

#include "common/object.h"
#include "engine/skeleton.h"
#include "generated/rigs.h"

namespace hooplane {

// The bodies of the court that thrown balls meet, and the hoops they are thrown at.

/// The balls thrown after judged shots, and those of fever taps, which make the net swing.
struct shot_ball_p {};
struct fever_shot_p {};

/// Where a throw at the right hoop, or the only one, is aimed. Only its x counts.
class ball_target final : public object {};

/// Where a throw at the left hoop of two is aimed.
class ball_target_L final : public object {};

/// The rim with its board: a shot ball that touches it sounds once.
class goalposts final : public object {
public:
  /// A mirrored hoop has its board on the left: the left hoop of two. A bare one is a body only, for a place
  /// where a hoop already shows.
  explicit goalposts(bool mirrored = false, bool bare = false) : mirrored_(mirrored), bare_(bare) {}

private:
  void on_create() override;
  void on_draw(draw_list& out) override;

  bool mirrored_;
  bool bare_;
};

/// The net, which swings while a ball passes through it.
class goalposts_R final : public object {
public:
  explicit goalposts_R(bool mirrored = false) : mirrored_(mirrored) {}

private:
  void on_create() override;
  void on_step() override;
  void on_draw(draw_list& out) override;

  skeleton mesh{rig::net};
  bool mirrored_;
  bool swinging_ = false;
};

/// The court floor: shot balls bounce and rest on it. It stands open while the ball cleaner falls.
class up_block final : public object {
public:
  bool open() const { return open_; }

private:
  void on_create() override;
  void on_step() override;

  bool open_ = false;
};

/// The lower floor, where the ball cleaner and the falling blocks break.
class down_block final : public object, public lower_floor_p {
  void on_create() override;
};

/// What the dead balls of fever rest on, until the ball cleaner lands.
class player_solid final : public object {
  void on_create() override;
  void on_step() override;
  void on_remove() override;
};

/// Where a big shot bursts.
class court_block final : public object {
  void on_create() override;
};

/// A rim that turns solid once a shot ball has risen above it. It waits on the rim of the hoop that a scene
/// opens with, so that the rim it becomes lies on the real one: a throw drops through the two alike, and the
/// next quarter's start takes it away with the others.
class Platform final : public object {
  void on_create() override;
  void on_step() override;
};

}  // namespace hooplane
