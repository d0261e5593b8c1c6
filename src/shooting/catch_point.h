#pragma once

#include "common/object.h"
#include "match/balls.h"

namespace hooplane {

/// Where a judged ball lies from the catch point.
enum class zone { centre, right_edge, left_edge, beyond };

/// The catch point: the whole play input. It works out which ball lies under it, lowers itself onto the lane
/// while the first finger is held in standing quarters, holds long balls, judges releases and taps, sways in
/// walking quarters and brings the avatar back once when health runs out. One lives from the title to the
/// end.
class target final : public object, public catch_spot {
public:
  static constexpr vec2 rest_place{240, 520};
  static constexpr double raised_y = 520;
  static constexpr double lowered_y = 670;
  static constexpr double two_hoop_x = 620;

  bool mouse_button_ok =
      true;  ///< Input is locked: no lowering, releases or taps. The long-ball hold works on.
  bool long_ball_check = false;               ///< A long ball's head is held here.
  int ball_id = -1;                           ///< Chain of the long ball held, or -1.
  ball_kind ball_select = ball_kind::normal;  ///< Kind of the ball judged last.
  int success_chr_check = 0;  ///< Place of the ball judged last in its burst: 1 last or only, 2 more to come.
  int motion = 0;             ///< Motion code of the last judgement; in fever a fresh 1 to 4 every step.
  int effect_poten = 0;       ///< Steps until the hold effect may show again.

  // The sway of walking quarters.
  int xspeed = 0;              ///< Pixels a step.
  int xspeed_max = 10;         ///< Limit of `xspeed` either way.
  int target_speed_check = 1;  ///< 1 accelerates right, -1 left.
  double max_plus_x = 0;       ///< The left turning point.
  double max_minus_x = 0;      ///< The right turning point is 540 less this.

  double dangerous_walk_x = 240;  ///< Where to walk once a dodge target is cleared.
  bool move_center = false;       ///< Walk back to 240 at the start of a new arena.
  bool move_delete = false;       ///< That walk has started the avatar's walk.
  double scales = 0;              ///< Fill of the stamina bar.

  /// Accepts judgement input when it runs out.
  timer input_unlock{*this, &target::on_input_unlock};
  /// Pops what lies on the lane near the catch point, waiting while a long ball passes.
  timer field_clear{*this, &target::on_field_clear};
  /// Gives the avatar back and, a little later, the input, after a revive.
  timer revive_end{*this, &target::on_revive_end};
  /// Refills the health while the revive wait is on.
  timer revive{*this, &target::on_revive};
  /// Fails the fever lesson of the tutorial if fever has not begun.
  timer fever_lesson{*this, &target::on_fever_lesson};

  void lock_input() { mouse_button_ok = true; }
  void unlock_input() { mouse_button_ok = false; }

  /// Lets go of the long ball held, without judging it.
  void drop_long_ball() {
    long_ball_check = false;
    ball_id = -1;
  }

  /// Puts it at rest at (240, 520) with the sway given, as menus and run buttons want it.
  void rest(int speed, int speed_max = 10, double minus_x = 0, double plus_x = 0);

  /// Sets the sway limits of an arena, keeping the place.
  void set_sway(int speed, int speed_max, double minus_x, double plus_x);

  /// A miss: the reaction avatar costs health, the coach shakes his head, the avatar's timers run.
  void miss();

  /// The rectangle from (left, top) to (right, bottom) around the catch point.
  rect area(double left, double top, double right, double bottom) const {
    return {position.x + left, position.y + top, position.x + right, position.y + bottom};
  }

protected:
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw(draw_list& out) override;

private:
  void on_input_unlock();
  void on_field_clear();
  void on_revive_end();
  void on_revive();
  void on_fever_lesson();

  void pick();
  void lower();
  void test_overrun();
  void hold_long_ball();
  void draw_fever_motion();
  void show_hold_effect();
  void draw_stamina_bar(draw_list& out);

  // The judgements.
  void judge_taps();
  void judge_tap();
  void judge_release();
  void judge_rolling_release();
  void judge_end_ball();
  int code_of_scored(zone where);
  void score_release(ball& judged, zone where);
  void fail_release(ball& judged, bool right_edge);
  void score_tap(ball& judged, zone where);
  void fail_tap(ball& judged, bool right_edge);
  void score_end_ball(long_ball& judged, zone where);
  void fail_end_ball(long_ball& judged);
  void begin_command(int code);
  void miss_end_ball();

  // The movement.
  void move();
  void walk_back();
  void walk_to_dodge();
  void sway();
};

/// The one catch point, or none before the title has made it or after the game is quit.
target* catch_point(game_ref game);

/// Makes the catch point, unless there is one.
target& create_catch_point(game_ref game);

/// The flash of a ball of that kind being taken.
sprite long_flash_of(ball_kind kind);

}  // namespace hooplane
