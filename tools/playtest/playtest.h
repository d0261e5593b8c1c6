#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/folder_lock.h"
#include "platform/local/local_services.h"
#include "platform/local/touch_router.h"
#include "playtest/auto_player.h"
#include "playtest/stand_ins.h"
#include "shell/application.h"

namespace hooplane {

struct playtest_options {
  std::string saves{};  ///< Empty to keep the saves in memory only.
  device_info device{};
  std::uint64_t seed = 1;
  std::int64_t now = 1'780'000'000;  ///< Unix seconds at the first step.
  /// Cards stay until they are closed through `router`, as in the window; else all but videos close at once.
  bool cards_stay_open = false;
};

/// The whole game without a window, at full speed.
class playtest {
public:
  explicit playtest(const playtest_options& options = {});

  /// Ends the application as closing its window would.
  ~playtest();

  /// Unless cards stay open, advances nothing while a video shows. False once the game has quit.
  bool step(int count = 1);

  void set_auto(bool on);

  /// The active instances of a kind or family, by its class name.
  std::vector<actor*> list(std::string_view kind) const;

  /// What the last step wrote, in any font.
  std::vector<std::string> texts() const;

  /// Those started since the last call.
  std::vector<sound> take_sounds();

  recorded_audio audio;
  stepped_clock clock;
  recorded_store store;
  /// Before anything opens the saves, which may finish a save that a kill cut short.
  folder_lock claim;
  local_services local;
  application game;
  touch_router router{game.touches(), game.objects().view, local};

private:
  bool cards_stay_open_;
  auto_player player_;
  bool auto_on_ = false;
};

}  // namespace hooplane
