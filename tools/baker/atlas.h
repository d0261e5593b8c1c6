#pragma once

#include "painter.h"

namespace hooplane::baker {

/// Writes atlas.json and the pages 0.png, 1.png, ... into `folder`.
void write_atlas(painter& sheet, const fs::path& folder);

}  // namespace hooplane::baker
