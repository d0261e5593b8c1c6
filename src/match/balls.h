#pragma once

#include "common/object.h"

namespace hooplane {

/// Every rolling ball and every part of a long ball. Removing its members clears the lane.
struct ball_parent {};

enum class ball_kind { normal = 0, bonus = 1, fever = 2 };

/// The edge that a ball enters beyond. It rolls toward the other one.
enum class lane_side { right, left };

inline constexpr double lane_y = 671;

/// Points of a scored ball, a head or an end ball, before hell mode doubles them.
constexpr int points_of(ball_kind kind) { return kind == ball_kind::bonus ? 10 : 2; }

/// What every ball on the lane shares. Its creator sets the fields right after the creation.
class lane_ball : public object, public ball_parent {
public:
  ball_kind ball_select = ball_kind::normal;
  bool hurt_item = false;  ///< A heal ball.
  bool right_cr = false;   ///< Entered beyond the right edge, rolls left.
  bool left_cr = false;    ///< Entered beyond the left edge, rolls right.
  int ball_id = 0;         ///< The spawn number; every part of one long ball carries its head's.
  bool destroy = false;    ///< Goes at its next chance.
  double alp = 1;          ///< 0 during fever.

  void enter_from(lane_side side) {
    right_cr = side == lane_side::right;
    left_cr = side == lane_side::left;
  }
  /// -1 rolling left, 1 rolling right, 0 for a ball that was given no way.
  int heading() const { return right_cr ? -1 : left_cr ? 1 : 0; }
  bool has_heading() const { return right_cr || left_cr; }

  /// Pixels a step along the lane in the quarter as it stands.
  double lane_speed() const;
  /// Rolled off the far edge.
  bool past_far_edge() const;

protected:
  lane_ball();

  /// Sprite x-scale: 1 rolling left, mirrored rolling right.
  double facing_scale() const { return left_cr ? -1 : 1; }
  /// Points of this ball's kind in this mode.
  int points() const;
  /// The far edge's toll: health outside the tutorial, a miss counted within it.
  void charge_loss();
  /// Turns the avatar toward the side that this ball came from.
  void face_avatar() const;
  /// Only a heal ball heals.
  void heal(double amount) const;
  void draw_part(draw_list& out, sprite own, sprite healing, double stretch, double alpha) const;
};

/// The plain note: rolls past the catch point and is judged there.
class ball final : public lane_ball {
public:
  int success_chr_check = 0;       ///< 1 the last or only ball of its burst, 2 more of it to come.
  bool success = false;            ///< Judged as scored; pays when removed.
  double ball_speed_checking = 0;  ///< Slows a ball near the catch point, 0 or below.

private:
  void on_create() override;
  void on_step() override;
  void on_remove() override;
  void on_draw(draw_list& out) override;
  void roll();
  void pop();
};

/// The head of a long ball. It builds the body behind it, one segment a step.
class long_ball_left final : public lane_ball {
public:
  int meter = 0;         ///< Body segments to make, minus one.
  bool check = false;    ///< The first segment exists.
  bool stoping = false;  ///< Caught by the held catch point.

private:
  void on_create() override;
  void on_step() override;
  void on_draw(draw_list& out) override;
};

enum class segment_state { rolling = 0, taken = 1, scored = 2 };

/// One segment of a long ball's body.
class long_ball_center final : public lane_ball {
public:
  static constexpr int later_segment = 100;  ///< The `meter_maxing` of every segment but the first.

  int meter = 0;         ///< Segments still to follow; -1 for the last.
  int meter_maxing = 0;  ///< The head's meter for the first segment, 100 for the others.
  int meter_timing = 0;  ///< `meter` as it was a step ago.
  bool check = false;    ///< The piece behind exists.
  bool made = false;     ///< Has taken its first step.
  segment_state dest_check = segment_state::rolling;

  /// This segment starts the avatar's shot when it is taken.
  bool is_cue() const;

private:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_draw(draw_list& out) override;
};

/// The tail: turns into the end ball at the held catch point.
class long_ball_right final : public lane_ball {
public:
  bool ball_check = false;  ///< Has made the end ball.

private:
  void on_create() override;
  void on_step() override;
  void on_draw(draw_list& out) override;
};

/// The end ball of a long ball, judged on the release.
class long_ball final : public lane_ball {
public:
  bool success = false;  ///< Judged as scored.

private:
  void on_create() override;
  void on_step() override;
  void pop();
  void on_end_step() override;
  void on_remove() override;
  void on_draw(draw_list& out) override;
};

/// Cue count: the shot begins this many segments before the tail.
int cue_count(const game_state& state);

/// A rolling ball beyond `side`'s edge, as the spawner and the tutorial make them.
ball& roll_ball(game_ref game, double x, lane_side side, ball_kind kind, bool heal, int id);
/// A long ball's head; `meter` replaces the drawn length where given.
long_ball_left& roll_long_ball(game_ref game, double x, lane_side side, ball_kind kind, bool heal, int id,
                               int meter = -1);

/// Adds a scored ball's points and counts a fever ball toward the next fever.
void pay_scored_ball(game_ref game, ball_kind kind);

}  // namespace hooplane
