/*
 * Decodes the atlas pages of the shipped art and walks the frames in them, so that a test can
 * compare what an atlas claims with the texels themselves. For each sheet the walk parses
 * `atlas.json`, picks the frames that carry the wanted key, and hands each to the visitor with the
 * alphas of its page.
 */
#include "support/baked_art.h"

#include <SDL_image.h>

#include <fstream>
#include <map>

#include "platform/asset_files.h"
#include "platform/sdl.h"

namespace hooplane {
namespace {

page_alphas read_alphas(const std::filesystem::path& png) {
  const sdl::surface read(IMG_Load(png.c_str()));
  const sdl::surface pixels(
      SDL_ConvertSurfaceFormat(sdl::require(read.get(), "read a page"), SDL_PIXELFORMAT_RGBA32, 0));
  page_alphas page{pixels->w, std::vector<Uint8>(std::size_t{static_cast<unsigned>(pixels->w * pixels->h)})};
  // Rows are `pitch` bytes apart, which may be more than `w * 4`, while `alphas` is packed. With a
  // width of 4 and a pitch of 20, texel (2, 1) is read from byte 20 + 8 + 3 = 31 and stored at
  // index 6.
  for (int y = 0; y < pixels->h; ++y)
    for (int x = 0; x < pixels->w; ++x)
      page.alphas[y * pixels->w + x] =
          static_cast<const Uint8*>(pixels->pixels)[y * pixels->pitch + x * 4 + 3];
  return page;
}

}  // namespace

rect to_rect(const nlohmann::json& edges) { return {edges.at(0), edges.at(1), edges.at(2), edges.at(3)}; }

void for_each_baked_frame_with(
    const std::string& key,
    const std::function<void(const sheet_info& sheet, const std::string& name, const nlohmann::json& frame,
                             const page_alphas& page)>& visit) {
  for (const sheet_info& sheet : sheet_table()) {
    const nlohmann::json atlas = nlohmann::json::parse(std::ifstream(sheet_file(sheet, "atlas.json")));
    // Kept per sheet, since a page number names a file only within its sheet. A page is decoded at
    // the first frame that needs it and dropped with the sheet, so a visitor must copy what it
    // wants to keep.
    std::map<int, page_alphas> pages;
    for (const auto& [name, frames] : atlas.at("sprites").items())
      for (const nlohmann::json& frame : frames) {
        if (frame.is_null() || !frame.contains(key)) continue;
        const int number = frame.at("page");
        if (!pages.contains(number))
          pages[number] = read_alphas(sheet_file(sheet, std::to_string(number) + ".png"));
        visit(sheet, name, frame, pages.at(number));
      }
  }
}

}  // namespace hooplane
