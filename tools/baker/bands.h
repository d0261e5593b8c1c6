#pragma once

#include "engine/ink_bands.h"
#include "image.h"

namespace hooplane::baker {

/// Bands in texels of a piece.
using ink_bands = ink_bands_in<int>;

/// Texels beyond the ink that a band still covers: filtering reads one beside the ink, and two more are to
/// spare. A band's edge, rounded to the nearest edge between pixels, gives each row of pixels to the band
/// that its centre lies in, so the rounding itself needs none.
inline constexpr int band_reach = 3;

/// At most this many bands to a piece.
inline constexpr int most_bands = 4;

/// The bands that shade the fewest texels, or none where they would spare too few: each band costs a call
/// of the renderer.
ink_bands cut_into_bands(const image& piece);

}  // namespace hooplane::baker
