/*
 * Stirs the clock into the play generator, not the decor one, and saves the wallet and best
 * scores.
 */
#include "common/game_ref.h"

#include <algorithm>

namespace hooplane {

void game_ref::reseed() const {
  random().stir(static_cast<std::uint64_t>(outside().clock.now().time_since_epoch().count()));
}

void game_ref::earn(coins amount) const {
  // Coins beyond `saved::most_coins` are lost.
  save(saved::moneys, std::min(state().moneys + amount, saved::most_coins));
}

void game_ref::save_best_scores() const {
  save(saved::best_score);
  save(saved::best_hell_score);
}

}  // namespace hooplane
