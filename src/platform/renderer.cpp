#include "platform/renderer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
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

/// A texel of `flat` tinted by `tint`, as the device would draw it, where that is exact: the device
/// multiplies the two as shares of full, which comes out whole only where either side of a channel is 0 or
/// full.
std::optional<colour> tinted_exactly(colour flat, colour tint) {
  const auto times = [](std::uint8_t one, std::uint8_t other) -> std::optional<std::uint8_t> {
    if (one == 0 || other == 0) return 0;
    if (one == 255) return other;
    if (other == 255) return one;
    return std::nullopt;
  };
  const auto red = times(flat.red, tint.red);
  const auto green = times(flat.green, tint.green);
  const auto blue = times(flat.blue, tint.blue);
  if (!red || !green || !blue) return std::nullopt;
  return colour{*red, *green, *blue};
}

/// The part of a convex shape where `depth` of its corners is not negative, its texture following the cut.
template <class Depth>
std::vector<corner> cut(const std::vector<corner>& shape, Depth depth) {
  std::vector<corner> kept;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const corner& from = shape[i];
    const corner& to = shape[(i + 1) % shape.size()];
    const double here = depth(from);
    const double there = depth(to);
    if (here >= 0) kept.push_back(from);
    if ((here >= 0) == (there >= 0)) continue;
    const double share = here / (here - there);
    kept.push_back(
        {from.pixel + (to.pixel - from.pixel) * share, from.texture + (to.texture - from.texture) * share});
  }
  return kept;
}

/// The part of a convex shape within `box`, measured on its pixels or on its texture as `on` picks: the other
/// follows the cut.
std::vector<corner> cut_to(std::vector<corner> shape, const rect& box, vec2 corner::*on) {
  shape = cut(shape, [&](const corner& at) { return (at.*on).x - box.left; });
  shape = cut(shape, [&](const corner& at) { return box.right - (at.*on).x; });
  shape = cut(shape, [&](const corner& at) { return (at.*on).y - box.top; });
  return cut(shape, [&](const corner& at) { return box.bottom - (at.*on).y; });
}

/// SDL's own renderer draws a rectangle cut short on a grid of its own, which would move a banded frame's
/// texels; a graphics card's samples each pixel where the whole rectangle would.
bool cuts_exactly(SDL_Renderer* device) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(device, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

/// A frame drawn smaller than this, in pixels to a texel, is small on the screen, and its bands would spare
/// little for the shapes that they cost.
constexpr double fewest_pixels_a_texel = 0.25;

/// Far beyond any window: a sprite placed wildly off it still has its pixel edges in an int.
constexpr double farthest_pixel = 1 << 24;

/// A pixel edge already rounded, held within reach of an int; one that is not a number comes out as 0.
int pixel_edge(double rounded) {
  return static_cast<int>(std::isnan(rounded) ? 0 : std::clamp(rounded, -farthest_pixel, farthest_pixel));
}

/// Pixels added on either side of a band's columns, beyond the texels that it already reaches.
constexpr int spare_columns = 1;

/// A pixel whose centre lies nearer than this to a cover's edge, in pixels, counts as outside it: far more
/// than the device's rounding of a corner.
constexpr double edge_margin = 1.0 / 16;

/// Where the first and last bands' outer edges lie: beyond any clip, so that the frame's own rectangle ends
/// it there.
constexpr int unbounded = INT_MAX / 2;

/// The pixels that a frame's rectangle can touch, placed as it is.
SDL_Rect reach_of(const baked_frame& frame, const affine& placed) {
  const rect& area = frame.area;
  double left = INFINITY;
  double top = INFINITY;
  double right = -INFINITY;
  double bottom = -INFINITY;
  for (const vec2 corner : {vec2(area.left, area.top), vec2(area.right, area.top),
                            vec2(area.left, area.bottom), vec2(area.right, area.bottom)}) {
    const vec2 at = placed(corner);
    left = std::min(left, at.x);
    top = std::min(top, at.y);
    right = std::max(right, at.x);
    bottom = std::max(bottom, at.y);
  }
  const int x = pixel_edge(std::floor(left));
  const int y = pixel_edge(std::floor(top));
  return {x, y, pixel_edge(std::ceil(right)) - x, pixel_edge(std::ceil(bottom)) - y};
}

/// The pixels that a sprite hides wholly, placed as it is: none unless it is drawn unturned, at full opacity
/// and blended normally.
SDL_Rect cover_of(const sprite_command& command, const baked_frame& frame, const affine& placed) {
  if (!frame.cover || command.mode != blend::normal || command.alpha < 1) return {};
  if (placed.x_axis.y != 0 || placed.y_axis.x != 0) return {};
  const vec2 from = placed(frame.cover->top_left());
  const vec2 to = placed({frame.cover->right, frame.cover->bottom});
  // The pixels whose centres lie within, where filtering reads only opaque texels. Where the cover reaches
  // the frame's edge, a centre on the edge may be left to the pixel beyond, and the device places corners
  // to a fraction of a pixel: a centre that close is left out.
  const auto first = [](double a, double b) {
    return pixel_edge(std::ceil(std::min(a, b) - 0.5 + edge_margin));
  };
  const auto end = [](double a, double b) {
    return pixel_edge(std::ceil(std::max(a, b) - 0.5 - edge_margin));
  };
  const int left = first(from.x, to.x);
  const int top = first(from.y, to.y);
  return {left, top, end(from.x, to.x) - left, end(from.y, to.y) - top};
}

}  // namespace

renderer::renderer(SDL_Renderer* device, sprites drawn)
    : device_(device), spares_(drawn == sprites::spared && cuts_exactly(device)) {}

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
  if (list.scene() && list.scene() != last_scene_) open_scene(list);
  if (list.scene()) last_scene_ = list.scene();
  prepare_letters(list);
  plan_covers(list, placed);
  run(clip_command{});
  for (drawing_ = 0; drawing_ < list.commands().size(); ++drawing_)
    std::visit([&](const auto& alternative) { run(alternative); }, placed(drawing_));
  shapes_.flush();
  SDL_RenderSetClipRect(device_, nullptr);
}

void renderer::open_scene(const draw_list& list) {
  const auto layered = [](const draw_command& command) {
    return std::holds_alternative<begin_layer_command>(command);
  };
  if (layer_ && std::ranges::none_of(list.commands(), layered)) layer_.reset();
  texts_.open_scene();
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

template <class Placed>
void renderer::plan_covers(const draw_list& list, Placed placed) {
  covers_.clear();
  if (!spares_) return;
  std::optional<rect> clip;
  SDL_Rect clip_pixels = pixels_of(clip, false);
  bool layered = false;
  for (std::size_t index = 0; index < list.commands().size(); ++index) {
    SDL_Rect reach{};
    SDL_Rect covers{};
    decltype(auto) command = placed(index);
    if (const auto* sprite = std::get_if<sprite_command>(&command);
        sprite != nullptr && !layered && sprite->mode != blend::subtractive) {
      const baked_frame frame = sheets_.frame(sprite->picture, sprite->frame);
      const affine at = to_window_ * sprite->placement;
      if (frame.page) {
        const SDL_Rect whole = reach_of(frame, at);
        const SDL_Rect opaque = cover_of(*sprite, frame, at);
        SDL_IntersectRect(&clip_pixels, &whole, &reach);
        SDL_IntersectRect(&clip_pixels, &opaque, &covers);
      }
    } else if (const auto* clipping = std::get_if<clip_command>(&command)) {
      clip = clipping->area;
      clip_pixels = pixels_of(clip, false);
    } else if (std::holds_alternative<begin_layer_command>(command)) {
      layered = true;
    } else if (std::holds_alternative<end_layer_command>(command)) {
      layered = false;
    }
    covers_.add(reach, covers);
  }
  covers_.plan();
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
  paint fill{frame.page, mode_of(command, frame), command.tint, command.alpha};
  if (command.mode == blend::subtractive) {
    if (in_layer_) layer_->subtract(frame.area, placed, frame.texture, fill);
    return;
  }
  // A frame of one colour throughout is drawn in that colour alone, which spares the device its filtering:
  // a veil over the whole window costs far less.
  if (spares_ && frame.flat)
    if (const std::optional<colour> tinted = tinted_exactly(*frame.flat, command.tint)) {
      fill.texture = nullptr;
      fill.tint = *tinted;
      ++flats_drawn_;
    }
  const auto parts = in_layer_ ? std::nullopt : covers_.parts(drawing_);
  if (!parts) {
    draw_within(frame, placed, fill, clip_pixels_);
    return;
  }
  ++sprites_cut_;
  for (const SDL_Rect& part : *parts) draw_within(frame, placed, fill, part);
}

bool renderer::draws_in_bands(const baked_frame& frame, const affine& placed) const {
  return spares_ && frame.bands != nullptr && placed.x_axis.y == 0 && placed.y_axis.x == 0 &&
         std::abs(placed.y_axis.y) * frame.texel.y >= fewest_pixels_a_texel;
}

void renderer::draw_within(const baked_frame& frame, const affine& placed, const paint& fill,
                           const SDL_Rect& area) {
  // A part is cut from the frame's rectangle here rather than by the device's clip: each change of the clip
  // ends a call to the device, and a call costs the rasteriser far more than a few corners. A part's edges
  // lie between pixels, so it takes just the pixels that the clip would have.
  const auto draw_part = [&](const SDL_Rect& part) {
    if (SDL_RectEquals(&part, &clip_pixels_) == SDL_TRUE) {
      shapes_.add_quad(frame.area, placed, frame.texture, fill);
      return;
    }
    const std::array<corner, 4> whole = quad_corners(frame.area, placed, frame.texture);
    const std::vector<corner> shape =
        cut_to(std::vector<corner>(whole.begin(), whole.end()),
               rect(part.x, part.y, part.x + part.w, part.y + part.h), &corner::pixel);
    if (shape.size() >= 3) shapes_.add_convex(shape, fill);
  };
  if (!draws_in_bands(frame, placed)) {
    draw_part(area);
    return;
  }
  const std::vector<double>& rows = frame.bands->rows;
  // Each edge between bands is rounded once, so that no row of pixels is drawn by two bands or by none. The
  // first and last bands reach out to the clip: the rectangle itself ends the frame there.
  const auto row_at = [&](std::size_t edge) {
    if (edge == 0) return placed.y_axis.y > 0 ? -unbounded : unbounded;
    if (edge + 1 == rows.size()) return placed.y_axis.y > 0 ? unbounded : -unbounded;
    return pixel_edge(std::round(placed.origin.y + placed.y_axis.y * rows[edge]));
  };
  for (std::size_t band = 0; band < frame.bands->spans.size(); ++band) {
    const ink_bands::span& span = frame.bands->spans[band];
    if (span.left >= span.right) continue;
    const double from = placed.origin.x + placed.x_axis.x * span.left;
    const double to = placed.origin.x + placed.x_axis.x * span.right;
    const int left = pixel_edge(std::floor(std::min(from, to))) - spare_columns;
    const int right = pixel_edge(std::ceil(std::max(from, to))) + spare_columns;
    const int top = std::min(row_at(band), row_at(band + 1));
    const int bottom = std::max(row_at(band), row_at(band + 1));
    const SDL_Rect reach{left, top, right - left, bottom - top};
    SDL_Rect clipped{};
    if (SDL_IntersectRect(&reach, &area, &clipped) == SDL_FALSE) continue;
    draw_part(clipped);
    ++bands_drawn_;
  }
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
  shapes_.add_convex(cut_to(std::move(shape), frame.texture, &corner::texture),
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

SDL_Rect renderer::pixels_of(const std::optional<rect>& clip, bool in_layer) const {
  const rect whole = in_layer ? scene_bounds : view_;
  const rect wanted = clip.value_or(whole);
  const affine& to = in_layer ? to_layer_ : to_window_;
  const auto pixel_at = [&](double x, double y) {
    const vec2 at = to({std::clamp(x, whole.left, whole.right), std::clamp(y, whole.top, whole.bottom)});
    return SDL_Point{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
  };
  const SDL_Point first = pixel_at(wanted.left, wanted.top);
  const SDL_Point last = pixel_at(wanted.right, wanted.bottom);
  const SDL_Rect pixels{first.x, first.y, last.x - first.x, last.y - first.y};
  // SDL reads an empty clip as no clip at all.
  return SDL_RectEmpty(&pixels) ? SDL_Rect{-1, -1, 1, 1} : pixels;
}

void renderer::apply_clip() {
  shapes_.flush();
  clip_pixels_ = pixels_of(clip_, in_layer_);
  SDL_RenderSetClipRect(device_, &clip_pixels_);
}

}  // namespace hooplane
