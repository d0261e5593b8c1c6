#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// What the coach at the bench says of a judgement.
enum class coach_call { good, late, fast, bad };

/// A coach reaction of 20 steps, from `first_frame` of its animation. A success ends every bad reaction and
/// a bad one every success.
void coach_reaction(game_ref game, coach_call call, int first_frame = 0);

/// Restarts the success reactions that show, before a judgement or a fever tap.
void restart_coach_successes(game_ref game);

/// The shot launcher, which follows the catch point and throws at the hoop the avatar faces.
void place_launcher(game_ref game);

/// A fever tap's throw, one step later.
void throw_fever_shot(game_ref game);

/// Which hoop of a quarter.
enum class hoop_side { only, right, left };

/// Its aim point, rim and net.
void place_hoop(game_ref game, hoop_side side);
void remove_hoops(game_ref game);

/// The court floor, the lower floor, the body that dead balls rest on and the two blocks on which a big shot
/// bursts.
void place_court_bodies(game_ref game);
/// A rim that waits for the first shot ball to rise above it, on the hoop that the scene's first quarter
/// places.
void place_deferred_rim(game_ref game);
void remove_player_solids(game_ref game);

/// Every shot ball and every dead ball.
void remove_thrown_balls(game_ref game);

}  // namespace hooplane
