/*
 * Rewrites a sheet as one SVG text in which each frame is a layer of its own, then renders single
 * layers with librsvg. The constructor completes the text; paint parses it at the first call and
 * keeps the handle. Both sides go through layer_id and texel_size, which must give the same
 * answers for a frame to be found and to fit.
 */
#include "painter.h"

#include <cmath>
#include <sstream>

#include "svg.h"

namespace hooplane::baker {
namespace {

// Rounds up to whole texels: a box 10.2 wide at density 2 needs 20.4, so it gets 21.
vec2 texel_size(const sprite_source& sprite, int frame) {
  const double density = sprite.densities.at(frame);
  return {std::ceil(sprite.box.width() * density), std::ceil(sprite.box.height() * density)};
}

std::string layer_id(const sprite_source& sprite, int frame) {
  return "baked-" + sprite.name + '-' + std::to_string(frame);
}

void add_layer(pugi::xml_node root, const sprite_source& sprite, int frame) {
  const vec2 size = texel_size(sprite, frame);
  std::ostringstream transform;
  transform.precision(12);
  // The scale comes from the rounded size, here 21 / 10.2 and not 2, so that the box fills its
  // texels exactly. The translation applies to the art first and brings the box's corner to the
  // origin.
  transform << "scale(" << size.x / sprite.box.width() << ' ' << size.y / sprite.box.height()
            << ") translate(" << -sprite.box.left << ' ' << -sprite.box.top << ')';
  pugi::xml_node layer = root.append_child("g");
  layer.append_attribute("id") = layer_id(sprite, frame).c_str();
  layer.append_attribute("transform") = transform.str().c_str();
  copy_frame(sprite, frame, layer);
}

[[noreturn]] void fail(const fs::path& file, GError* error) {
  // Takes over the error; the exception copies the message before it is freed.
  const std::unique_ptr<GError, releaser<g_error_free>> owned(error);
  throw source_error(file, owned->message);
}

}  // namespace

painter::painter(const fs::path& file)
    : file_(file),
      document_(load_svg(file)),
      libraries_(embed_libraries(document_, file)),
      sprites_(sprites_of(document_, file)) {
  pugi::xml_node root = document_.document_element();
  // The layers carry their own scale, and a viewBox left on the root would scale them again.
  for (const char* sizing : {"viewBox", "width", "height"}) root.remove_attribute(sizing);
  for (const sprite_source& sprite : sprites_)
    for (int frame = 0; frame < sprite.frames; ++frame) add_layer(root, sprite, frame);
  std::ostringstream out;
  document_.save(out, "", pugi::format_raw);
  text_ = std::move(out).str();
}

surface painter::paint(const sprite_source& sprite, int frame) {
  GError* error = nullptr;
  // Parsing waits until a frame is wanted, so a caller that needs only text(), as on a cache hit,
  // doesn't pay for it.
  if (!handle_) {
    handle_.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text_.data()), text_.size(), &error));
    if (!handle_) fail(file_, error);
  }
  const vec2 size = texel_size(sprite, frame);
  surface picture(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.x), static_cast<int>(size.y)));
  const context pen(cairo_create(picture.get()));
  const RsvgRectangle viewport{0, 0, size.x, size.y};
  const std::string layer = '#' + layer_id(sprite, frame);
  if (!rsvg_handle_render_layer(handle_.get(), pen.get(), layer.c_str(), &viewport, &error))
    fail(file_, error);
  // Cairo asks for a flush before the pixels are read directly.
  cairo_surface_flush(picture.get());
  return picture;
}

}  // namespace hooplane::baker
