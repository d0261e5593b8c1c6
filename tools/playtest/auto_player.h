#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// Sees the field as a player does, and acts by touches alone.
class auto_player {
public:
  /// Gives the touches that the next step is to see.
  void play(game_ref /*game*/) {}

  /// Lifts its fingers.
  void let_go(game_ref /*game*/) {}
};

}  // namespace hooplane
