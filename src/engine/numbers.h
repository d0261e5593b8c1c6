#pragma once

#include <cmath>

namespace hooplane {

/// Fractions that grow in steps never land exactly: ten times 0.1 must count as 1.
inline constexpr double tolerance = 1e-5;

constexpr bool at_least(double value, double mark) { return value >= mark - tolerance; }
constexpr bool at_most(double value, double mark) { return value <= mark + tolerance; }
constexpr bool above(double value, double mark) { return !at_most(value, mark); }
constexpr bool below(double value, double mark) { return !at_least(value, mark); }
constexpr bool about(double value, double mark) { return at_least(value, mark) && at_most(value, mark); }

/// Moves `value` toward `goal` by `rate`, and never past it.
constexpr double approach(double value, double goal, double rate) {
  if (value < goal) return at_least(value + rate, goal) ? goal : value + rate;
  return at_most(value - rate, goal) ? goal : value - rate;
}

/// To the nearest integer; a half goes away from zero.
inline int rounded(double value) { return static_cast<int>(std::lround(value)); }

/// A number that moves toward its goal by the same amount every step: a pop-in, a fade, a regrowth.
struct ramp {
  double value = 0;
  double rate = 0.1;
  double goal = 1;

  constexpr void advance() { value = approach(value, goal, rate); }
  constexpr bool done() const { return about(value, goal); }
};

}  // namespace hooplane
