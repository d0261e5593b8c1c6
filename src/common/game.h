#pragma once

#include <cstdint>
#include <string>

#include "common/game_ref.h"
#include "engine/draw_list.h"

namespace hooplane {

struct game_options {
  std::string saves;  ///< The folder of the settings files; empty to keep them in memory only.
  std::uint64_t seed = 0;
};

/// Owns the state, the world and the generators, and runs the step. The same seed, clock and touches give
/// the same game.
class game : public game_ref {
public:
  game(const services& outside, navigator& screens, const game_options& options);
  game(const game&) = delete;
  game& operator=(const game&) = delete;

  /// Builds the first scene.
  void start();
  void step();

  /// Lets the objects save what they must. No step runs after it.
  void end();
  bool ended() const { return ended_; }

  /// What the last step drew.
  const draw_list& picture() const { return picture_; }

private:
  void enter(scene next);
  void report_videos();

  game_parts owned_;
  draw_list picture_;
  bool ended_ = false;
};

}  // namespace hooplane
