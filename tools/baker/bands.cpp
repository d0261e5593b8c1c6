#include "bands.h"

#include <algorithm>
#include <limits>

namespace hooplane::baker {
namespace {

/// Bands start and end on whole groups of rows, which keeps the search small.
constexpr int rows_a_group = 8;

/// What a band costs beyond its texels, as texels: a call of the renderer and a change of its clip.
constexpr long texels_a_band = 2048;

/// Bands are kept only where they spare at least this share of the rectangle, and this many texels.
constexpr double least_share_spared = 0.1;
constexpr long least_texels_spared = 4096;

ink_bands::span joined(ink_bands::span a, ink_bands::span b) {
  if (a.left >= a.right) return b;
  if (b.left >= b.right) return a;
  return {std::min(a.left, b.left), std::max(a.right, b.right)};
}

}  // namespace

ink_bands cut_into_bands(const image& piece) {
  const int width = piece.bounds().width();
  const int height = piece.bounds().height();
  const int groups = (height + rows_a_group - 1) / rows_a_group;
  const auto first_row = [&](int group) { return std::min(group * rows_a_group, height); };

  std::vector<ink_bands::span> in_row(height);
  for (int y = 0; y < height; ++y) {
    const region ink = piece.ink_in_row(y);
    in_row[y] = ink.empty() ? ink_bands::span{} : ink_bands::span{ink.left, ink.right};
  }
  // What a group's rows reach: the ink of rows a few beyond it, a few columns wider.
  std::vector<ink_bands::span> reach(groups);
  for (int group = 0; group < groups; ++group) {
    ink_bands::span near;
    for (int y = std::max(0, first_row(group) - band_reach);
         y < std::min(height, first_row(group + 1) + band_reach); ++y)
      near = joined(near, in_row[y]);
    if (near.left < near.right)
      near = {std::max(0, near.left - band_reach), std::min(width, near.right + band_reach)};
    reach[group] = near;
  }

  // The cheapest cover of the first `end` groups by `count` bands, and where its last band starts.
  constexpr long never = std::numeric_limits<long>::max();
  std::vector<std::vector<long>> cheapest(most_bands + 1, std::vector<long>(groups + 1, never));
  std::vector<std::vector<int>> last_start(most_bands + 1, std::vector<int>(groups + 1, 0));
  cheapest[0][0] = 0;
  for (int start = 0; start < groups; ++start) {
    ink_bands::span across;
    for (int end = start + 1; end <= groups; ++end) {
      across = joined(across, reach[end - 1]);
      const long texels = long{first_row(end) - first_row(start)} * std::max(0, across.right - across.left);
      const long cost = texels + (texels > 0 ? texels_a_band : 0);
      for (int count = 1; count <= most_bands; ++count) {
        if (cheapest[count - 1][start] == never) continue;
        if (const long total = cheapest[count - 1][start] + cost; total < cheapest[count][end]) {
          cheapest[count][end] = total;
          last_start[count][end] = start;
        }
      }
    }
  }

  int count = 1;
  for (int tried = 2; tried <= most_bands; ++tried)
    if (cheapest[tried][groups] < cheapest[count][groups]) count = tried;
  const long whole = long{width} * height;
  const long spared = whole - cheapest[count][groups];
  if (count == 1 || spared < least_texels_spared || spared < least_share_spared * static_cast<double>(whole))
    return {};

  std::vector<int> starts;
  for (int end = groups; count > 0; --count) {
    starts.push_back(last_start[count][end]);
    end = starts.back();
  }
  std::ranges::reverse(starts);
  ink_bands bands;
  for (std::size_t band = 0; band < starts.size(); ++band) {
    const int end = band + 1 < starts.size() ? starts[band + 1] : groups;
    ink_bands::span across;
    for (int group = starts[band]; group < end; ++group) across = joined(across, reach[group]);
    bands.rows.push_back(first_row(starts[band]));
    bands.spans.push_back(across.left < across.right ? across : ink_bands::span{});
  }
  bands.rows.push_back(height);
  return bands;
}

}  // namespace hooplane::baker
