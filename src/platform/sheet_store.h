#pragma once

#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <vector>

#include "engine/assets.h"
#include "engine/draw_list.h"
#include "engine/ink_bands.h"
#include "platform/sdl.h"

namespace hooplane {

/// Bands in scene pixels, relative to the sprite's origin.
using ink_bands = ink_bands_in<double>;

/// One frame of a sprite, trimmed to its ink.
struct baked_frame {
  SDL_Texture* page = nullptr;  ///< None for a frame without ink.
  rect texture;                 ///< 0 to 1 spans the page.
  rect area;                    ///< What `texture` covers, relative to the sprite's origin.
  rect ink;                     ///< The same, without the clear fringe.
  bool opaque = false;
  vec2 texel;                        ///< A texel's size, relative to the sprite's origin.
  const ink_bands* bands = nullptr;  ///< None for a frame that is drawn whole.
  /// Where its art is opaque, and so is all that filtering reads of it at any scale, relative to the sprite's
  /// origin: drawn at full opacity, it hides there whatever was drawn before. None where it hides too little.
  std::optional<rect> cover;
  /// The one colour of a frame that is opaque and that colour throughout, as filtering reads it too.
  std::optional<colour> flat;
};

/// Loads a page of a sheet when a frame on it is first wanted, and keeps it while its scene lasts, so that
/// what shows now and then in a scene never loads twice. Pages decode on threads of their own: those that a
/// picture draws first, and those that it only holds behind them, to be put on the device a few a picture;
/// a frame waits only for its own page, when it is drawn. The first picture of a scene that has to load
/// first lets go of every page that it does not use, so that the art of the scene before and that of the
/// next are not held at once.
class sheet_store {
public:
  static constexpr int pages_decoded_at_once = 4;
  /// Pages that a picture only holds, for later, start decoding while fewer than this many are decoding or
  /// waiting to be put on the device: each waits whole beside what is held already, and as a scene starts
  /// they would pile up on top of its art.
  static constexpr int held_pages_decoded_at_once = 2;
  /// Each upload copies a whole page: about one of the largest fits in a picture beside its drawing.
  static constexpr long held_texels_a_picture = 1L << 21;

  /// Reads every sheet's atlas on a thread of its own while the first pictures show, so that missing or
  /// damaged art stops the launch rather than play; a picture that wants an atlas before then reads it.
  explicit sheet_store(SDL_Renderer* device);

  /// Starts reading every atlas before there is a store, for the next store made to take: the window's start
  /// takes long enough to hide the reading.
  static void start_reading_atlases();

  /// Starts decoding every page of these sprites before there is a store, for the next store made to take:
  /// the first picture finds them decoded while the window starts.
  static void decode_ahead(const std::vector<sprite>& first_art);

  /// Takes in what a picture draws and holds, before it is drawn.
  void prepare(const draw_list& picture);

  baked_frame frame(sprite picture, int index);

  /// Called between pictures.
  void next_picture();

  /// Whether the pages that the sprite's frames lie on are in memory or on their way: all of them, or that of
  /// one frame.
  bool holds(sprite picture, std::optional<int> frame = {}) const;

  /// Pages loaded since the launch, each load counted.
  int pages_loaded() const { return pages_loaded_; }

  /// Pages decoding, or decoded and waiting to be put on the device.
  int pages_decoding() const { return decoding_; }

private:
  struct page {
    std::filesystem::path file;
    int width = 0;
    int height = 0;
    sdl::texture texture;                ///< None while the page is not in memory.
    std::future<sdl::surface> decoding;  ///< Valid from the start of its decoding until its upload.
    bool queued = false;                 ///< Waiting for a thread to decode it.
    bool drawn_first = false;            ///< Queued for the picture under way to draw.
    bool idle = false;                   ///< Not yet wanted by the picture under way.
    bool let_go = false;                 ///< Dropped by a new scene while it decoded.

    long texels() const { return long{width} * height; }
  };

  struct placed_frame {
    int page = -1;  ///< None for a frame without ink.
    rect texture;
    rect area;
    rect ink;
    bool opaque = false;
    vec2 texel;
    std::optional<ink_bands> bands;
    std::optional<rect> cover;
    std::optional<colour> flat;
  };

  struct sheet {
    std::vector<page> pages;
    std::map<sprite, std::vector<placed_frame>> frames;
  };

  /// Reads a sheet's atlas the first time that it is wanted, and keeps it; its pages load apart.
  sheet& atlas(std::size_t index);
  static sheet read_atlas(std::size_t index);
  using every_atlas = std::map<std::size_t, sheet>;
  static std::future<every_atlas> read_every_atlas();
  /// What `start_reading_atlases` began, until a store takes it.
  static std::future<every_atlas>& read_ahead();
  /// What `decode_ahead` began, by file, until a store takes each.
  static std::map<std::filesystem::path, std::future<sdl::surface>>& decoded_ahead();
  /// Keeps the atlases that the thread has read, once it is done, or stops on what it found damaged.
  void take_every_atlas(bool wait);
  void start_decoding(page& wanted);
  /// Waits for the page's pixels and puts them on the device.
  void bring_in(page& wanted);
  void finish(page& wanted);
  /// Puts pages that have decoded on the device, until their texels pass `texels`, and starts decoding what
  /// waits.
  void pump(long texels);

  /// Reads a page's file into pixels; any thread may.
  static sdl::surface decode(const std::filesystem::path& file);
  /// Puts decoded pixels on the device, checking their size against the atlas.
  void upload(page& wanted, sdl::surface pixels);

  SDL_Renderer* device_;
  std::map<std::size_t, sheet> sheets_;
  std::future<every_atlas> every_atlas_;
  std::optional<int> last_scene_;  ///< That of the last picture that had one.
  std::deque<page*> queue_;
  int decoding_ = 0;
  int pages_loaded_ = 0;
};

}  // namespace hooplane
