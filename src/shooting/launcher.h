#pragma once

#include "common/object.h"

namespace hooplane {

/// Follows the catch point and throws one ball at the hoop the avatar faces for every request: the throw is
/// only seen, and decides nothing.
class ball_control final : public object {
public:
  static constexpr vec2 home{300, 400};

  int ball_select = 1;         ///< Kind of the ball judged last, handed to each shot ball.
  int big_ball = 0;            ///< Big shots still owed, one for each scored end ball.
  double pos_game_target = 0;  ///< Flight time of the last aim, in steps.
  double pos = 0;              ///< Across and upward aim values of the last aim, kept when no hoop is found.
  double pos_y = 0;

  /// A scored release or tap: `steps` later, or on the second timer while the first runs.
  void shoot(int steps);
  /// A scored end ball: a big shot 4 steps later, even if a shot was waiting.
  void shoot_big();
  void shoot_wide(int steps) { missing_shot.start(steps); }
  void shoot_fever();

  timer shot{*this, &ball_control::on_shot};
  timer second_shot{*this, &ball_control::on_second_shot};
  timer missing_shot{*this, &ball_control::on_missing_shot};
  timer fever_shot{*this, &ball_control::on_fever_shot};

private:
  void on_step() override;

  void on_shot();
  void on_second_shot();
  /// Aims and throws a shot ball; the first shot also pays a big shot that is owed.
  void throw_ball(bool owes_big_shot);
  void on_missing_shot();
  void on_fever_shot();

  void aim();
  bool aims_left() const;
  bool special_lob() const;

  bool aims_left_ = false;  ///< Toward the left hoop of two.
};

ball_control* launcher(game_ref game);

}  // namespace hooplane
