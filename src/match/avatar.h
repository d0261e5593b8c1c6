#pragma once

#include "common/object.h"
#include "engine/skeleton.h"

namespace hooplane {

/// The player's figure, 400 px beside the catch point. It charges while the first finger is held, shoots when
/// a judgement asks it to, and goes back to idle or walk by its timers. The match controller makes it.
class player_avatar final : public object {
public:
  int idle = 2;                ///< Busy steps: the charge pose and the return to idle wait.
  int success_char = 0;        ///< Shot animation asked for: 1 full, 2 quick, 3 and 4 special; 0 none.
  bool fail_char = false;      ///< A failed shot holds back the returns to idle.
  int motion = 0;              ///< The catch point's motion code; while not 0 the returns to idle wait.
  int idle_touch_frame = 0;    ///< Held steps of the charge pose, 0 to 11.
  bool idle_skeleton = false;  ///< Idle or walk has been set again since the finger was let go.
  bool fever_chr = false;      ///< The start of this fever has been handled.
  double alpha = 1;

  skeleton figure;

  /// Clears `motion`.
  timer motion_reset{*this, &player_avatar::on_motion_reset};
  /// Clears the shot and failure flags, then goes back to idle or walk.
  timer reaction_end{*this, &player_avatar::on_reaction_end};
  /// Ends the charge pose, then goes back to idle or walk.
  timer idle_return{*this, &player_avatar::on_idle_return};

  player_avatar();

  /// Idle in standing quarters; walk in walking quarters while the clock runs.
  void rest_pose();
  void pose(animation motion, double frame = 0);
  void restart_animation() { figure.restart(); }
  void show();
  void hide();

protected:
  void on_create() override;
  void on_scene_start() override;
  void on_scene_end() override;
  void on_step() override;
  void on_draw(draw_list& out) override;

private:
  void on_motion_reset();
  void on_reaction_end();
  void on_idle_return();
  void on_appear();

  void charge();
  void play_shot();
  void hand_over_to_fever();

  timer appear{*this, &player_avatar::on_appear};
  double height_ = 0;  ///< Vertical scale, 0 until the figure appears.
};

/// The player avatar, or none outside the scenes that the controller lives in.
player_avatar* avatar(game_ref game);

/// Made by the match controller.
player_avatar& create_avatar(game_ref game, vec2 at);

/// The pet that comes along for a run, on scenes that show it.
void place_pet(game_ref game, vec2 at);

}  // namespace hooplane
