#pragma once

#include "platform/local/local_services.h"
#include "platform/mixer.h"
#include "platform/sheet_store.h"
#include "platform/system_services.h"
#include "platform/window.h"
#include "shell/application.h"
#include "shell/start_up.h"

namespace hooplane {

/// The game in a real window with its real speakers and clock, the local stand-ins for the services and no
/// saves on the disk, started from the same seed every time.
struct game_in_window {
  /// As the game starts: the logo's art decodes while the window opens.
  bool art_ahead = (sheet_store::decode_ahead(logo_art()), true);
  game_window window{false};
  mixer speakers;
  system_clock clock;
  browser_store store;
  device_info device{};
  local_services local{device};
  application game{{speakers, clock, local.videos(), local.second_videos(), local.interstitials(),
                    local.games(), store, device},
                   {.saves = "", .seed = 1}};
};

}  // namespace hooplane
