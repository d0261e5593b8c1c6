#pragma once

#include <array>
#include <span>

#include "common/game_state.h"
#include "common/texts.h"

namespace hooplane {

inline constexpr int achievement_rows = 7;

enum class tier_reward { coins, pet_ticket, tutorial_hair };

/// One step of an achievement row. Tiers are numbered from 1 in the order of the rows.
struct tier {
  bool (*reached)(const game_state&);
  tier_reward reward = tier_reward::coins;
  int coins = 0;
  phrase text;
};

/// The tiers of each row, in the order in which the row walks through them.
std::span<const tier> tiers_of(int row);

/// The number of the tier that stands at `step` of `row`, counting all rows' tiers from 1.
int tier_number(int row, int step);

inline constexpr int tier_count = 27;

}  // namespace hooplane
