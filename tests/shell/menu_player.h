#pragma once

#include "common/stages.h"
#include "support/game_test.h"

namespace hooplane {

/// A player who stands in a settled menu, every button in its place.
class menu_player : public game_test {
protected:
  void enter_menu(scene expected = scene::room_main) {
    launch_to_title();
    step(3);
    tap("start_button");
    step_until(expected);
    step(2);
    tap({640, 300});  // Skips the intro.
    step(20);
  }

  void open_stage_page() {
    tap("play_button");
    step(15);
    tap("stage_button");
    step(30);
  }

  /// From a settled menu into the first quarter of an infinite run, past the loading screen.
  void start_infinite_run() {
    tap("play_button");
    step(15);
    tap("infinite_button");
    step_until(scene::room_ground_play, 10);
    step_until([&] { return !exists("loading_ui"); }, 200);
  }

  /// Saves a record, as the results screen would, for the next launch to read.
  void store_clear(stage_id id, int stars) const {
    end_game();
    settings_store disk(saves.path(), saved::file_names());
    stage_records(disk).record_clear(id, stars);
    disk.flush();
  }
};

}  // namespace hooplane
