#include "match/reaction_avatar.h"

namespace hooplane {

void show_reaction(game_ref, reaction, bool) {}
void add_fever_reaction(game_ref) {}
void remove_reactions(game_ref) {}
bool reaction_showing(game_ref) { return false; }

}  // namespace hooplane
