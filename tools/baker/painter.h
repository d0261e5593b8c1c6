#pragma once

#include <librsvg/rsvg.h>

#include <memory>
#include <vector>

#include "sheet.h"

namespace hooplane::baker {

template <auto Release>
struct releaser {
  void operator()(auto* resource) const { Release(resource); }
};
using surface = std::unique_ptr<cairo_surface_t, releaser<cairo_surface_destroy>>;
using context = std::unique_ptr<cairo_t, releaser<cairo_destroy>>;

/// A sheet that stands alone, with every frame laid out to be painted by itself.
class painter {
public:
  explicit painter(const fs::path& file);

  const fs::path& file() const { return file_; }
  const std::vector<fs::path>& libraries() const { return libraries_; }
  const std::vector<sprite_source>& sprites() const { return sprites_; }

  /// All that decides how the frames look.
  const std::string& text() const { return text_; }

  /// The sprite's box exactly fills the result.
  surface paint(const sprite_source& sprite, int frame);

private:
  fs::path file_;
  pugi::xml_document document_;
  std::vector<fs::path> libraries_;
  std::vector<sprite_source> sprites_;
  std::string text_;
  std::unique_ptr<RsvgHandle, releaser<g_object_unref>> handle_;
};

}  // namespace hooplane::baker
