#include "common/overlay.h"

namespace hooplane {

bool panel_standing(game_ref game) {
  const game_state& state = game.state();
  // The shop and the achievements are parked rather than removed, so their flags speak for them.
  return game.any<modal_panel>() || state.ui_shop_can || !state.achivement_y;
}

void settle_modal_flag(game_ref game) {
  game.state().ui_create_can = game.any<modal_notice>() ? modal::notice
                               : panel_standing(game)   ? modal::panel
                                                        : modal::none;
}

}  // namespace hooplane
