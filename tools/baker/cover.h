#pragma once

#include "image.h"

namespace hooplane::baker {

/// Texels within a cover's edge that filtering still reads: half a texel beside it, and half to spare.
inline constexpr int cover_inset = 1;

/// The largest rectangle of a piece that its art covers wholly, drawn at any scale: its opaque texels less
/// `cover_inset` on every side within the piece, so that whatever filtering reads within it is opaque too.
/// Where it reaches the piece's own edge, as a tile's does, the page repeats that edge's texels beyond it.
/// Whatever was drawn beneath it before is hidden there. None where it would hide too little to be worth a
/// look.
region opaque_cover(const image& piece);

}  // namespace hooplane::baker
