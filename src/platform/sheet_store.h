#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "engine/assets.h"
#include "engine/draw_list.h"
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

/// Loads a page of a sheet when a frame on it is first wanted, and keeps it while its scene lasts, so that
/// what shows now and then in a scene never loads twice. The first picture of a scene that has to load first
/// lets go of every page that it does not use, so that the art of the scene before and that of the next are
/// not held at once.
class sheet_store {
public:
  static constexpr std::size_t pages_decoded_at_once = 4;

  /// Reads every sheet's atlas at once, so that missing or damaged art stops the launch rather than play.
  explicit sheet_store(SDL_Renderer* device);

  /// Takes in what a picture draws and holds, before it is drawn.
  void prepare(const draw_list& picture);

  baked_frame frame(sprite picture, int index);

  /// Called between pictures.
  void next_picture();

  /// Whether the pages that the sprite's frames lie on are in memory: all of them, or that of one frame.
  bool holds(sprite picture, std::optional<int> frame = {}) const;

  /// Pages loaded since the launch, each load counted.
  int pages_loaded() const { return pages_loaded_; }

private:
  struct page {
    std::filesystem::path file;
    int width = 0;
    int height = 0;
    sdl::texture texture;  ///< None while the page is not in memory.
    bool idle = false;     ///< Not yet wanted by the picture under way.

    long texels() const { return long{width} * height; }
  };

  struct placed_frame {
    int page = -1;  ///< None for a frame without ink.
    rect texture;
    rect area;
    rect ink;
    bool opaque = false;
  };

  struct sheet {
    std::vector<page> pages;
    std::map<sprite, std::vector<placed_frame>> frames;
  };

  /// Reads a sheet's atlas the first time that it is wanted, and keeps it; its pages load apart.
  sheet& atlas(std::size_t index);
  /// Reads a page's file into pixels; any thread may.
  static sdl::surface decode(const std::filesystem::path& file);
  /// Puts decoded pixels on the device, checking their size against the atlas.
  void upload(page& wanted, sdl::surface pixels);

  SDL_Renderer* device_;
  std::map<std::size_t, sheet> sheets_;
  std::optional<int> last_scene_;  ///< That of the last picture that had one.
  int pages_loaded_ = 0;
};

}  // namespace hooplane
