#pragma once

#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "files.h"

namespace hooplane::baker {

/// Reads one file as it stands. Throws if it is malformed or gives an id twice.
pugi::xml_document load_svg(const fs::path& file);

bool has_class(pugi::xml_node element, std::string_view name);

/// Copies into `document` every file that it refers to, since librsvg follows no reference out of a file's
/// own folder. Returns those files, and throws if a reference leads nowhere.
std::vector<fs::path> embed_libraries(pugi::xml_document& document, const fs::path& file);

}  // namespace hooplane::baker
