/*
 * Reads the sprites that a sheet declares and copies single frames out of them. Only direct
 * children of the root element count as sprites, and one bad attribute throws, so no partial list
 * comes back. Each record keeps a pugi node that points into the document, and copy_frame reads
 * through it, so the document has to outlive the records.
 */
#include "sheet.h"

#include <algorithm>
#include <sstream>

#include "svg.h"

namespace hooplane::baker {
namespace {

constexpr double usual_density = 1.5;

bool is_frame(pugi::xml_node element) { return has_class(element, "frame"); }

rect read_box(pugi::xml_node sprite, const std::string& attribute, const fs::path& file) {
  std::istringstream in(sprite.attribute(attribute.c_str()).value());
  vec2 corner;
  vec2 size;
  // A missing attribute reads as an empty string and fails here like a malformed one. Whitespace
  // parts the numbers: "0 0 64 32" passes, "0,0,64,32" stops at the first comma.
  if (in >> corner.x >> corner.y >> size.x >> size.y && size.x > 0 && size.y > 0)
    return rect::sized(corner, size);
  throw source_error(file,
                     sprite.attribute("id").value() + (" needs " + attribute + "=\"x y width height\""));
}

sprite_source read_sprite(pugi::xml_node element, const fs::path& file) {
  sprite_source sprite;
  sprite.element = element;
  sprite.name = element.attribute("id").value();
  require_identifier(sprite.name, file);
  sprite.frames = std::max<int>(1, std::count_if(element.begin(), element.end(), is_frame));
  sprite.box = read_box(element, "data-box", file);
  sprite.hit_box = element.attribute("data-hit") ? read_box(element, "data-hit", file) : sprite.box;
  // A frame's own density wins over the sprite's: a sprite with 2 whose frames give none and 3
  // ends with {2, 3}.
  const double density = element.attribute("data-density").as_double(usual_density);
  const std::string page = element.attribute("data-page").value();
  for (pugi::xml_node frame : element.children()) {
    if (!is_frame(frame)) continue;
    sprite.densities.push_back(frame.attribute("data-density").as_double(density));
    sprite.pages.emplace_back(frame.attribute("data-page").as_string(page.c_str()));
  }
  // Without frames the whole element counts as one, so both lists still hold `frames` entries.
  if (sprite.densities.empty()) {
    sprite.densities.push_back(density);
    sprite.pages.push_back(page);
  }
  // Text that is no number reads as 0 and is refused here too.
  if (!std::ranges::all_of(sprite.densities, [](double each) { return each > 0; }))
    throw source_error(file, sprite.name + " needs a data-density above 0");
  sprite.tile = element.attribute("data-tile").as_bool();
  return sprite;
}

}  // namespace

std::vector<sprite_source> sprites_of(const pugi::xml_document& sheet, const fs::path& file) {
  std::vector<sprite_source> sprites;
  for (pugi::xml_node element : sheet.document_element().children())
    if (has_class(element, "sprite")) sprites.push_back(read_sprite(element, file));
  return sprites;
}

void copy_frame(const sprite_source& sprite, int frame, pugi::xml_node parent) {
  pugi::xml_node copy = parent.append_child("g");
  for (pugi::xml_attribute attribute : sprite.element.attributes()) copy.append_copy(attribute);
  copy.remove_attribute("transform");
  int frames_seen = 0;
  for (pugi::xml_node child : sprite.element.children()) {
    // Children that are not frames go into every copy and do not advance the count, so `frame`
    // matches the indices of densities and pages.
    if (!is_frame(child))
      copy.append_copy(child);
    else if (frames_seen++ == frame)
      copy.append_copy(child).remove_attribute("transform");
  }
}

}  // namespace hooplane::baker
