#include "atlas.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "image.h"
#include "packing.h"

namespace hooplane::baker {
namespace {

using nlohmann::json;

/// Clear texels drawn around the ink, so that filtering smooths a turned or enlarged edge.
constexpr int fringe = 1;

/// Texels between neighbours on a page, which filtering reads but nothing draws.
constexpr int gutter = 1;

struct cut_frame {
  std::size_t piece;
  rect area;  ///< What the piece covers, relative to the sprite's origin.
  rect ink;
};

json to_json(const rect& r) { return {r.left, r.top, r.right, r.bottom}; }

class atlas {
public:
  explicit atlas(painter& sheet) {
    for (const sprite_source& sprite : sheet.sprites())
      for (int frame = 0; frame < sprite.frames; ++frame)
        sprites_[sprite.name].push_back(cut(image(sheet.paint(sprite, frame).get()), sprite, sheet.file()));
    std::vector<extent> sizes;
    for (const image& piece : pieces_) {
      const region padded = piece.bounds().grown(gutter);
      sizes.push_back({padded.width(), padded.height()});
    }
    packed_ = pack(sizes);
  }

  void write(const fs::path& folder) const {
    json sprites = json::object();
    for (const auto& [name, frames] : sprites_)
      for (const auto& frame : frames) sprites[name].push_back(frame ? describe(*frame) : json());
    write_file(folder / "atlas.json", json{{"pages", packed_.pages.size()}, {"sprites", sprites}}.dump());
    for (int page = 0; page < std::ssize(packed_.pages); ++page)
      compose(page).save(folder / (std::to_string(page) + ".png"));
  }

private:
  std::optional<cut_frame> cut(const image& whole, const sprite_source& sprite, const fs::path& file) {
    const region ink = whole.ink();
    if (ink.empty()) return std::nullopt;
    const region kept = sprite.tile ? ink.grown(fringe).within(whole.bounds()) : ink.grown(fringe);
    if (std::max(kept.width(), kept.height()) + 2 * gutter > page_limit)
      throw source_error(file, sprite.name + " is too large for a texture; lower its data-density");

    const affine to_scene = affine::placing(
        sprite.box.top_left(),
        {sprite.box.width() / whole.bounds().width(), sprite.box.height() / whole.bounds().height()});
    const auto in_scene = [&](const region& r) {
      return rect::sized(to_scene(vec2(r.left, r.top)), to_scene.offset(vec2(r.width(), r.height())));
    };
    return cut_frame{keep(whole.cut(kept)), in_scene(kept), in_scene(ink)};
  }

  /// Frames that look the same share their texels.
  std::size_t keep(image piece) {
    piece.bleed();
    const std::size_t index = std::ranges::find(pieces_, piece) - pieces_.begin();
    if (index == pieces_.size()) pieces_.push_back(std::move(piece));
    return index;
  }

  json describe(const cut_frame& frame) const {
    const image& piece = pieces_[frame.piece];
    const placement& at = packed_.placements[frame.piece];
    const vec2 size(piece.bounds().width(), piece.bounds().height());
    return {{"page", at.page},
            {"texels", to_json(rect::sized(vec2(at.x + gutter, at.y + gutter), size))},
            {"area", to_json(frame.area)},
            {"ink", to_json(frame.ink)},
            {"opaque", piece.opaque()}};
  }

  image compose(int page) const {
    image result(packed_.pages[page].width, packed_.pages[page].height);
    for (std::size_t piece = 0; piece < pieces_.size(); ++piece)
      if (const placement& at = packed_.placements[piece]; at.page == page)
        result.paste(pieces_[piece], at.x + gutter, at.y + gutter, gutter);
    return result;
  }

  std::map<std::string, std::vector<std::optional<cut_frame>>> sprites_;
  std::vector<image> pieces_;
  packing packed_;
};

}  // namespace

void write_atlas(painter& sheet, const fs::path& folder) { atlas(sheet).write(folder); }

}  // namespace hooplane::baker
