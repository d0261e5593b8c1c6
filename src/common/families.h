#pragma once

namespace hooplane {

// Families that more than one folder knows. A kind joins one by deriving from it.

/// The title's start button. While it exists the displays hide, and play takes no input.
struct start_parent {};

/// The falling blocks of the dangerous event.
struct dangerous_block_p {};

/// The dodge target of the dangerous event.
struct dodge_target_p {
  int hp = 20;  ///< Ten for each tap still needed; the catch point walks to it once they are done.
};

/// The lower floor under the court, on which the ball cleaner and the falling blocks break.
struct lower_floor_p {};

/// The giant ball that sweeps the court at the end of fever.
struct ball_cleaner_p {};

/// The parts of a panel or dialog that are removed together to close it.
struct ui_parent {};

/// The coach's reactions to a scored shot, which take the place of a coach on the bench.
struct coach_p {};

/// The catch point, for the scenery and the effects that follow it.
struct catch_spot {};

/// Whatever keeps the modal flag at `modal::panel`, or at `modal::notice`, for as long as it exists.
struct modal_panel {};
struct modal_notice {};

}  // namespace hooplane
