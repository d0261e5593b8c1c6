#include "platform/sheet_store.h"

#include <SDL_image.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/asset_files.h"

namespace hooplane {
namespace {

using nlohmann::json;

rect to_rect(const json& edges) { return {edges.at(0), edges.at(1), edges.at(2), edges.at(3)}; }

sdl::texture load_page(SDL_Renderer* device, const std::filesystem::path& file) {
  sdl::texture page(sdl::require(IMG_LoadTexture(device, file.c_str()), "load " + file.string()));
  SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
  return page;
}

baked_frame to_frame(const json& entry, const std::vector<sdl::texture>& pages) {
  if (entry.is_null()) return {};
  SDL_Texture* page = pages.at(entry.at("page")).get();
  int width = 0;
  int height = 0;
  SDL_QueryTexture(page, nullptr, nullptr, &width, &height);
  const rect texels = to_rect(entry.at("texels"));
  return {page,
          {texels.left / width, texels.top / height, texels.right / width, texels.bottom / height},
          to_rect(entry.at("area")),
          to_rect(entry.at("ink")),
          entry.at("opaque")};
}

}  // namespace

const baked_frame& sheet_store::frame(sprite picture, int index) {
  return use(info(picture).sheet).frames.at(picture).at(index);
}

void sheet_store::hold(art_group group) {
  for (std::size_t index = 0; index < sheet_table().size(); ++index)
    if (sheet_table()[index].group == group) use(index);
}

void sheet_store::drop_idle() {
  for (auto& [index, loaded] : sheets_) ++loaded.idle_pictures;
  std::erase_if(sheets_, [](const auto& entry) { return entry.second.idle_pictures > idle_pictures_kept; });
}

sheet_store::sheet& sheet_store::use(std::size_t index) {
  auto found = sheets_.find(index);
  if (found == sheets_.end()) found = sheets_.emplace(index, load(index)).first;
  found->second.idle_pictures = 0;
  return found->second;
}

sheet_store::sheet sheet_store::load(std::size_t index) const {
  const sheet_info& source = sheet_table()[index];
  const std::filesystem::path file = sheet_file(source, "atlas.json");
  SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "loading %s", file.c_str());
  try {
    const json atlas = json::parse(std::ifstream(file));
    sheet loaded;
    for (int page = 0; page < atlas.at("pages"); ++page)
      loaded.pages.push_back(load_page(device_, sheet_file(source, std::to_string(page) + ".png")));
    for (std::size_t id = 0; id < sprite_table().size(); ++id) {
      if (sprite_table()[id].sheet != index) continue;
      for (const json& entry : atlas.at("sprites").at(std::string(sprite_table()[id].name)))
        loaded.frames[static_cast<sprite>(id)].push_back(to_frame(entry, loaded.pages));
    }
    return loaded;
  } catch (const json::exception&) {
    throw std::runtime_error("damaged asset: " + file.string());
  }
}

}  // namespace hooplane
