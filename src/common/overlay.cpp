#include "common/overlay.h"

namespace hooplane {

void settle_modal_flag(game_ref game) {
  game_state& state = game.state();
  // The shop and the achievements are parked rather than removed, so their flags speak for them.
  const bool panel_left = game.any<modal_panel>() || state.ui_shop_can || !state.achivement_y;
  state.ui_create_can = game.any<modal_notice>() ? modal::notice : panel_left ? modal::panel : modal::none;
}

}  // namespace hooplane
