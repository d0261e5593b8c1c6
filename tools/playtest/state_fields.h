#pragma once

#include <string_view>

#include "common/game_state.h"

namespace hooplane {

/// A numeric field of the game state, whatever its type.
struct state_field {
  std::string_view name;
  double (*get)(const game_state&);

  /// False, changing nothing, when the field cannot hold the number.
  bool (*set)(game_state&, double);
};

/// Null when there is no such field.
const state_field* find_state_field(std::string_view name);

}  // namespace hooplane
