/*
 * Keeps groups of fields in the shared state consistent: the shop's tab flags, the stat sums and
 * the pet's fields.
 */
#include "common/game_state.h"

namespace hooplane {

// Hair is the answer when no flag is set, so its own flag is never read.
item_kind game_state::shop_tab() const {
  if (head_shop_on) return item_kind::head;
  if (shirt_shop_on) return item_kind::shirt;
  if (set_shop_on) return item_kind::set;
  return pet_shop_on ? item_kind::pet : item_kind::hair;
}

void game_state::select_shop_tab(item_kind tab) {
  hair_shop_on = tab == item_kind::hair;
  head_shop_on = tab == item_kind::head;
  shirt_shop_on = tab == item_kind::shirt;
  set_shop_on = tab == item_kind::set;
  pet_shop_on = tab == item_kind::pet;
}

// The sums are rebuilt from the parts, so repeated calls do not accumulate. Only sets contribute
// to `HURT_STAT`.
void game_state::sum_stats() {
  HP_STAT = HAIR_HP_STAT + HEAD_HP_STAT + SHIRT_HP_STAT + SET_HP_STAT;
  SCORE_STAT = HAIR_SCORE_STAT + HEAD_SCORE_STAT + SHIRT_SCORE_STAT + SET_SCORE_STAT;
  DF_STAT = HAIR_DF_STAT + HEAD_DF_STAT + SHIRT_DF_STAT + SET_DF_STAT;
  FEVER_STAT = HAIR_FEVER_STAT + HEAD_FEVER_STAT + SHIRT_FEVER_STAT + SET_FEVER_STAT;
  HURT_STAT = SET_HURT_STAT;
}

void game_state::drop_pet() {
  pet_select_on = no_item;
  pet_buff = 0;
  pet_count = pet_wins_per_run;
}

}  // namespace hooplane
