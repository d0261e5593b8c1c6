#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

namespace hooplane {

/// What of each item of a picture is left to draw once the opaque art drawn after it has hidden the rest, in
/// rectangles of pixels that do not overlap. An item that nothing hides is drawn as it is; one under wide
/// covers is drawn in a few parts, each cut to its own rectangle, or not at all.
class cover_plan {
public:
  /// At most this many parts to an item: each is a shape of its own, cut from the item's corners. A menu's
  /// floor lies under a row of buttons and panels, each of which takes a hole out of it.
  static constexpr std::size_t most_parts = 16;
  /// A cover takes from an item only where it hides at least this many of its pixels: fewer would spare
  /// less than the corners of the parts that they make cost.
  static constexpr long least_hidden = 1024;

  /// Forgets the items of the picture before.
  void clear();

  /// The next item in the order of drawing: the pixels that it can touch, and those that it covers with
  /// opaque art. Either may be empty.
  void add(const SDL_Rect& reach, const SDL_Rect& covers);

  /// Works out the parts of every item added, once the picture's last has been.
  void plan();

  /// The parts of the `index`th item added, or none where it is drawn as it is. No parts at all for an item
  /// that is hidden wholly.
  std::optional<std::span<const SDL_Rect>> parts(std::size_t index) const;

private:
  struct item {
    SDL_Rect reach;
    SDL_Rect covers;
    bool cut = false;
    std::size_t first_part = 0;
    std::size_t part_count = 0;
  };

  std::vector<item> items_;
  std::vector<SDL_Rect> parts_;
};

}  // namespace hooplane
