#include "engine/step_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <type_traits>
#include <unordered_map>

namespace hooplane {
namespace {

using pose = step_pictures::pose;

constexpr double pixel_slack = 1;
constexpr double share_slack = 0.02;  ///< For opacities and the axes of a placement.
constexpr double pace_slack = 0.25;   ///< A steady change may grow or shrink by this share in a step.

struct pose_builder {
  pose built;
  std::size_t filled = 0;

  pose_builder& pixels(std::initializer_list<double> values) { return add(values, pixel_slack); }
  pose_builder& shares(std::initializer_list<double> values) { return add(values, share_slack); }
  pose_builder& angles(std::initializer_list<double> values) {
    for (std::size_t each = filled; each < filled + values.size(); ++each) built.angle[each] = true;
    return add(values, share_slack);
  }
  pose_builder& add(std::initializer_list<double> values, double slack) {
    for (const double each : values) {
      built.values[filled] = each;
      built.slack[filled++] = slack;
    }
    return *this;
  }
};

double length(vec2 axis) { return std::hypot(axis.x, axis.y); }
double heading(vec2 axis) { return std::atan2(axis.y, axis.x); }
/// An axis along a side of the scene comes back along it exactly, which the cosine of a right angle would
/// not: an unturned sprite carried on stays unturned, to be drawn in rows and columns of pixels that the
/// renderer can clip what is clear or hidden from.
vec2 axis_of(double length, double heading) {
  constexpr double right_angle = std::numbers::pi / 2;
  if (heading == 0) return {length, 0};
  if (heading == right_angle) return {0, length};
  if (heading == -right_angle) return {0, -length};
  if (std::abs(heading) == std::numbers::pi) return {-length, 0};
  return vec2{std::cos(heading), std::sin(heading)} * length;
}

// The axes by their lengths and headings: a sprite that spins steadily then changes steadily, and keeps its
// size as it is carried on.
std::optional<pose> pose_of(const sprite_command& command) {
  const affine& at = command.placement;
  return pose_builder{}
      .pixels({at.origin.x, at.origin.y})
      .shares({length(at.x_axis), length(at.y_axis), command.alpha})
      .angles({heading(at.x_axis), heading(at.y_axis)})
      .built;
}

// A text's letters are made at the very size at which they are shown, so a text that grew between steps
// would want new letters in every picture; it moves on, and keeps the size that its step gave it.
std::optional<pose> pose_of(const text_command& command) {
  return pose_builder{}.pixels({command.at.x, command.at.y}).shares({command.style.alpha}).built;
}

// By its middle and two of its sides, so that a shard that spins as it falls keeps its shape.
std::optional<pose> pose_of(const triangle_command& command) {
  const auto& [a, b, c] = command.corners;
  const vec2 middle = (a + b + c) / 3;
  return pose_builder{}
      .pixels({middle.x, middle.y})
      .shares({length(b - a), length(c - a), command.alpha})
      .angles({heading(b - a), heading(c - a)})
      .built;
}

std::optional<pose> pose_of(const clip_command& command) {
  if (!command.area) return std::nullopt;
  const rect& area = *command.area;
  return pose_builder{}.pixels({area.left, area.top, area.right, area.bottom}).built;
}

std::optional<pose> pose_of(const begin_layer_command&) { return std::nullopt; }
std::optional<pose> pose_of(const end_layer_command& command) {
  return pose_builder{}.shares({command.alpha}).built;
}

std::optional<pose> pose_of(const draw_command& command) {
  return std::visit([](const auto& alternative) { return pose_of(alternative); }, command);
}

std::optional<pose> pose_of(const rect& view) {
  return pose_builder{}.pixels({view.left, view.top, view.right, view.bottom}).built;
}

double opacity(double alpha) { return std::clamp(alpha, 0.0, 1.0); }

void place(sprite_command& command, const pose& at) {
  const auto& v = at.values;
  command.placement = {axis_of(v[2], v[5]), axis_of(v[3], v[6]), {v[0], v[1]}};
  command.alpha = opacity(v[4]);
}

void place(text_command& command, const pose& at) {
  const auto& v = at.values;
  command.at = {v[0], v[1]};
  command.style.alpha = opacity(v[2]);
}

void place(triangle_command& command, const pose& at) {
  const auto& v = at.values;
  const vec2 ab = axis_of(v[2], v[5]);
  const vec2 ac = axis_of(v[3], v[6]);
  const vec2 a = vec2{v[0], v[1]} - (ab + ac) / 3;
  command.corners = {a, a + ab, a + ac};
  command.alpha = opacity(v[4]);
}

rect area_of(const pose& at) {
  const auto& v = at.values;
  return {v[0], v[1], std::max(v[0], v[2]), std::max(v[1], v[3])};
}

void place(clip_command& command, const pose& at) { command.area = area_of(at); }
void place(begin_layer_command&, const pose&) {}
void place(end_layer_command& command, const pose& at) { command.alpha = opacity(at.values[0]); }

/// Where an item hangs: what may move no farther than a step's motion.
vec2 anchor(const pose& at) { return {at.values[0], at.values[1]}; }

pose change_between(const pose& before, const pose& now) {
  pose change = now;
  for (std::size_t i = 0; i < change.values.size(); ++i) {
    change.values[i] -= before.values[i];
    // The shorter way round.
    if (change.angle[i]) change.values[i] = std::remainder(change.values[i], 2 * std::numbers::pi);
  }
  return change;
}

pose carried(pose from, const pose& change, double ahead) {
  for (std::size_t i = 0; i < from.values.size(); ++i) from.values[i] += change.values[i] * ahead;
  return from;
}

bool steady(const pose& change, const pose& before) {
  for (std::size_t i = 0; i < change.values.size(); ++i) {
    const double now = change.values[i];
    const double then = before.values[i];
    if (std::abs(now - then) > pace_slack * std::max(std::abs(now), std::abs(then)) + change.slack[i])
      return false;
  }
  return true;
}

bool moves(const pose& change) {
  return std::ranges::any_of(change.values, [](double each) { return each != 0; });
}

/// Whether two items show the same thing, so that one can have moved into the other. A new text or another
/// sprite is a new thing, and jumps. A new frame of a flipbook shows at once, but a flipbook that walks or
/// follows what moves goes on moving: its frames do not hold it back.
bool same_look(const sprite_command& a, const sprite_command& b) {
  return a.picture == b.picture && a.mode == b.mode && a.tint == b.tint;
}

bool same_look(const text_command& a, const text_command& b) {
  const text_style& x = a.style;
  const text_style& y = b.style;
  return a.face == b.face && a.text == b.text && x.alignment == y.alignment && x.tint == y.tint &&
         x.wrap_width == y.wrap_width && x.max_width == y.max_width && x.outline == y.outline;
}

bool same_look(const triangle_command& a, const triangle_command& b) {
  return a.picture == b.picture && a.frame == b.frame && a.texture == b.texture;
}

bool same_look(const clip_command& a, const clip_command& b) {
  return a.area.has_value() == b.area.has_value();
}
bool same_look(const begin_layer_command&, const begin_layer_command&) { return true; }
bool same_look(const end_layer_command&, const end_layer_command&) { return true; }

bool same_look(const draw_command& a, const draw_command& b) {
  if (a.index() != b.index()) return false;
  return std::visit(
      [&](const auto& first) { return same_look(first, std::get<std::decay_t<decltype(first)>>(b)); }, a);
}

struct key_hash {
  std::size_t operator()(const draw_key& key) const {
    return std::hash<std::uint64_t>{}((std::uint64_t{key.owner} << 32 | key.item) * 2 + (key.named ? 1 : 0));
  }
};

/// How many items each object drew in the order of its draws. An object whose count changed may have
/// skipped or added one anywhere, and so shifted the rest: its counted items are not paired.
std::unordered_map<std::uint32_t, std::uint32_t> counted_items(const draw_list& list) {
  std::unordered_map<std::uint32_t, std::uint32_t> counts;
  for (const draw_key& key : list.keys()) {
    if (!key.named) ++counts[key.owner];
  }
  return counts;
}

}  // namespace

void step_pictures::take(const draw_list& latest) {
  std::swap(earlier_, latest_);
  latest_ = latest;
  std::vector<std::optional<pose>> earlier_changes = std::move(changes_);
  const std::size_t items = latest_.commands().size();
  changes_.assign(items, std::nullopt);
  steady_.assign(items, false);
  const std::optional<pose> earlier_view_change = view_change_;
  view_change_.reset();
  view_steady_ = false;
  // Nothing of one scene moves into the next.
  if (!latest_.scene() || latest_.scene() != earlier_.scene()) return;

  if (const auto now = pose_of(latest_.view()), before = pose_of(earlier_.view());
      std::hypot(anchor(*now).x - anchor(*before).x, anchor(*now).y - anchor(*before).y) <= farthest_step) {
    view_change_ = change_between(*before, *now);
    view_steady_ = earlier_view_change && steady(*view_change_, *earlier_view_change);
  }

  std::unordered_map<draw_key, std::size_t, key_hash> earlier_items;
  const std::span<const draw_key> earlier_keys = earlier_.keys();
  for (std::size_t index = 0; index < earlier_keys.size(); ++index) {
    if (earlier_keys[index].owner != 0) earlier_items.emplace(earlier_keys[index], index);
  }
  const auto counted_before = counted_items(earlier_);
  const auto counted_now = counted_items(latest_);

  const std::span<const draw_key> keys = latest_.keys();
  for (std::size_t index = 0; index < items; ++index) {
    const draw_key& key = keys[index];
    const auto found = earlier_items.find(key);
    if (key.owner == 0 || found == earlier_items.end()) continue;
    if (!key.named && counted_before.at(key.owner) != counted_now.at(key.owner)) continue;
    const draw_command& now = latest_.commands()[index];
    const draw_command& before = earlier_.commands()[found->second];
    if (!same_look(now, before)) continue;
    const std::optional<pose> at = pose_of(now);
    const std::optional<pose> was = pose_of(before);
    if (!at || !was) continue;
    const vec2 moved = anchor(*at) - anchor(*was);
    if (std::hypot(moved.x, moved.y) > farthest_step) continue;
    changes_[index] = change_between(*was, *at);
    const std::optional<pose>& then = earlier_changes[found->second];
    steady_[index] = then && moves(*changes_[index]) && steady(*changes_[index], *then);
  }
}

// A view that moves settles on the scene's bounds, as a camera that zooms back does, and stops there at
// once: carried past them, the whole picture would spring out and back.
rect step_pictures::view(double ahead) const {
  if (!view_steady_ || ahead <= 0) return latest_.view();
  const pose rest = *pose_of(scene_bounds);
  const pose now = *pose_of(latest_.view());
  pose at = carried(now, *view_change_, std::min(ahead, 1.0));
  for (std::size_t edge = 0; edge < 4; ++edge) {
    const double goal = rest.values[edge];
    const double from = now.values[edge];
    double& to = at.values[edge];
    if ((from <= goal && to > goal) || (from >= goal && to < goal)) to = goal;
  }
  return area_of(at);
}

draw_command step_pictures::placed(std::size_t index, double ahead) const {
  draw_command command = latest_.commands()[index];
  if (!steady_[index] || ahead <= 0) return command;
  const pose at = carried(*pose_of(command), *changes_[index], std::min(ahead, 1.0));
  std::visit([&](auto& alternative) { place(alternative, at); }, command);
  return command;
}

std::size_t step_pictures::moving() const {
  return static_cast<std::size_t>(std::ranges::count(steady_, true));
}

}  // namespace hooplane
