#include "platform/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace hooplane {
namespace {

/// Maps `from` onto `to`.
affine stretching(const rect& from, const rect& to) {
  affine stretch = affine::placing({}, {to.width() / from.width(), to.height() / from.height()});
  stretch.origin = to.top_left() - stretch.offset(from.top_left());
  return stretch;
}

SDL_BlendMode mode_of(const sprite_command& command, const baked_frame& frame) {
  if (command.mode == blend::additive) return SDL_BLENDMODE_ADD;
  // Without a graphics card, not blending a backdrop saves much of its cost.
  return frame.opaque && command.alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

/// The part of a convex shape where `depth` of its texture coordinates is not negative.
template <class Depth>
std::vector<corner> cut(const std::vector<corner>& shape, Depth depth) {
  std::vector<corner> kept;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const corner& from = shape[i];
    const corner& to = shape[(i + 1) % shape.size()];
    const double here = depth(from.texture);
    const double there = depth(to.texture);
    if (here >= 0) kept.push_back(from);
    if ((here >= 0) == (there >= 0)) continue;
    const double share = here / (here - there);
    kept.push_back(
        {from.pixel + (to.pixel - from.pixel) * share, from.texture + (to.texture - from.texture) * share});
  }
  return kept;
}

/// Hidden or clear parts smaller than this, in pixels, cost more to cut away than to draw.
constexpr int least_hidden = 32 * 32;
/// At most this many pieces, each a call of the renderer.
constexpr std::size_t most_pieces = 9;

int area_of(const SDL_Rect& box) { return box.w * box.h; }

/// The pixels whose centres lie within the corners' hull, and its whole pixels around it when `inner` is
/// false.
SDL_Rect pixels_of(std::span<const vec2> corners, bool inner) {
  vec2 low = corners.front();
  vec2 high = corners.front();
  for (const vec2 each : corners) {
    low = {std::min(low.x, each.x), std::min(low.y, each.y)};
    high = {std::max(high.x, each.x), std::max(high.y, each.y)};
  }
  const auto whole = [](double at) { return static_cast<int>(std::clamp(at, -1e6, 1e6)); };
  if (!inner) {
    const int left = whole(std::floor(low.x));
    const int top = whole(std::floor(low.y));
    return {left, top, whole(std::ceil(high.x)) - left, whole(std::ceil(high.y)) - top};
  }
  // A pixel whose centre lies on the edge may take its colour from the other side.
  const int left = whole(std::floor(low.x - 0.5)) + 1;
  const int top = whole(std::floor(low.y - 0.5)) + 1;
  return {left, top, std::max(0, whole(std::ceil(high.x - 0.5)) - left),
          std::max(0, whole(std::ceil(high.y - 0.5)) - top)};
}

/// Takes `hole` out of each piece, as up to four pieces around it.
std::vector<SDL_Rect> without(const std::vector<SDL_Rect>& pieces, const SDL_Rect& hole) {
  std::vector<SDL_Rect> kept;
  for (const SDL_Rect& piece : pieces) {
    SDL_Rect shared;
    if (!SDL_IntersectRect(&piece, &hole, &shared)) {
      kept.push_back(piece);
      continue;
    }
    const int right = piece.x + piece.w;
    const int bottom = piece.y + piece.h;
    if (shared.y > piece.y) kept.push_back({piece.x, piece.y, piece.w, shared.y - piece.y});
    if (shared.y + shared.h < bottom)
      kept.push_back({piece.x, shared.y + shared.h, piece.w, bottom - shared.y - shared.h});
    if (shared.x > piece.x) kept.push_back({piece.x, shared.y, shared.x - piece.x, shared.h});
    if (shared.x + shared.w < right)
      kept.push_back({shared.x + shared.w, shared.y, right - shared.x - shared.w, shared.h});
  }
  return kept;
}

/// The pixels of the target within `clip`, or within `whole` for no clip, rounded to the nearest edges.
SDL_Rect clip_on(const rect& whole, const std::optional<rect>& clip, const affine& to_target) {
  const rect wanted = clip.value_or(whole);
  const auto pixel_at = [&](double x, double y) {
    const vec2 at =
        to_target({std::clamp(x, whole.left, whole.right), std::clamp(y, whole.top, whole.bottom)});
    return SDL_Point{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
  };
  const SDL_Point first = pixel_at(wanted.left, wanted.top);
  const SDL_Point last = pixel_at(wanted.right, wanted.bottom);
  return {first.x, first.y, last.x - first.x, last.y - first.y};
}

std::vector<corner> cut_to(std::vector<corner> shape, const rect& texture) {
  shape = cut(shape, [&](vec2 at) { return at.x - texture.left; });
  shape = cut(shape, [&](vec2 at) { return texture.right - at.x; });
  shape = cut(shape, [&](vec2 at) { return at.y - texture.top; });
  return cut(shape, [&](vec2 at) { return texture.bottom - at.y; });
}

}  // namespace

renderer::renderer(SDL_Renderer* device) : device_(device) {
  SDL_RendererInfo about{};
  software_ = SDL_GetRendererInfo(device_, &about) == 0 && (about.flags & SDL_RENDERER_SOFTWARE) != 0;
  draw_unseen_ = software_;
}

void renderer::begin_picture() {
  sheets_.next_picture();
  texts_.next_picture();
  SDL_SetRenderDrawColor(device_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(device_);
}

void renderer::render(const draw_list& list) {
  render_placed(list, list.view(),
                [&](std::size_t index) -> const draw_command& { return list.commands()[index]; });
}

void renderer::render(const step_pictures& pictures, double ahead) {
  render_placed(pictures.latest(), pictures.view(ahead),
                [&](std::size_t index) { return pictures.placed(index, ahead); });
}

template <class Placed>
void renderer::render_placed(const draw_list& list, const rect& view, Placed placed) {
  sheets_.prepare(list);
  view_ = view;
  if (view_.width() <= 0 || view_.height() <= 0) return;

  to_window_ = stretching(view_, screen().area());
  prepare_letters(list);
  find_covers(list, placed);
  run(clip_command{});
  for (command_ = 0; command_ < list.commands().size(); ++command_)
    std::visit([&](const auto& alternative) { run(alternative); }, placed(command_));
  shapes_.flush();
  SDL_RenderSetClipRect(device_, nullptr);
}

template <class Placed>
void renderer::find_covers(const draw_list& list, Placed placed) {
  covers_.clear();
  if (draw_unseen_) return;
  std::optional<rect> clip;
  bool layered = false;
  for (std::size_t index = 0; index < list.commands().size(); ++index) {
    const draw_command& command = placed(index);
    if (const auto* cut = std::get_if<clip_command>(&command)) clip = cut->area;
    if (std::holds_alternative<begin_layer_command>(command)) layered = true;
    if (std::holds_alternative<end_layer_command>(command)) layered = false;
    const auto* sprite = std::get_if<sprite_command>(&command);
    // Only a sprite laid straight on the window at full strength replaces what lies under it.
    if (!sprite || layered || sprite->mode != blend::normal || sprite->alpha < 1) continue;
    const affine on_window = to_window_ * sprite->placement;
    if (on_window.x_axis.y != 0 || on_window.y_axis.x != 0) continue;
    const solid_part solid = sheets_.solid(sprite->picture, sprite->frame);
    if (!solid) continue;
    const std::array<vec2, 2> corners{on_window(solid->top_left()), on_window({solid->right, solid->bottom})};
    SDL_Rect pixels = pixels_of(corners, true);
    const SDL_Rect allowed = clip_on(view_, clip, to_window_);
    if (SDL_IntersectRect(&pixels, &allowed, &pixels) && area_of(pixels) >= least_hidden)
      covers_.push_back({index, pixels});
  }
}

std::vector<SDL_Rect> renderer::uncovered(const SDL_Rect& box, const std::optional<SDL_Rect>& clear) const {
  std::vector<SDL_Rect> pieces{box};
  std::vector<SDL_Rect> holes;
  if (clear) holes.push_back(*clear);
  for (const cover& each : covers_)
    if (each.command > command_) holes.push_back(each.pixels);
  for (const SDL_Rect& hole : holes) {
    SDL_Rect hidden;
    if (!SDL_IntersectRect(&box, &hole, &hidden) || area_of(hidden) < least_hidden) continue;
    std::vector<SDL_Rect> fewer = without(pieces, hole);
    if (fewer.size() > most_pieces) continue;
    pieces = std::move(fewer);
    if (pieces.empty()) break;
  }
  return pieces;
}

void renderer::prepare_letters(const draw_list& list) {
  // A glyph uploaded once drawing has begun waits for the rasteriser to finish with the page.
  bool layered = false;
  for (const draw_command& command : list.commands()) {
    if (std::holds_alternative<begin_layer_command>(command)) layered = true;
    if (std::holds_alternative<end_layer_command>(command)) layered = false;
    const auto* text = std::get_if<text_command>(&command);
    if (text == nullptr) continue;
    if (const auto* face = std::get_if<const font*>(&text->face))
      texts_.prepare(**face, *text, layered ? to_layer_ : to_window_);
  }
}

letterbox renderer::screen() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(device_, &width, &height);
  return letterbox(vec2(width, height));
}

void renderer::run(const sprite_command& command) {
  const baked_frame& frame = sheets_.frame(command.picture, command.frame);
  if (!frame.page) return;
  const affine placed = to_pixels() * command.placement;
  const paint fill{frame.page, mode_of(command, frame), command.tint, command.alpha};
  if (command.mode == blend::subtractive) {
    if (in_layer_) layer_->subtract(frame.area, placed, frame.texture, fill);
    return;
  }
  if (in_layer_ || draw_unseen_) return shapes_.add_quad(frame.area, placed, frame.texture, fill);

  // Only what no solid sprite drawn later covers: the rest would never show.
  const std::array<vec2, 4> corners{placed(frame.area.top_left()), placed({frame.area.right, frame.area.top}),
                                    placed({frame.area.right, frame.area.bottom}),
                                    placed({frame.area.left, frame.area.bottom})};
  SDL_Rect box = pixels_of(corners, false);
  if (!SDL_IntersectRect(&box, &clip_pixels_, &box)) return;
  // Nor its own clear part, which leaves what lies under it as it was.
  std::optional<SDL_Rect> clear;
  if (frame.clear && command.mode == blend::normal && placed.x_axis.y == 0 && placed.y_axis.x == 0) {
    const std::array<vec2, 2> edges{placed(frame.clear->top_left()),
                                    placed({frame.clear->right, frame.clear->bottom})};
    clear = pixels_of(edges, true);
  }
  const std::vector<SDL_Rect> pieces = uncovered(box, clear);
  if (pieces.size() == 1 && SDL_RectEquals(&pieces.front(), &box))
    return shapes_.add_quad(frame.area, placed, frame.texture, fill);
  for (const SDL_Rect& piece : pieces) {
    shapes_.flush();
    SDL_RenderSetClipRect(device_, &piece);
    shapes_.add_quad(frame.area, placed, frame.texture, fill);
  }
  shapes_.flush();
  SDL_RenderSetClipRect(device_, &clip_pixels_);
}

void renderer::run(const text_command& command) {
  std::visit([&](const auto* face) { texts_.write(*face, command, to_pixels()); }, command.face);
}

void renderer::run(const triangle_command& command) {
  const baked_frame& frame = sheets_.frame(command.picture, command.frame);
  if (!frame.page) return;
  const affine to_page =
      stretching(frame.area, frame.texture) * stretching({0, 0, 1, 1}, info(command.picture).box);
  std::vector<corner> shape;
  for (std::size_t i = 0; i < command.corners.size(); ++i)
    shape.push_back({to_pixels()(command.corners[i]), to_page(command.texture[i])});
  // The box's empty margin was trimmed away, and other sprites lie there on the page.
  shapes_.add_convex(cut_to(std::move(shape), frame.texture),
                     {frame.page, SDL_BLENDMODE_BLEND, colours::white, command.alpha});
}

void renderer::run(const clip_command& command) {
  clip_ = command.area;
  apply_clip();
}

void renderer::run(const begin_layer_command&) {
  if (!layer_) layer_.emplace(device_, shapes_);
  layer_->begin();
  in_layer_ = true;
  apply_clip();
}

void renderer::run(const end_layer_command& command) {
  const paint fill = layer_->end(command.alpha);
  in_layer_ = false;
  apply_clip();
  shapes_.add_quad(scene_bounds, to_window_, {0, 0, 1, 1}, fill);
}

void renderer::apply_clip() {
  SDL_Rect pixels = clip_on(in_layer_ ? scene_bounds : view_, clip_, to_pixels());
  // SDL reads an empty clip as no clip at all.
  if (SDL_RectEmpty(&pixels)) pixels = {-1, -1, 1, 1};
  if (!in_layer_) clip_pixels_ = pixels;
  shapes_.flush();
  SDL_RenderSetClipRect(device_, &pixels);
}

}  // namespace hooplane
