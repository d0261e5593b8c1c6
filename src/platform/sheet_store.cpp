#include "platform/sheet_store.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <functional>
#include <future>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/asset_files.h"

namespace hooplane {
namespace {

using nlohmann::json;

rect to_rect(const json& edges) { return {edges.at(0), edges.at(1), edges.at(2), edges.at(3)}; }

/// A whole number from 0 to `most`, or none.
std::optional<int> whole_number(const json& value, int most) {
  if (!value.is_number_integer() || value < 0 || value > most) return std::nullopt;
  return value.get<int>();
}

/// A frame's bands, which must lie in order within its area.
ink_bands to_bands(const json& read, const rect& area, const std::filesystem::path& file) {
  ink_bands bands;
  for (const json& row : read.at("rows")) bands.rows.push_back(row);
  for (const json& span : read.at("spans")) bands.spans.push_back({span.at(0), span.at(1)});
  const bool rows_in_order = std::ranges::is_sorted(bands.rows) && !bands.rows.empty() &&
                             bands.rows.front() >= area.top && bands.rows.back() <= area.bottom;
  const auto within = [&](const ink_bands::span& span) {
    return span.left >= area.left && span.left <= span.right && span.right <= area.right;
  };
  if (!rows_in_order || bands.rows.size() != bands.spans.size() + 1 ||
      !std::ranges::all_of(bands.spans, within))
    throw damaged_asset(file);
  return bands;
}

/// What a frame hides, which must lie within its area.
rect to_cover(const json& read, const rect& area, const std::filesystem::path& file) {
  const rect cover = to_rect(read);
  if (cover.left < area.left || cover.top < area.top || cover.right > area.right ||
      cover.bottom > area.bottom || cover.width() <= 0 || cover.height() <= 0)
    throw damaged_asset(file);
  return cover;
}

/// A flat frame's colour: red, green and blue, each a whole number up to 255.
colour to_colour(const json& read, const std::filesystem::path& file) {
  std::array<std::uint8_t, 3> channels{};
  if (!read.is_array() || read.size() != channels.size()) throw damaged_asset(file);
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const std::optional<int> channel = whole_number(read.at(i), 255);
    if (!channel) throw damaged_asset(file);
    channels[i] = static_cast<std::uint8_t>(*channel);
  }
  return {channels[0], channels[1], channels[2]};
}

/// Far above any page that the baker writes.
constexpr int longest_side = 1 << 14;

/// Pages, and the decoded pixels that each passes through, come and go megabytes at a time. Mapped apart
/// from the heap, each block goes back to the system when it is let go; otherwise the allocator raises its
/// threshold to the largest block freed, and later pages would pile up in a heap that never shrinks. Set
/// before the program starts, so that the display's own start already keeps to it.
constexpr int mapped_apart = 1 << 20;
[[maybe_unused]] const bool large_blocks_mapped_apart = mallopt(M_MMAP_THRESHOLD, mapped_apart) == 1;

}  // namespace

sheet_store::sheet_store(SDL_Renderer* device) : device_(device) {
  // Before any thread decodes, so that none of them sets the decoder up.
  IMG_Init(IMG_INIT_PNG);
  every_atlas_ = read_ahead().valid() ? std::move(read_ahead()) : read_every_atlas();
}

void sheet_store::start_reading_atlases() {
  if (!read_ahead().valid()) read_ahead() = read_every_atlas();
}

void sheet_store::decode_ahead(const std::vector<sprite>& first_art) {
  // Before any thread decodes, and before SDL has started: the decoder's set-up, SDL's place for a thread's
  // errors, and its table of what the processor can do. SDL fills that table the first time it is asked, and
  // a thread that asks meanwhile reads it half filled: the audio converters chosen from it then fail.
  IMG_Init(IMG_INIT_PNG);
  SDL_ClearError();
  SDL_SIMDGetAlignment();
  std::vector<std::size_t> sheets(first_art.size());
  std::ranges::transform(first_art, sheets.begin(), [](sprite each) { return info(each).sheet; });
  std::ranges::sort(sheets);
  sheets.erase(std::unique(sheets.begin(), sheets.end()), sheets.end());
  for (const std::size_t index : sheets)
    for (const page& each : read_atlas(index).pages)
      decoded_ahead().try_emplace(each.file, std::async(std::launch::async, decode, each.file));
}

std::map<std::filesystem::path, std::future<sdl::surface>>& sheet_store::decoded_ahead() {
  static std::map<std::filesystem::path, std::future<sdl::surface>> decoding;
  return decoding;
}

std::future<sheet_store::every_atlas> sheet_store::read_every_atlas() {
  return std::async(std::launch::async, [] {
    every_atlas read;
    for (std::size_t index = 0; index < sheet_table().size(); ++index) read.emplace(index, read_atlas(index));
    return read;
  });
}

std::future<sheet_store::every_atlas>& sheet_store::read_ahead() {
  static std::future<every_atlas> reading;
  return reading;
}

void sheet_store::take_every_atlas(bool wait) {
  if (!every_atlas_.valid()) return;
  if (!wait && every_atlas_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // What a first picture read meanwhile is already in use, and stays.
  sheets_.merge(every_atlas_.get());
}

void sheet_store::prepare(const draw_list& picture) {
  take_every_atlas(false);
  std::vector<page*> drawn;
  std::vector<page*> held;
  const auto want_all = [&](std::vector<page*>& wanted, sprite each) {
    for (int frame = 0; frame < info(each).frames; ++frame)
      if (int place = atlas(info(each).sheet).frames.at(each).at(frame).page; place >= 0)
        wanted.push_back(&atlas(info(each).sheet).pages[place]);
  };
  const auto want = [&](std::vector<page*>& wanted, sprite each, int frame) {
    if (int place = atlas(info(each).sheet).frames.at(each).at(frame).page; place >= 0)
      wanted.push_back(&atlas(info(each).sheet).pages[place]);
  };
  // The largest first, so that the decoded copy that each page passes through meets the least memory.
  const auto missing_of = [](std::vector<page*>& wanted) {
    std::ranges::sort(wanted);
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::vector<page*> missing;
    for (page* each : wanted) {
      each->idle = false;
      each->let_go = false;
      if (!each->texture && !each->decoding.valid() && !each->queued) missing.push_back(each);
    }
    std::ranges::sort(missing, std::greater{}, [](const page* each) { return each->texels(); });
    return missing;
  };

  // What this picture draws starts decoding first, at the front.
  for (const draw_command& command : picture.commands()) {
    if (const auto* sprite = std::get_if<sprite_command>(&command))
      want(drawn, sprite->picture, sprite->frame);
    if (const auto* shape = std::get_if<triangle_command>(&command))
      want(drawn, shape->picture, shape->frame);
    if (const auto* text = std::get_if<text_command>(&command))
      if (const auto* face = std::get_if<const sprite_font*>(&text->face)) want_all(drawn, (*face)->strip);
  }
  const std::vector<page*> drawn_missing = missing_of(drawn);
  for (page* each : drawn_missing) {
    each->queued = true;
    each->drawn_first = true;
  }
  queue_.insert(queue_.begin(), drawn_missing.begin(), drawn_missing.end());
  pump(0);

  // What it holds is looked up in atlases that the thread reads meanwhile, rather than again here.
  if (!picture.held_groups().empty() || !picture.held_sprites().empty()) take_every_atlas(true);
  for (const art_group group : picture.held_groups())
    for (std::size_t index = 0; index < sheet_table().size(); ++index)
      if (sheet_table()[index].group == group)
        for (page& each : atlas(index).pages) held.push_back(&each);
  for (const held_sprite& each : picture.held_sprites()) {
    if (each.frame) {
      want(held, each.picture, *each.frame);
    } else {
      want_all(held, each.picture);
    }
  }
  const std::vector<page*> held_missing = missing_of(held);

  // Only a scene's first picture lets go: within a scene, what goes idle stays, for what shows now and then.
  const bool opens_scene = picture.scene() && picture.scene() != last_scene_;
  if (picture.scene()) last_scene_ = picture.scene();
  if (opens_scene && (!drawn_missing.empty() || !held_missing.empty())) {
    for (auto& [index, loaded] : sheets_)
      for (page& each : loaded.pages)
        if (each.idle) {
          each.texture.reset();
          each.queued = false;
          each.let_go = each.decoding.valid();
        }
    std::erase_if(queue_, [](const page* each) { return !each->queued; });
  }
  for (page* each : held_missing) {
    each->queued = true;
    each->drawn_first = false;
    queue_.push_back(each);
  }
  pump(held_texels_a_picture);
}

baked_frame sheet_store::frame(sprite picture, int index) {
  const placed_frame& placed = atlas(info(picture).sheet).frames.at(picture).at(index);
  if (placed.page < 0) return {};
  page& holder = atlas(info(picture).sheet).pages[placed.page];
  holder.idle = false;
  holder.let_go = false;
  if (!holder.texture) bring_in(holder);
  return {holder.texture.get(),
          placed.texture,
          placed.area,
          placed.ink,
          placed.opaque,
          placed.texel,
          placed.bands ? &*placed.bands : nullptr,
          placed.cover,
          placed.flat};
}

void sheet_store::next_picture() {
  for (auto& [index, loaded] : sheets_)
    for (page& each : loaded.pages) each.idle = true;
}

void sheet_store::start_decoding(page& wanted) {
  wanted.queued = false;
  std::erase(queue_, &wanted);
  if (auto ahead = decoded_ahead().extract(wanted.file)) {
    wanted.decoding = std::move(ahead.mapped());
  } else {
    wanted.decoding = std::async(std::launch::async, decode, wanted.file);
  }
  ++decoding_;
}

void sheet_store::bring_in(page& wanted) {
  if (!wanted.decoding.valid()) start_decoding(wanted);
  // While this one decodes, so do the next few.
  pump(0);
  finish(wanted);
}

void sheet_store::finish(page& wanted) {
  sdl::surface pixels = wanted.decoding.get();
  --decoding_;
  if (std::exchange(wanted.let_go, false)) return;
  upload(wanted, std::move(pixels));
}

void sheet_store::pump(long texels) {
  for (auto& [index, loaded] : sheets_)
    for (page& each : loaded.pages) {
      if (texels <= 0) break;
      if (!each.decoding.valid() ||
          each.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        continue;
      texels -= each.texels();
      finish(each);
    }
  // What is drawn waits at the front of the queue, what is only held behind it.
  while (!queue_.empty() &&
         decoding_ < (queue_.front()->drawn_first ? pages_decoded_at_once : held_pages_decoded_at_once))
    start_decoding(*queue_.front());
}

bool sheet_store::holds(sprite picture, std::optional<int> frame) const {
  const auto found = sheets_.find(info(picture).sheet);
  if (found == sheets_.end()) return false;
  const std::vector<placed_frame>& frames = found->second.frames.at(picture);
  const auto in_memory = [&](const placed_frame& each) {
    if (each.page < 0) return true;
    const page& holder = found->second.pages[each.page];
    return holder.texture || holder.decoding.valid() || holder.queued;
  };
  return frame ? in_memory(frames.at(*frame)) : std::ranges::all_of(frames, in_memory);
}

sheet_store::sheet& sheet_store::atlas(std::size_t index) {
  if (const auto found = sheets_.find(index); found != sheets_.end()) return found->second;
  return sheets_.emplace(index, read_atlas(index)).first->second;
}

sheet_store::sheet sheet_store::read_atlas(std::size_t index) {
  const sheet_info& source = sheet_table()[index];
  const std::filesystem::path file = sheet_file(source, "atlas.json");
  try {
    const json read = json::parse(std::ifstream(file));
    sheet loaded;
    for (const json& size : read.at("pages")) {
      const std::optional<int> width = whole_number(size.at(0), longest_side);
      const std::optional<int> height = whole_number(size.at(1), longest_side);
      if (!width || !height || *width == 0 || *height == 0) throw damaged_asset(file);
      const std::string name = std::to_string(loaded.pages.size()) + ".png";
      page& added = loaded.pages.emplace_back();
      added.file = sheet_file(source, name);
      added.width = *width;
      added.height = *height;
    }
    for (std::size_t id = 0; id < sprite_table().size(); ++id) {
      if (sprite_table()[id].sheet != index) continue;
      std::vector<placed_frame>& frames = loaded.frames[static_cast<sprite>(id)];
      for (const json& entry : read.at("sprites").at(std::string(sprite_table()[id].name))) {
        if (entry.is_null()) {
          frames.emplace_back();
          continue;
        }
        const std::optional<int> number =
            whole_number(entry.at("page"), static_cast<int>(loaded.pages.size()) - 1);
        if (!number) throw damaged_asset(file);
        const page& holder = loaded.pages[*number];
        const rect texels = to_rect(entry.at("texels"));
        const double width = holder.width;
        const double height = holder.height;
        const rect area = to_rect(entry.at("area"));
        if (texels.width() <= 0 || texels.height() <= 0) throw damaged_asset(file);
        frames.push_back(
            {*number,
             {texels.left / width, texels.top / height, texels.right / width, texels.bottom / height},
             area,
             to_rect(entry.at("ink")),
             entry.at("opaque"),
             {area.width() / texels.width(), area.height() / texels.height()},
             entry.contains("bands") ? std::optional(to_bands(entry.at("bands"), area, file)) : std::nullopt,
             entry.contains("cover") ? std::optional(to_cover(entry.at("cover"), area, file)) : std::nullopt,
             entry.contains("flat") ? std::optional(to_colour(entry.at("flat"), file)) : std::nullopt});
      }
      if (std::ssize(frames) != sprite_table()[id].frames) throw damaged_asset(file);
    }
    return loaded;
  } catch (const json::exception&) {
    throw damaged_asset(file);
  }
}

sdl::surface sheet_store::decode(const std::filesystem::path& file) {
  SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "loading %s", file.c_str());
  return sdl::surface(IMG_Load(file.c_str()));
}

void sheet_store::upload(page& wanted, sdl::surface pixels) {
  ++pages_loaded_;
  const std::string what = "load " + wanted.file.string();
  wanted.texture.reset(
      sdl::require(SDL_CreateTextureFromSurface(device_, sdl::require(pixels.get(), what)), what));
  int width = 0;
  int height = 0;
  SDL_QueryTexture(wanted.texture.get(), nullptr, nullptr, &width, &height);
  if (width != wanted.width || height != wanted.height) {
    wanted.texture.reset();
    throw damaged_asset(wanted.file);
  }
  SDL_SetTextureScaleMode(wanted.texture.get(), SDL_ScaleModeLinear);
}

}  // namespace hooplane
