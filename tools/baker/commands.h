#pragma once

#include <span>

#include "files.h"

namespace hooplane::baker {

/// Writes the enums and tables that name the sheets and sounds among `sources`. Renders nothing.
void write_index(const fs::path& assets, std::span<const fs::path> sources, const fs::path& folder);

/// Bakes a sheet into `folder`, or copies it from `cache` if the same art was baked before.
void bake_sheet(const fs::path& file, const fs::path& folder, const fs::path& depfile, const fs::path& cache);

/// Lays out every frame of a sheet with its name, box, hit box and origin.
void write_preview(const fs::path& file, const fs::path& png, double zoom);

}  // namespace hooplane::baker
