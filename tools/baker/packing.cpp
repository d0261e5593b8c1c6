/*
 * Packs rectangles into pages by trying a series of page widths and keeping the cheapest outcome.
 * For one width, pages are filled one after another until nothing is left waiting.
 */
#include "packing.h"

#include <algorithm>
#include <numeric>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace hooplane::baker {
namespace {

constexpr int width_step = 32;

/// Each page costs the renderer a change of texture, so it has to save at least this many texels.
constexpr long page_cost = 256 * 256;

packing pack_at_width(std::span<const extent> sizes, int width) {
  std::vector<stbrp_rect> waiting;
  for (const extent& size : sizes)
    waiting.push_back({static_cast<int>(waiting.size()), size.width, size.height, 0, 0, 0});

  packing result{{}, std::vector<placement>(sizes.size())};
  // With as many nodes as the page is wide, stb_rect_pack need not round widths up.
  std::vector<stbrp_node> nodes(width);
  // Ends only if each piece fits an empty page, so `width` must be no less than the widest piece.
  while (!waiting.empty()) {
    stbrp_context packer;
    stbrp_init_target(&packer, width, page_limit, nodes.data(), width);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
    extent used;
    for (const stbrp_rect& piece : waiting) {
      if (!piece.was_packed) continue;
      result.placements[piece.id] = {static_cast<int>(result.pages.size()), piece.x, piece.y};
      used = {std::max(used.width, piece.x + piece.w), std::max(used.height, piece.y + piece.h)};
    }
    // The page shrinks to the extent its pieces reach.
    result.pages.push_back(used);
    std::erase_if(waiting, [](const stbrp_rect& piece) { return piece.was_packed; });
  }
  return result;
}

// One page of 512 by 512 costs 262144 + 65536 = 327680, two of 256 by 512 cost 393216, so the
// single page wins.
long cost(const packing& packed) {
  return std::accumulate(packed.pages.begin(), packed.pages.end(), 0L,
                         [](long sum, extent page) { return sum + page.width * page.height + page_cost; });
}

}  // namespace

packing pack(std::span<const extent> sizes) {
  if (sizes.empty()) return {};
  packing best = pack_at_width(sizes, page_limit);
  // Starts at the widest piece: 100 leads to 100, 132, 164 and so on. On a tie the earlier result
  // stays.
  for (int width = std::ranges::max(sizes, {}, &extent::width).width; width < page_limit; width += width_step)
    if (packing tried = pack_at_width(sizes, width); cost(tried) < cost(best)) best = std::move(tried);
  return best;
}

}  // namespace hooplane::baker
