#pragma once

#include <map>
#include <vector>

#include "engine/assets.h"
#include "platform/sdl.h"

namespace hooplane {

/// One frame of a sprite, trimmed to its ink.
struct baked_frame {
  SDL_Texture* page = nullptr;  ///< None for a frame without ink.
  rect texture;                 ///< 0 to 1 spans the page.
  rect area;                    ///< What `texture` covers, relative to the sprite's origin.
  rect ink;                     ///< The same, without the clear fringe.
  bool opaque = false;
};

/// Loads a sheet when it is first wanted, and drops it a little after it was last wanted.
class sheet_store {
public:
  /// Long enough to outlast a blinking picture or a change between twin scenes.
  static constexpr int idle_pictures_kept = 70;

  explicit sheet_store(SDL_Renderer* device) : device_(device) {}

  const baked_frame& frame(sprite picture, int index);
  void hold(sprite picture) { use(info(picture).sheet); }
  void hold(art_group group);

  /// Called between pictures.
  void drop_idle();

  bool holds(sprite picture) const { return sheets_.contains(info(picture).sheet); }

private:
  struct sheet {
    std::vector<sdl::texture> pages;
    std::map<sprite, std::vector<baked_frame>> frames;
    int idle_pictures = 0;
  };

  sheet& use(std::size_t index);
  sheet load(std::size_t index) const;

  SDL_Renderer* device_;
  std::map<std::size_t, sheet> sheets_;
};

}  // namespace hooplane
