#pragma once

#include <SDL.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/geometry.h"

namespace hooplane {

/// A page of the shipped art: the alpha of each texel, row by row.
struct page_alphas {
  int width = 0;
  std::vector<Uint8> alphas;

  Uint8 at(int x, int y) const { return alphas[y * width + x]; }
};

/// Edges as an atlas writes them: left, top, right, bottom.
rect to_rect(const nlohmann::json& edges);

/// Each frame of the shipped art whose atlas entry has `key`, with the page that it lies on.
void for_each_baked_frame_with(
    const std::string& key,
    const std::function<void(const sheet_info& sheet, const std::string& name, const nlohmann::json& frame,
                             const page_alphas& page)>& visit);

}  // namespace hooplane
