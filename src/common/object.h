#pragma once

#include "common/families.h"
#include "common/game_ref.h"
#include "common/layers.h"
#include "engine/actor.h"
#include "engine/draw_list.h"
#include "engine/numbers.h"
#include "generated/sounds.h"
#include "generated/sprites.h"

namespace hooplane {

/// The base of every kind in the game. The game is out of a constructor's reach: start in `on_create`.
class object : public actor, public game_ref {
protected:
  /// Shows a video, whose end is reported to this object alone.
  void watch_video(video_service& network) {
    parts().video_viewer = this;
    network.show();
  }

  virtual void on_video_end(video_end /*how*/) {}

private:
  friend class game;
};

}  // namespace hooplane
