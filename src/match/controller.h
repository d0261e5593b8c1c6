#pragma once

#include "common/object.h"
#include "engine/skeleton.h"
#include "generated/rigs.h"

namespace hooplane {

/// The referee of every run and the player avatar in one. There is one for the whole game: it outlives every
/// scene and also keeps the tap meter, the stat sums of the menus, the camera and the back key.
class basket_ball_sys final : public object {
public:
  basket_ball_sys();

  // The referee.
  bool dangerous_create = true;    ///< No danger warning is due; false asks for one on this step.
  double dangerous_x = 240;        ///< Where the warning being placed stands.
  double dangerous_x_clear = 240;  ///< Where the last one stood: the next is placed from there.
  int ball_id = 0;                 ///< The spawn counter.
  int create_meter = 0;            ///< Extra spawn distance beyond the edge: 200 with two hoops.

  // The avatar. Its look and its poses follow these.
  int idle = 2;                ///< Busy steps: the charge pose and the return to idle wait for them.
  int success_char = 0;        ///< The shot to play next: 1 full, 2 quick, 3 and 4 their special forms.
  bool fail_char = false;      ///< After a failed shot, until the reaction ends.
  int motion = 0;              ///< The catch point's shot motion; the returns to idle wait while it is set.
  int idle_touch_frame = 0;    ///< Held steps of the charge pose, up to 11.
  bool idle_skeleton = false;  ///< Idle or walk has been set again since the touch was let go.
  bool fever_chr = false;      ///< The start of this fever has been handed over.

  skeleton figure;
  scaling look_scale{};  ///< A negative x mirrors it; y grows to 1 as it appears.
  double alpha = 1;

  /// Idle in standing quarters, walk in walking ones.
  void pose_for_quarter();
  /// Idle, or walk in a walking quarter while the quarter still runs.
  void pose_for_quarter_while_running();
  void set_pose(animation motion_name) { figure.play(motion_name); }
  void restart_pose() { figure.restart(); }

  void show() { visible = true, alpha = 1; }
  void hide() { visible = false, alpha = 0; }

  /// Makes balls, one per firing, in bursts. The quarter start and the restarts arm it.
  timer spawner{*this, &basket_ball_sys::spawn};
  timer motion_reset{*this, &basket_ball_sys::on_motion_reset};
  timer reaction_end{*this, &basket_ball_sys::on_reaction_end};
  timer idle_return{*this, &basket_ball_sys::on_idle_return};
  /// Clears the modal flag; a scene's end cancels it, so that it never lands on what the next scene opened.
  timer modal_close{*this, &basket_ball_sys::on_modal_close};
  /// Ends a dangerous event once the last dodge is over.
  timer dodge_end{*this, &basket_ball_sys::on_dodge_end};
  timer appear{*this, &basket_ball_sys::on_appear};

private:
  bool health_out = false;  ///< Health has run out, and the count toward the results has begun from 0.

  void on_create() override;
  void on_scene_start() override;
  void on_scene_end() override;
  void on_back_key() override;
  void on_step() override;
  void on_draw(draw_list& out) override;

  void spawn();
  bool spawn_zones_blocked() const;
  void spawn_long_ball();
  void spawn_rolling_ball();
  void on_modal_close();
  void on_dodge_end();

  void run_clock();
  void keep_tap_meter();
  void end_quarter();
  void run_out_of_health();
  void schedule_danger();
  void settle_camera();

  // The avatar's share of the step, in the order in which the step calls them.
  void dress_avatar();
  void count_busy_steps();
  void place_and_pose_avatar();
  void idle_after_clock_out();
  void create_avatar();
  void on_motion_reset();
  void on_reaction_end();
  void on_idle_return();
  void on_appear();
};

/// The one controller, which exists from the title on.
basket_ball_sys* match_controller(game_ref game);

}  // namespace hooplane
