/*
 * Draws pictures into an offscreen window and reads them back as rows of RGB bytes, which can also
 * be written as a PNG. The first picture sets up SDL, the window, the device and the renderer, and
 * later pictures reuse them. Loaded art and the renderer's counts therefore carry over from one
 * picture to the next, and the queries answer false or zero until that set-up is done.
 */
#include "platform/screenshot.h"

#include <SDL_image.h>

#include "platform/renderer.h"

namespace hooplane {
namespace {

constexpr int width = static_cast<int>(scene_size.x);
constexpr int height = static_cast<int>(scene_size.y);
// Bytes in a row, three to a pixel with no padding, so that rows follow each other in the vector
// without gaps.
constexpr int pitch = width * sizeof(colour);
static_assert(sizeof(colour) == 3, "pixels are read straight into colours");

}  // namespace

// The members are built in the order declared, each needing those before it, and destroyed in
// reverse: the painter lets go of its textures while the device still lives, and SDL stops last.
struct screenshot_camera::studio {
  studio(backend choice, sprites drawn)
      : device(sdl::require(
            SDL_CreateRenderer(window.get(), -1, choice == backend::software ? SDL_RENDERER_SOFTWARE : 0),
            "start a renderer")),
        painter(device.get(),
                drawn == sprites::whole ? renderer::sprites::whole : renderer::sprites::spared) {
    // A graphics driver sets up what it draws with at its first picture, and never frees that.
    const sdl::texture texel = sdl::make_texture(device.get(), SDL_TEXTUREACCESS_STATIC, 1, 1);
    SDL_RenderClear(device.get());
    SDL_RenderCopy(device.get(), texel.get(), nullptr, nullptr);
    const SDL_Rect corner{0, 0, 1, 1};
    colour first;
    // SDL queues draw calls, and reading a pixel back makes it carry out the clear and the copy
    // here.
    SDL_RenderReadPixels(device.get(), &corner, SDL_PIXELFORMAT_RGB24, &first, sizeof first);
  }

  sdl::subsystem video{SDL_INIT_VIDEO, "start drawing offscreen"};
  sdl::window window{sdl::require(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_BORDERLESS),
                                  "open an offscreen window")};
  sdl::renderer device;
  renderer painter;
};

screenshot_camera::screenshot_camera(backend choice, sprites drawn) : backend_(choice), drawn_(drawn) {}
screenshot_camera::screenshot_camera() : screenshot_camera(backend::best) {}
screenshot_camera::~screenshot_camera() = default;

template <class Paint>
std::vector<colour> screenshot_camera::take_painted(Paint paint) {
  if (!studio_) {
    // These hints must be set before the studio starts video, which reads them. The override
    // priority makes this driver win even over one named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // If the set-up throws, `studio_` stays empty and the next picture tries again.
    studio_ = sdl::loading_drivers([&] { return std::make_unique<studio>(backend_, drawn_); });
  }
  studio_->painter.begin_picture();
  paint(studio_->painter);
  std::vector<colour> pixels(std::size_t{width} * height);
  if (SDL_RenderReadPixels(studio_->device.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), pitch) != 0)
    sdl::fail("read the picture");
  return pixels;
}

std::vector<colour> screenshot_camera::take(const draw_list& list) {
  return take_painted([&](renderer& painter) { painter.render(list); });
}

std::vector<colour> screenshot_camera::take(const step_pictures& pictures, double ahead) {
  return take_painted([&](renderer& painter) { painter.render(pictures, ahead); });
}

void screenshot_camera::write(std::vector<colour>& pixels, const std::filesystem::path& png) {
  // The surface borrows the vector's memory instead of copying it, so the pixels must outlive it.
  const sdl::surface picture(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), width, height, SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGB24), pitch, SDL_PIXELFORMAT_RGB24));
  if (IMG_SavePNG(picture.get(), png.c_str()) != 0) sdl::fail("write " + png.string());
}

void screenshot_camera::save(const draw_list& list, const std::filesystem::path& png) {
  std::vector<colour> pixels = take(list);
  write(pixels, png);
}

void screenshot_camera::save(const step_pictures& pictures, double ahead, const std::filesystem::path& png) {
  std::vector<colour> pixels = take(pictures, ahead);
  write(pixels, png);
}

// A page still queued or decoding counts as held, so true does not mean that its texture is ready.
bool screenshot_camera::holds(sprite picture, std::optional<int> frame) const {
  return studio_ && studio_->painter.sheets().holds(picture, frame);
}

int screenshot_camera::pages_decoding() const {
  return studio_ ? studio_->painter.sheets().pages_decoding() : 0;
}

int screenshot_camera::bands_drawn() const { return studio_ ? studio_->painter.bands_drawn() : 0; }

int screenshot_camera::sprites_cut() const { return studio_ ? studio_->painter.sprites_cut() : 0; }

int screenshot_camera::flats_drawn() const { return studio_ ? studio_->painter.flats_drawn() : 0; }

int screenshot_camera::glyphs_made() const { return studio_ ? studio_->painter.texts().glyphs_made() : 0; }

int screenshot_camera::glyph_page_side() const {
  return studio_ ? studio_->painter.texts().glyph_page_side() : 0;
}

}  // namespace hooplane
