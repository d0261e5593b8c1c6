#include "arena/effects.h"

namespace hooplane {

void fever_flames(game_ref) {}

}  // namespace hooplane
