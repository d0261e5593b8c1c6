/*
 * Works out where a rig's layers stand at one step of a motion and which frame each shows. Bones
 * are placed first, each on top of its parent; the limbs are then bent in their listed order,
 * overwriting the placements of their three bones; the layers read the result last.
 */
#include "solver.h"

#include <algorithm>
#include <cmath>

#include "engine/rig.h"

namespace hooplane::rigger {
namespace {

double length_of(vec2 v) { return std::hypot(v.x, v.y); }

/// The point that `space` maps to `point`.
vec2 within(const affine& space, vec2 point) {
  const auto cross = [](vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; };
  // Cramer's rule for offset = u * x_axis + v * y_axis; with no area there is no inverse, and zero
  // is returned.
  const double area = cross(space.x_axis, space.y_axis);
  if (area == 0) return {};
  const vec2 offset = point - space.origin;
  return vec2{cross(offset, space.y_axis), cross(space.x_axis, offset)} / area;
}

/// The angle between sides `a` and `b` of a triangle; flat where the sides cannot close.
double corner(double a, double b, double opposite) {
  // The law of cosines: sides 3 and 4 opposite 5 give 90 degrees. Opposite 8 the cosine would be
  // -1.625, and the clamp makes it 180.
  return degrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0, 1.0)));
}

affine keyed_placement(const bone& moved, int index, const motion& played, int step) {
  const auto value = [&](channel which, double at_rest) {
    const auto found = played.tracks.find({index, which});
    return found == played.tracks.end() ? at_rest : found->second.smooth(step);
  };
  return affine::placing(moved.rest + vec2{value(channel::x, 0), value(channel::y, 0)},
                         {value(channel::scale_x, 1), value(channel::scale_y, 1)}, value(channel::angle, 0));
}

/// A limb hangs straight down at rest, and its middle joint bends forwards like a knee.
void bend(const reach& limb, const std::vector<bone>& bones, std::vector<affine>& world) {
  const int lower = bones[limb.end].parent;
  const int upper = bones[lower].parent;
  const affine& body = world[bones[upper].parent];
  const vec2 aim = within(body, world[limb.target].origin) - bones[upper].rest;
  const double upper_length = length_of(bones[lower].rest);
  const double lower_length = length_of(bones[limb.end].rest);
  // Kept from zero because corner() divides by it.
  const double distance = std::max(length_of(aim), 1.0);

  // With both bones 10 long and the aim at (0, 10), the triangle is equilateral: swing is 0 - 60
  // and fold is 180 - 60 = 120. From a distance of 20 on, both are 0 and the limb is straight.
  const double swing = degrees(std::atan2(-aim.x, aim.y)) - corner(upper_length, distance, lower_length);
  const double fold = 180 - corner(upper_length, lower_length, distance);
  world[upper] = body * affine::placing(bones[upper].rest, {}, swing);
  world[lower] = world[upper] * affine::placing(bones[lower].rest, {}, fold);
  // The end takes the target's turn and scale but stays on its own joint, so the limb holds
  // together when the target is out of reach.
  world[limb.end] = world[limb.target];
  world[limb.end].origin = world[lower](bones[limb.end].rest);
}

int frame_of(const layer& shown, int index, const motion& played, int step) {
  const int initial = shown.hidden ? layer_pose::hidden : 0;
  const auto found = played.tracks.find({index, channel::frame});
  return found == played.tracks.end() ? initial : static_cast<int>(found->second.stepped(step, initial));
}

}  // namespace

std::vector<solved_layer> solve(const rig_file& rig, const motion& played, int step) {
  std::vector<affine> world;
  for (const bone& each : rig.bones) {
    const affine local = keyed_placement(each, static_cast<int>(world.size()), played, step);
    world.push_back(each.parent < 0 ? local : world[each.parent] * local);
  }
  for (const reach& limb : rig.reaches) bend(limb, rig.bones, world);

  std::vector<solved_layer> layers;
  for (const layer& each : rig.layers) {
    layers.push_back({world[each.bone], frame_of(each, static_cast<int>(layers.size()), played, step)});
  }
  return layers;
}

}  // namespace hooplane::rigger
