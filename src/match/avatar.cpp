#include "match/avatar.h"

namespace hooplane {

void place_pet(game_ref, vec2) {}

}  // namespace hooplane
