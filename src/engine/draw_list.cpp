/*
 * Records draws as commands, each with its key, for a renderer to carry out later. Draws that
 * would show nothing are dropped here, and frames are brought into range.
 */
#include "engine/draw_list.h"

#include <algorithm>

namespace hooplane {
namespace {

bool shows(std::string_view text, const text_style& style) {
  return !text.empty() && style.alpha > 0 && style.scale.x != 0 && style.scale.y != 0;
}

int wrapped_frame(sprite picture, int frame) {
  const int frames = info(picture).frames;
  // With 5 frames, 7 becomes 2, and -1 becomes (-1 + 5) % 5 = 4. The sprite needs at least one
  // frame.
  return frame >= 0 && frame < frames ? frame : (frame % frames + frames) % frames;
}

}  // namespace

void draw_list::draw(sprite picture, vec2 at, const sprite_style& style) {
  draw({picture, style.frame, affine::placing(at, style.scale, style.angle), style.tint, style.alpha,
        style.mode});
}

void draw_list::draw(const sprite_command& command) {
  // Drops a number set by `name_next`, or the next item would take it.
  if (command.alpha <= 0) return name_.reset();
  sprite_command& added = add(command);
  added.frame = wrapped_frame(command.picture, command.frame);
  added.alpha = std::min(added.alpha, 1.0);
}

void draw_list::hold(sprite picture, int frame) {
  held_sprites_.push_back({picture, wrapped_frame(picture, frame)});
}

void draw_list::draw_part(sprite picture, const rect& part, vec2 at, const sprite_style& style) {
  if (part.width() <= 0 || part.height() <= 0) return;
  const affine scaled = affine::placing({}, style.scale);
  // Shifts the origin so that the part's corner lands on `at`: with a box from -50, a part from 20
  // and `at` 100, unscaled, it is 100 - (-50 + 20) = 130.
  const vec2 origin = at - scaled(info(picture).box.top_left() + part.top_left());
  clipped(rect::sized(at, scaled({part.width(), part.height()})), [&] { draw(picture, origin, style); });
}

void draw_list::write(const font& face, std::string_view text, vec2 at, const text_style& style) {
  if (!shows(text, style)) return name_.reset();
  // The text is copied, the font only pointed to.
  add(text_command{&face, std::string(text), at, style});
}

void draw_list::write(const sprite_font& face, std::string_view text, vec2 at, const text_style& style) {
  if (!shows(text, style)) return name_.reset();
  add(text_command{&face, std::string(text), at, style});
}

void draw_list::restart(const rect& view, std::optional<int> scene) {
  view_ = view;
  scene_ = scene;
  clip_.reset();
  commands_.clear();
  keys_.clear();
  owner_ = 0;
  counted_ = 0;
  name_.reset();
  held_sprites_.clear();
  held_groups_.clear();
}

void draw_list::narrow_clip(const rect& area) {
  const rect outer = clip_.value_or(area);
  const double left = std::max(area.left, outer.left);
  const double top = std::max(area.top, outer.top);
  // Nested clips intersect. The outer `max` keeps disjoint areas from turning inside out: 150 to
  // 200 within 0 to 100 becomes 150 to 150, which is empty.
  set_clip(rect{left, top, std::max(left, std::min(area.right, outer.right)),
                std::max(top, std::min(area.bottom, outer.bottom))});
}

// Keeps the remembered clip and the recorded one in step. `clipped` also calls this to put the
// outer clip back.
void draw_list::set_clip(const std::optional<rect>& area) {
  clip_ = area;
  add(clip_command{area});
}

}  // namespace hooplane
