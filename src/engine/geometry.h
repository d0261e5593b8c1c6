/*
 * Gives the value types that place things in a 1280 by 720 scene: points, rectangles, scale
 * factors and an affine map. A picture's placement is built by placing() from a position, a scale
 * and an angle, and placements are chained with the product operator. The types are plain values
 * that share no state, and their equality is exact, with no tolerance for rounding.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace hooplane {

/// A point or an offset in scene pixels; y grows downward.
struct vec2 {
  double x = 0;
  double y = 0;

  constexpr vec2() = default;
  constexpr vec2(double across, double down) : x(across), y(down) {}

  constexpr vec2& operator+=(vec2 other) { return *this = *this + other; }
  constexpr vec2& operator-=(vec2 other) { return *this = *this - other; }
  friend constexpr vec2 operator+(vec2 a, vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr vec2 operator-(vec2 a, vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr vec2 operator*(vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr vec2 operator/(vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
  friend constexpr bool operator==(vec2, vec2) = default;
};

/// An axis-aligned rectangle whose edges belong to it.
struct rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr rect() = default;
  constexpr rect(double x0, double y0, double x1, double y1) : left(x0), top(y0), right(x1), bottom(y1) {}

  // The reach goes to both sides, so it is half the size: a centre of (100, 50) with a reach of
  // (10, 5) spans x 90 to 110 and y 45 to 55.
  static constexpr rect around(vec2 centre, vec2 reach) {
    return {centre.x - reach.x, centre.y - reach.y, centre.x + reach.x, centre.y + reach.y};
  }
  static constexpr rect sized(vec2 corner, vec2 size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr vec2 top_left() const { return {left, top}; }
  constexpr bool contains(vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  // Rectangles that only touch overlap too: one that ends at x 10 meets one that starts there.
  // Both must have left <= right and top <= bottom.
  constexpr bool overlaps(const rect& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }

  friend constexpr rect operator+(const rect& r, vec2 by) {
    return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
  }
  friend constexpr bool operator==(const rect&, const rect&) = default;
};

inline constexpr vec2 scene_size{1280, 720};
inline constexpr vec2 scene_centre = scene_size / 2;
inline constexpr rect scene_bounds = rect::sized({}, scene_size);

/// One factor for both axes, or one for each; a negative factor mirrors.
struct scaling {
  double x = 1;
  double y = 1;

  constexpr scaling() = default;
  // Left implicit so that a bare number can stand where a scaling is expected.
  constexpr scaling(double both) : x(both), y(both) {}
  constexpr scaling(double across, double down) : x(across), y(down) {}
};

/// Angles are degrees, clockwise on the screen, everywhere but inside the maths.
constexpr double radians(double angle) { return angle * std::numbers::pi / 180; }
constexpr double degrees(double angle) { return angle * 180 / std::numbers::pi; }

/// Maps a picture's own coordinates to the scene.
struct affine {
  vec2 x_axis{1, 0};
  vec2 y_axis{0, 1};
  vec2 origin;

  /// Scales, then turns, then moves.
  static affine placing(vec2 at, scaling scale = {}, double angle = 0) {
    if (angle == 0) return {{scale.x, 0}, {0, scale.y}, at};
    const double cos = std::cos(radians(angle));
    const double sin = std::sin(radians(angle));
    // Each axis is turned whole and then stretched by its own factor. At 90 degrees with a scale
    // of (2, 1), the x axis becomes (0, 2), so the point (3, 0) lands 6 pixels below the origin:
    // clockwise, as y grows downward.
    return {vec2{cos, sin} * scale.x, vec2{-sin, cos} * scale.y, at};
  }

  // Leaves the origin out, for directions and distances, which moving a picture must not change.
  constexpr vec2 offset(vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  constexpr vec2 operator()(vec2 point) const { return origin + offset(point); }

  // The inner map is applied first, so the order matters: an outer map that doubles and moves by
  // 10 takes an inner origin of 5 to 20.
  friend constexpr affine operator*(const affine& outer, const affine& inner) {
    return {outer.offset(inner.x_axis), outer.offset(inner.y_axis), outer(inner.origin)};
  }
};

}  // namespace hooplane
