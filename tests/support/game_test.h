#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "generated/sounds.h"
#include "generated/sprites.h"
#include "platform/screenshot.h"
#include "playtest/playtest.h"
#include "support/temp_folder.h"

namespace hooplane {

/// Plays the real game over a folder of saves: touches in; state, files and sounds out.
/// A journey that does not arrive throws, which fails the test there.
class game_test : public testing::Test {
protected:
  /// Writes to the saves on disk, for the next launch to find. Ends the running game first.
  void store(const setting_key& where, std::int64_t value) const;

  /// What is on disk now.
  std::optional<std::int64_t> stored(const setting_key& where) const;

  /// Saves of a player who is past the tutorial and the promotion.
  void store_returning_player() const;

  /// Ends the running game, if any, and starts a new one in the logo scene.
  void launch();
  void launch_to_title();

  /// Ends the running game as closing its window would, so that it writes what it holds.
  void end_game() const { run_.reset(); }

  playtest& run() { return *run_; }
  application& game() { return run_->game; }
  game_state& state() { return game().state(); }

  void step(int count = 1) { run_->step(count); }

  /// Tells how many steps it took.
  int step_until(const std::function<bool()>& arrived, int limit = 2000);
  int step_until(scene room, int limit = 2000);

  /// Each takes the step that sees it.
  void press(vec2 at, int finger = 0);
  void release(int finger = 0);
  void press_back();

  /// Two steps: the press and the release.
  void tap(vec2 at);

  /// Taps the middle of the hit box of the kind's oldest instance.
  void tap(std::string_view kind) { tap(middle_of(kind)); }
  vec2 middle_of(std::string_view kind) const;

  int count(std::string_view kind) const;
  bool exists(std::string_view kind) const { return count(kind) > 0; }
  actor& one(std::string_view kind) const;

  /// How often the last step drew the sprite.
  int drawn(sprite picture) const;
  bool shows(std::string_view text) const;
  /// The sprites that the last step drew whose pages the camera's pictures have not kept, by name: of every
  /// folder, or of one.
  std::vector<std::string_view> drawn_but_not_held(const screenshot_camera& camera,
                                                   std::optional<art_group> group = {}) const;

  /// How often the sound has started since the launch, or since `run().take_sounds()`.
  int played(sound clip) const;

  temp_folder saves;
  playtest_options options;

private:
  mutable std::optional<playtest> run_;  ///< Ended by `store`, which only writes while no game runs.
};

}  // namespace hooplane
