#include "tables.h"

#include <algorithm>
#include <iomanip>
#include <ranges>
#include <sstream>

#include "solver.h"

namespace hooplane::rigger {
namespace {

constexpr const char* notice = "// Written by the rigger from assets/rigs. Do not edit.\n";

auto animations_of(const rig_file& rig) { return rig.motions | std::views::filter(&motion::exported); }

/// Rigs may share a name, such as "idle".
void add_once(std::vector<std::string>& names, const std::string& name) {
  if (std::ranges::find(names, name) == names.end()) names.push_back(name);
}

void write_enum(std::ostream& out, const char* type, const std::vector<std::string>& names) {
  out << "enum class " << type << " : std::uint8_t {\n";
  for (const std::string& name : names) out << "  " << name << ",\n";
  out << "};\n\n";
}

/// Writes one rig's tables into a namespace of their own.
class table_writer {
public:
  table_writer(std::ostream& out, const rig_file& rig, const std::set<std::string>& sprites)
      : out_(out), rig_(rig), sprites_(sprites) {}

  void write() {
    out_ << "namespace " << rig_.name << "_tables {\n";
    write_layers();
    write_skins();
    write_slots();
    write_animations();
    out_ << "}\n";
  }

private:
  void write_layers() {
    out_ << "constexpr layer_info layers[] = {\n";
    for (const layer& each : rig_.layers) {
      out_ << "{" << (each.slot.empty() ? "{}" : "slot::" + each.slot) << "," << each.shaded << ","
           << each.prop << "},\n";
    }
    out_ << "};\n";
  }

  /// Writes the look's parts, and returns its look_info.
  template <class Supplies>
  std::string write_look(const std::string& look, const std::string& fallback, Supplies supplies) {
    int own_parts = 0;
    out_ << "constexpr std::optional<sprite> " << look << "_parts[] = {";
    for (const layer& each : rig_.layers) {
      const bool own = supplies(each) && sprites_.contains(look + "_" + each.part);
      const std::string name = (own ? look : fallback) + "_" + each.part;
      out_ << (supplies(each) && sprites_.contains(name) ? "sprite::" + name : "{}") << ",";
      own_parts += own;
    }
    out_ << "};\n";
    return "{\"" + look + "\"," + look + "_parts," + std::to_string(own_parts) + "}";
  }

  void write_skins() {
    std::string rows;
    for (const std::string& name : rig_.skins) {
      const auto skinned = [](const layer& each) { return each.skinned; };
      rows += "{skin::" + name + "," + write_look(name, rig_.fallback, skinned) + "},\n";
    }
    out_ << "constexpr skin_info skins[] = {\n" << rows << "};\n";
  }

  void write_slots() {
    std::string rows;
    for (const slot_list& place : rig_.slots) {
      std::string looks;
      for (const std::string& name : place.attachments) {
        looks +=
            write_look(name, place.name, [&](const layer& each) { return each.slot == place.name; }) + ",\n";
      }
      out_ << "constexpr look_info " << place.name << "_attachments[] = {\n" << looks << "};\n";
      rows += "{slot::" + place.name + "," + place.name + "_attachments},\n";
    }
    out_ << "constexpr std::array<slot_info," << rig_.slots.size() << "> slots{{\n" << rows << "}};\n";
  }

  void write_poses(const motion& played) {
    out_ << "constexpr layer_pose " << played.name << "_poses[] = {\n";
    for (int step = 0; step < played.steps; ++step) {
      for (const auto& [placement, frame] : solve(rig_, played, step)) {
        out_ << "{{";
        for (const vec2 v : {placement.x_axis, placement.y_axis, placement.origin})
          out_ << v.x << "," << v.y << ",";
        out_ << "}," << frame << "},";
      }
      out_ << "\n";
    }
    out_ << "};\n";
  }

  void write_animations() {
    for (const motion& each : animations_of(rig_)) write_poses(each);
    out_ << "constexpr animation_info animations[] = {\n";
    for (const motion& each : animations_of(rig_)) {
      out_ << "{animation::" << each.name << ",\"" << each.name << "\"," << each.steps << "," << each.loops
           << "," << each.name << "_poses},\n";
    }
    out_ << "};\n";
  }

  std::ostream& out_;
  const rig_file& rig_;
  const std::set<std::string>& sprites_;
};

}  // namespace

std::string enumerations(const std::vector<rig_file>& rigs) {
  std::vector<std::string> names, skins, slots, animations;
  for (const rig_file& rig : rigs) {
    names.push_back(rig.name);
    for (const std::string& each : rig.skins) add_once(skins, each);
    for (const slot_list& each : rig.slots) add_once(slots, each.name);
    for (const motion& each : animations_of(rig)) add_once(animations, each.name);
  }
  std::ostringstream out;
  out << notice << "#pragma once\n\n#include \"engine/rig.h\"\n\nnamespace hooplane {\n\n";
  write_enum(out, "rig", names);
  write_enum(out, "skin", skins);
  write_enum(out, "slot", slots);
  write_enum(out, "animation", animations);
  out << "static_assert(" << slots.size() << " <= max_slots);\n\n}  // namespace hooplane\n";
  return out.str();
}

std::string tables(const std::vector<rig_file>& rigs, const std::set<std::string>& sprites) {
  std::ostringstream out;
  out << std::boolalpha << std::fixed << std::setprecision(3) << notice
      << "#include \"generated/rigs.h\"\n#include \"generated/sprites.h\"\n\nnamespace hooplane {\nnamespace "
         "{\n";
  for (const rig_file& rig : rigs) table_writer(out, rig, sprites).write();
  out << "constexpr rig_info rigs[] = {\n";
  for (const rig_file& rig : rigs) {
    out << "{\"" << rig.name << "\",";
    for (const char* table : {"layers", "skins", "slots", "animations"})
      out << rig.name << "_tables::" << table << ",";
    out << "},\n";
  }
  out << "};\n}\n\nstd::span<const rig_info> rig_table() { return rigs; }\n}\n";
  return out.str();
}

}  // namespace hooplane::rigger
