#include "cover.h"

#include <vector>

namespace hooplane::baker {
namespace {

/// Covers smaller than this spare less than the clip that each costs a sprite beneath it.
constexpr long least_cover_texels = 4096;

}  // namespace

region opaque_cover(const image& piece) {
  const int width = piece.bounds().width();
  const int height = piece.bounds().height();
  // Row by row, each column's run of opaque texels ending at the row, and the widest rectangle that stands
  // on the row's runs, found with a stack of rising runs.
  std::vector<int> run(width + 1, 0);
  std::vector<int> rising;
  region largest;
  long largest_texels = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) run[x] = piece.texel_at(x, y).alpha == 255 ? run[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= width; ++x) {
      while (!rising.empty() && run[rising.back()] >= run[x]) {
        const int tallest = run[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (const long texels = static_cast<long>(tallest) * (x - left); texels > largest_texels) {
          largest_texels = texels;
          largest = {left, y + 1 - tallest, x, y + 1};
        }
      }
      rising.push_back(x);
    }
  }
  region cover = largest;
  if (cover.left > 0) cover.left += cover_inset;
  if (cover.top > 0) cover.top += cover_inset;
  if (cover.right < width) cover.right -= cover_inset;
  if (cover.bottom < height) cover.bottom -= cover_inset;
  if (cover.empty() || static_cast<long>(cover.width()) * cover.height() < least_cover_texels) return {};
  return cover;
}

}  // namespace hooplane::baker
