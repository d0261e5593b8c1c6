/*
 * Finds which font file supplies a letter, measures it and renders it. `advance` and `render` both
 * go through `find`, which remembers the source and advance of each letter it has looked up. A
 * font's size and outline persist between calls and are shared by all its users, so they are set
 * anew before each use.
 */
#include "platform/typefaces.h"

#include <algorithm>
#include <set>

#include "platform/asset_files.h"

namespace hooplane {
namespace {

/// So large that rounding to whole pixels does not show in the measures.
constexpr int measuring_em = 1000;

struct letter_metrics {
  int left = 0;
  int top = 0;
  int advance = 0;
};

letter_metrics measure(TTF_Font* font, char32_t code, int em) {
  // An earlier `render` may have left a stroke set.
  TTF_SetFontOutline(font, 0);
  TTF_SetFontSize(font, em);
  letter_metrics found;
  TTF_GlyphMetrics32(font, code, &found.left, nullptr, nullptr, &found.top, &found.advance);
  return found;
}

}  // namespace

typefaces::typefaces() {
  if (TTF_Init() != 0) sdl::fail("start the font library");
}

typefaces::~typefaces() {
  // Members are destroyed after this body, but the fonts must close before the library quits.
  faces_.clear();
  TTF_Quit();
}

letter_image typefaces::render(std::string_view file, char32_t code, int em, int stroke) {
  TTF_Font* font = find(file, code).source;
  const letter_metrics metrics = measure(font, code, em);
  // Room for what reaches left of the pen or above the ascent: a left of -3 with a stroke of 2
  // puts the pen at x = 5.
  const SDL_Point pen{stroke + std::max(0, -metrics.left),
                      stroke + std::max(TTF_FontAscent(font), metrics.top)};
  TTF_SetFontOutline(font, stroke);
  return {sdl::surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255})), pen};
}

typefaces::face& typefaces::open(std::string_view file) {
  if (const auto found = faces_.find(file); found != faces_.end()) return found->second;
  const std::filesystem::path path = asset_file(std::filesystem::path("fonts") / file);
  face opened;
  opened.font.reset(sdl::require(TTF_OpenFont(path.c_str(), measuring_em), "load " + path.string()));
  TTF_SetFontHinting(opened.font.get(), TTF_HINTING_NONE);
  return faces_.emplace(file, std::move(opened)).first->second;
}

const typefaces::letter& typefaces::find(std::string_view file, char32_t code) {
  // Map entries don't move, so this reference holds while `source_of` opens other faces.
  face& wanted = open(file);
  if (const auto found = wanted.letters.find(code); found != wanted.letters.end()) return found->second;
  TTF_Font* source = source_of(wanted.font.get(), code);
  return wanted.letters[code] = {source, measure(source, code, measuring_em).advance / double{measuring_em}};
}

TTF_Font* typefaces::source_of(TTF_Font* preferred, char32_t code) {
  if (TTF_GlyphIsProvided32(preferred, code)) return preferred;
  const std::filesystem::directory_iterator folder(asset_file("fonts"));
  // The set sorts the paths, as a directory is listed in no fixed order; the same font is thus
  // chosen each time.
  for (const std::filesystem::path& file : std::set<std::filesystem::path>(begin(folder), end(folder))) {
    if (file.extension() != ".otf" && file.extension() != ".ttf") continue;
    TTF_Font* other = open(file.filename().string()).font.get();
    if (TTF_GlyphIsProvided32(other, code)) return other;
  }
  // No font has the letter; `find` remembers this answer too, so the folder is not searched again
  // for it.
  return preferred;
}

}  // namespace hooplane
