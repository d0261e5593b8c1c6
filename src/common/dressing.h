#pragma once

#include <array>

#include "common/game_state.h"
#include "engine/skeleton.h"
#include "generated/rigs.h"

namespace hooplane {

/// The poses that the avatar strikes where it is shown off, on the loading screen and the results.
inline constexpr std::array show_poses{
    animation::idle_touch,     animation::success_chr,    animation::success_chr2,
    animation::success_chr3,   animation::fever_chr,      animation::fail_chr,
    animation::fail_chr2,      animation::success00_chr1, animation::success01_chr1,
    animation::success02_chr1, animation::success00_chr2, animation::success01_chr2,
    animation::success02_chr2, animation::success00_chr3, animation::success01_chr3,
    animation::success02_chr3,
};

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
