#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/draw_list.h"

namespace hooplane {

/// The last two steps' pictures, each item of the latest paired with itself in the one before. From them the
/// window places a picture for any moment up to a step past the latest: what moved steadily over the last
/// steps moves on, and what jumped (came, changed its look, moved too far, or changed its pace) stays where
/// the latest step put it. Carrying on, rather than showing a moment between the two steps, keeps what is
/// seen as close as it can be to where the next step judges a release.
class step_pictures {
public:
  /// An item that moved farther than this in one step was placed anew.
  static constexpr double farthest_step = 120;

  /// After each step.
  void take(const draw_list& latest);

  const draw_list& latest() const { return latest_; }

  /// The latest step's view and its `index`th command, carried on by `ahead` of a step: 0 to 1.
  rect view(double ahead) const;
  draw_command placed(std::size_t index, double ahead) const;

  /// How many of the latest picture's items move on between steps.
  std::size_t moving() const;

  /// The numbers of an item that may change smoothly: its placement, corners or area, and its opacity.
  struct pose {
    std::array<double, 8> values{};
    std::array<double, 8>
        slack{};  ///< How far a step's change may stray from the step before's and still be steady.
    std::array<bool, 8> angle{};  ///< A heading in radians, which changes the shorter way round.
  };

private:
  draw_list earlier_;
  draw_list latest_;
  /// For each item of the latest picture that was in the one before, how it changed since.
  std::vector<std::optional<pose>> changes_;
  std::vector<bool> steady_;  ///< Changed as it did the step before: carried on.
  std::optional<pose> view_change_;
  bool view_steady_ = false;
};

}  // namespace hooplane
