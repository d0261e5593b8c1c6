#pragma once

#include "common/game_state.h"
#include "engine/skeleton.h"
#include "generated/rigs.h"

namespace hooplane {

/// Where the avatar's feet are, from the origin that it is drawn at.
inline constexpr vec2 avatar_feet{-400, -150};

/// A set replaces the three pieces for as long as it is worn.
struct outfit {
  int hair = 0;
  int head = 0;
  int shirt = 0;
  int set = no_item;

  friend constexpr bool operator==(const outfit&, const outfit&) = default;
};

outfit worn_outfit(const game_state& state);

/// Puts the outfit on an avatar and hands it the ball that goes with it. An index that names no item leaves
/// that piece as it was. Cheap enough for every step.
void dress(skeleton& avatar, const outfit& clothes);

/// An idle avatar in that outfit.
skeleton dressed_avatar(const outfit& clothes);

/// Shows a pet, or none for `no_item`, on the pet rig or beside an idle avatar.
void show_pet(skeleton& figure, int pet);

}  // namespace hooplane
