#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw_list.h"
#include "engine/step_pictures.h"

namespace hooplane {

/// Draws with the game's real renderer at the scene's size, without a display.
/// Whatever fails throws std::runtime_error.
class screenshot_camera {
public:
  enum class backend { best, software };
  /// As the renderer draws them: sparing what cannot be seen where the backend can, or each whole, to
  /// compare against.
  enum class sprites { spared, whole };

  explicit screenshot_camera(backend choice, sprites drawn = sprites::spared);
  screenshot_camera();
  ~screenshot_camera();

  void save(const draw_list& list, const std::filesystem::path& png);

  /// The latest step's picture as the window shows it `ahead` of a step later.
  void save(const step_pictures& pictures, double ahead, const std::filesystem::path& png);

  /// The picture's pixels, row by row.
  std::vector<colour> take(const draw_list& list);
  std::vector<colour> take(const step_pictures& pictures, double ahead);

  /// Whether the pictures so far have left the sprite in memory: every frame of it, or one.
  bool holds(sprite picture, std::optional<int> frame = {}) const;

  /// Pages decoding, or decoded and waiting to be put on the device.
  int pages_decoding() const;

  /// Bands that the renderer has drawn frames in, each cut to the pixels that its ink can reach.
  int bands_drawn() const;

  /// Sprites that the renderer has drawn in part, or not at all, because art drawn after them hid the rest.
  int sprites_cut() const;

  /// Sprites that the renderer has drawn in the one colour of their frame, without its texture.
  int flats_drawn() const;

  /// Letters that the renderer has rendered, each at a size and an outline.
  int glyphs_made() const;

  /// The side of the page that the renderer's next letter goes on, in texels.
  int glyph_page_side() const;

private:
  struct studio;

  template <class Paint>
  std::vector<colour> take_painted(Paint paint);
  static void write(std::vector<colour>& pixels, const std::filesystem::path& png);

  backend backend_;
  sprites drawn_;
  std::unique_ptr<studio> studio_;  ///< Set up by the first picture, since most runs take none.
};

}  // namespace hooplane
