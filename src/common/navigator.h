#pragma once

#include "common/game_state.h"
#include "common/scenes.h"

namespace hooplane {

/// The few calls that point against the direction of the includes. The shell answers them.
class navigator {
public:
  virtual ~navigator() = default;

  /// Places a scene's objects and runs its set-up.
  virtual void build(scene room) = 0;

  virtual void open_results() = 0;
  virtual void offer_continue() = 0;
  virtual void open_quit_dialog() = 0;
  virtual void recount_achievements() = 0;

  /// Opens the shop on the hair or the pet tab two steps from now, as if by the menu's own button.
  virtual void lead_to_shop(item_kind tab) = 0;
};

}  // namespace hooplane
