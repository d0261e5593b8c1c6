/*
 * Collects sprites, sheets and sounds from the sources and writes them out as C++ enums with
 * matching tables. An enum and its table are both generated from one sorted map, so an
 * enumerator's value is the index of its row. Sheets have no enum: they keep the order in which
 * they were added, and a sprite's row ends with the index of its sheet.
 */
#include <map>
#include <sstream>

#include "commands.h"
#include "sheet.h"
#include "svg.h"

namespace hooplane::baker {
namespace {

/// Rows of C++ by name. The order of the names is that of the enumerators.
class table {
public:
  void add(const std::string& name, const std::string& fields, const fs::path& source) {
    require_identifier(name, source);
    // try_emplace leaves an existing row alone, so the error can name the file that took the name
    // first.
    const auto [found, fresh] = rows_.try_emplace(name, fields, source);
    if (!fresh) throw source_error(source, name + " is also in " + found->second.source.string());
  }

  bool contains(const std::string& name) const { return rows_.contains(name); }

  std::string enumeration(const std::string& declaration) const {
    std::string text = "enum class " + declaration + " {\n";
    for (const auto& [name, row] : rows_) text += "  " + name + ",\n";
    return text + "};\n";
  }

  std::vector<std::string> rows() const {
    std::vector<std::string> result;
    // The name becomes a quoted first field: "ball" with the fields "2, 0" gives the row "ball",
    // 2, 0.
    for (const auto& [name, row] : rows_) result.push_back('"' + name + "\", " + row.fields);
    return result;
  }

private:
  struct row {
    row(std::string text, fs::path file) : fields(std::move(text)), source(std::move(file)) {}
    std::string fields;
    fs::path source;
  };
  std::map<std::string, row> rows_;
};

std::ostream& operator<<(std::ostream& out, const rect& r) {
  return out << '{' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << '}';
}

std::string accessor(const std::string& kind, const std::vector<std::string>& rows) {
  std::ostringstream out;
  // The array is static, so the span returned by the generated function stays valid after the
  // call. The doubled braces are the array's own and those of the elements inside it.
  out << "std::span<const " << kind << "_info> " << kind << "_table() {\n"
      << "  static constexpr std::array<" << kind << "_info, " << rows.size() << "> rows{{\n";
  for (const std::string& row : rows) out << "      {" << row << "},\n";
  out << "  }};\n  return rows;\n}\n";
  return out.str();
}

std::string source_file(const std::string& preamble, const std::string& body) {
  return "// Written by the asset baker.\n" + preamble + "\nnamespace hooplane {\n\n" + body +
         "\n}  // namespace hooplane\n";
}

class asset_index {
public:
  void add_sheet(const fs::path& file, fs::path name) {
    const pugi::xml_document document = load_svg(file);
    const std::vector<sprite_source> sprites = sprites_of(document, file);
    // A sheet without sprites gets no row, and so uses up no index.
    if (sprites.empty()) return;
    for (const sprite_source& sprite : sprites) {
      std::ostringstream fields;
      // The sheet's own row is appended after this loop, so the current size is the index it will
      // get: 0 for the first sheet with sprites.
      fields << sprite.frames << ", " << sprite.box << ", " << sprite.hit_box << ", " << sheets_.size();
      sprites_.add(sprite.name, fields.str(), file);
    }
    // The first folder below the art folder is the group: "court/ball.svg" yields the row
    // "court/ball", art_group::court. A sheet lying directly in the art folder would have its file
    // name as group, and the dot in it makes add throw.
    const std::string group = *name.begin();
    // Several sheets may share a group, while add treats a repeated name as an error.
    if (!groups_.contains(group)) groups_.add(group, "", file);
    sheets_.push_back('"' + name.replace_extension().generic_string() + "\", art_group::" + group);
  }

  void add_sound(const fs::path& file) {
    // Only the folder that directly holds the file is compared, so a sound in "music/old" gets
    // false.
    sounds_.add(file.stem(), file.parent_path().filename() == "music" ? "true" : "false", file);
  }

  void write(const fs::path& folder) const {
    const std::string header = "#pragma once\n\n#include \"engine/assets.h\"\n";
    // Goes through update_file, so adding art that changes no sprite or group leaves this header's
    // timestamp as it was.
    update_file(folder / "sprites.h",
                source_file(header, sprites_.enumeration("sprite : std::uint16_t") + '\n' +
                                        groups_.enumeration("art_group : std::uint8_t")));
    update_file(folder / "sounds.h", source_file(header, sounds_.enumeration("sound : std::uint8_t")));
    update_file(folder / "tables.cpp",
                source_file("#include <array>\n\n#include \"generated/sprites.h\"\n",
                            accessor("sprite", sprites_.rows()) + '\n' + accessor("sheet", sheets_) + '\n' +
                                accessor("sound", sounds_.rows())));
  }

private:
  table sprites_;
  table groups_;
  table sounds_;
  std::vector<std::string> sheets_;
};

}  // namespace

void write_index(const fs::path& assets, std::span<const fs::path> sources, const fs::path& folder) {
  asset_index index;
  for (const fs::path& file : sources) {
    // Whatever lacks the extension .svg is taken for a sound.
    if (file.extension() == ".svg")
      index.add_sheet(file, file.lexically_relative(assets / "art"));
    else
      index.add_sound(file);
  }
  index.write(folder);
}

}  // namespace hooplane::baker
