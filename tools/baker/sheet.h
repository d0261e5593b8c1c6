#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "files.h"

namespace hooplane::baker {

/// What a sheet declares about one sprite; docs/art.md has the format.
struct sprite_source {
  pugi::xml_node element;
  std::string name;
  int frames = 1;
  rect box;
  rect hit_box;
  std::vector<double> densities;  ///< Texels a scene pixel, by frame.
  std::vector<std::string>
      pages;  ///< The page group of each frame; frames of other groups never share a page.
  bool tile = false;
};

std::vector<sprite_source> sprites_of(const pugi::xml_document& sheet, const fs::path& file);

/// Appends to `parent` what one frame shows, without the transforms that lay it out on the sheet.
void copy_frame(const sprite_source& sprite, int frame, pugi::xml_node parent);

}  // namespace hooplane::baker
