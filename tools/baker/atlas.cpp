#include "atlas.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "bands.h"
#include "cover.h"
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
  /// Its bands' rows and columns, also relative to the origin; none where the piece is drawn whole.
  std::vector<double> band_rows;
  std::vector<std::pair<double, double>> band_spans;
  std::optional<rect> cover;  ///< What it hides wholly, also relative to the origin.
};

json to_json(const rect& r) { return {r.left, r.top, r.right, r.bottom}; }

class atlas {
public:
  explicit atlas(painter& sheet) {
    for (const sprite_source& sprite : sheet.sprites())
      for (int frame = 0; frame < sprite.frames; ++frame)
        sprites_[sprite.name].push_back(
            cut(image(sheet.paint(sprite, frame).get()), sprite, sprite.pages.at(frame), sheet.file()));
    pack_groups();
  }

  void write(const fs::path& folder) const {
    json sprites = json::object();
    for (const auto& [name, frames] : sprites_)
      for (const auto& frame : frames) sprites[name].push_back(frame ? describe(*frame) : json());
    json pages = json::array();
    for (const extent& page : packed_.pages) pages.push_back({page.width, page.height});
    write_file(folder / "atlas.json", json{{"pages", pages}, {"sprites", sprites}}.dump());
    for (int page = 0; page < std::ssize(packed_.pages); ++page)
      compose(page).save(folder / (std::to_string(page) + ".png"));
  }

private:
  /// Each page group on pages of its own, the unnamed group first.
  void pack_groups() {
    packed_.placements.resize(pieces_.size());
    std::vector<std::string> groups(piece_groups_);
    std::ranges::sort(groups);
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    for (const std::string& group : groups) {
      std::vector<std::size_t> members;
      std::vector<extent> sizes;
      for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
        if (piece_groups_[piece] != group) continue;
        const region padded = pieces_[piece].bounds().grown(gutter);
        members.push_back(piece);
        sizes.push_back({padded.width(), padded.height()});
      }
      const packing packed = pack(sizes);
      const int first_page = static_cast<int>(packed_.pages.size());
      packed_.pages.insert(packed_.pages.end(), packed.pages.begin(), packed.pages.end());
      for (std::size_t member = 0; member < members.size(); ++member) {
        placement at = packed.placements[member];
        at.page += first_page;
        packed_.placements[members[member]] = at;
      }
    }
  }

  std::optional<cut_frame> cut(const image& whole, const sprite_source& sprite, const std::string& group,
                               const fs::path& file) {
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
    image piece = whole.cut(kept);
    const ink_bands bands = cut_into_bands(piece);
    const region cover = opaque_cover(piece);
    cut_frame frame{keep(std::move(piece), group), in_scene(kept), in_scene(ink), {}, {}, {}};
    if (!cover.empty()) {
      const rect hidden = in_scene(
          {kept.left + cover.left, kept.top + cover.top, kept.left + cover.right, kept.top + cover.bottom});
      // Clamped, as the bands' edges are: an edge that the cover shares with the frame can round a little
      // beyond it, where the game would take the atlas for damaged.
      frame.cover =
          rect(std::max(hidden.left, frame.area.left), std::max(hidden.top, frame.area.top),
               std::min(hidden.right, frame.area.right), std::min(hidden.bottom, frame.area.bottom));
    }
    // Clamped, so that rounding leaves no band's edge beyond the frame's own.
    const auto row_at = [&](int row) {
      return std::clamp(to_scene(vec2(0, kept.top + row)).y, frame.area.top, frame.area.bottom);
    };
    const auto column_at = [&](int column) {
      return std::clamp(to_scene(vec2(kept.left + column, 0)).x, frame.area.left, frame.area.right);
    };
    for (const int row : bands.rows) frame.band_rows.push_back(row_at(row));
    for (const ink_bands::span& span : bands.spans)
      frame.band_spans.emplace_back(column_at(span.left), column_at(span.right));
    return frame;
  }

  /// Frames of a page group that look the same share their texels.
  std::size_t keep(image piece, const std::string& group) {
    piece.bleed();
    for (std::size_t index = 0; index < pieces_.size(); ++index)
      if (piece_groups_[index] == group && pieces_[index] == piece) return index;
    pieces_.push_back(std::move(piece));
    piece_groups_.push_back(group);
    return pieces_.size() - 1;
  }

  json describe(const cut_frame& frame) const {
    const image& piece = pieces_[frame.piece];
    const placement& at = packed_.placements[frame.piece];
    const vec2 size(piece.bounds().width(), piece.bounds().height());
    json described = {{"page", at.page},
                      {"texels", to_json(rect::sized(vec2(at.x + gutter, at.y + gutter), size))},
                      {"area", to_json(frame.area)},
                      {"ink", to_json(frame.ink)},
                      {"opaque", piece.opaque()}};
    if (!frame.band_spans.empty()) {
      json spans = json::array();
      for (const auto& [left, right] : frame.band_spans) spans.push_back({left, right});
      described["bands"] = {{"rows", frame.band_rows}, {"spans", spans}};
    }
    if (frame.cover) described["cover"] = to_json(*frame.cover);
    // One opaque colour throughout, and so is the gutter that repeats its edge: drawn, it shows just that.
    if (const std::optional<texel> only = piece.only_colour(); only && only->alpha == 255)
      described["flat"] = {only->red, only->green, only->blue};
    return described;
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
  std::vector<std::string> piece_groups_;  ///< By piece.
  packing packed_;
};

}  // namespace

void write_atlas(painter& sheet, const fs::path& folder) { atlas(sheet).write(folder); }

}  // namespace hooplane::baker
