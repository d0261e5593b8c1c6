/*
 * Parses a rig's text file, line by line, into a rig_file. The words of a line wait in a queue:
 * the first chooses the statement, whose reader takes what it needs off the front. Names become
 * indices as they are met, so a bone, layer, slot, pose or animation has to be declared before a
 * line refers to it. Errors start as bare messages and gain the file and line on their way out.
 */
#include "rig_file.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "engine/rig.h"

namespace hooplane::rigger {
namespace {

using settings = std::map<track_id, double>;

[[noreturn]] void fail(const std::string& why) { throw std::runtime_error(why); }

// The whole text has to be the number: "12x" and an empty text fail, and so does "1.5" for an int.
template <class Number>
Number number(const std::string& text) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) fail("'" + text + "' is not a number");
  return value;
}

/// "3,4", or "3" for both.
vec2 number_pair(const std::string& text) {
  // With no comma, `comma` is npos: the first substr takes the whole text, and npos + 1 wraps to
  // 0, so the second does too.
  const std::size_t comma = text.find(',');
  return {number<double>(text.substr(0, comma)), number<double>(text.substr(comma + 1))};
}

template <class Named>
int index_of(const std::vector<Named>& list, const std::string& name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found == list.end()) fail("'" + name + "' has not been declared");
  return static_cast<int>(found - list.begin());
}

/// Spells out "hair_00..22".
void append_names(const std::string& word, std::vector<std::string>& names) {
  const std::size_t dots = word.find("..");
  if (dots == std::string::npos || dots < 2) return names.push_back(word);
  const int last = number<int>(word.substr(dots + 2));
  // The first index is the two characters before the dots: "hair_08..11" gives hair_08, hair_09,
  // hair_10 and hair_11.
  for (int index = number<int>(word.substr(dots - 2, 2)); index <= last; ++index) {
    names.push_back(word.substr(0, dots - 2) + (index < 10 ? "0" : "") + std::to_string(index));
  }
}

class reader {
public:
  rig_file read(const std::filesystem::path& path) {
    rig_.name = path.stem();
    include(path);
    if (rig_.skins.empty() || std::ranges::none_of(rig_.motions, &motion::exported)) {
      fail(path.string() + ": a rig needs a skin and an animation");
    }
    return std::move(rig_);
  }

private:
  // An included file adds to the same rig, and a relative path starts from the folder of the file
  // that names it. A mistake inside it is prefixed once more for each include it passes through.
  void include(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) fail("cannot read " + path.string());
    std::string line;
    for (int line_number = 1; std::getline(file, line); ++line_number) {
      std::istringstream text(line.substr(0, line.find("//")));
      words_.assign(std::istream_iterator<std::string>(text), {});
      try {
        if (!words_.empty()) read_statement(path.parent_path());
        if (!words_.empty()) fail("unexpected '" + words_.front() + "'");
      } catch (const std::runtime_error& error) {
        fail(path.string() + ":" + std::to_string(line_number) + ": " + error.what());
      }
    }
  }

  void read_statement(const std::filesystem::path& folder) {
    const std::string keyword = word();
    if (keyword == "include") return include(folder / word());
    if (keyword == "skins") return read_skins();
    // Braces evaluate from left to right, so the slot's name is taken before the remaining words
    // become its attachments.
    if (keyword == "slot") return rig_.slots.push_back({word(), names()});
    if (keyword == "bone") return read_bone();
    if (keyword == "reach") return read_reach();
    if (keyword == "layer") return read_layer();
    if (keyword == "pose") return read_pose();
    if (keyword == "animation" || keyword == "cycle") return read_motion(keyword == "animation");
    if (keyword == "at") return read_key();
    fail("unknown statement '" + keyword + "'");
  }

  void read_skins() {
    if (accept("over")) rig_.fallback = word();
    rig_.skins = names();
  }

  void read_bone() {
    bone added{.name = word(), .rest = number_pair(word())};
    // The new bone is not in the list yet, so its parent is an earlier one; the solver relies on
    // that to place bones in a single pass.
    if (accept("on")) added.parent = index_of(rig_.bones, word());
    rig_.bones.push_back(added);
  }

  void read_reach() {
    const reach added{index_of(rig_.bones, word()), index_of(rig_.bones, word())};
    int joint = added.end;
    // Climbs past the lower and upper bones to the one that carries them, since the solver follows
    // these parents without checking. From a foot that is shin, thigh, pelvis.
    for (int above = 0; above < 3; ++above) {
      joint = rig_.bones[joint].parent;
      if (joint < 0) fail("a limb needs three bones and one to hang from");
    }
    rig_.reaches.push_back(added);
  }

  // The options are tried in one fixed order, so a word out of its place is not accepted and the
  // line fails.
  void read_layer() {
    layer added;
    added.name = added.part = word();
    added.bone = index_of(rig_.bones, accept("on") ? word() : added.name);
    if (accept("part")) added.part = word();
    added.skinned = !accept("only");
    if (accept("slot")) added.slot = rig_.slots[index_of(rig_.slots, word())].name;
    added.prop = accept("prop");
    added.shaded = accept("shaded");
    added.hidden = accept("hidden");
    rig_.layers.push_back(added);
  }

  void read_pose() {
    const std::string name = word();
    poses_[name] = read_settings();
  }

  void read_motion(bool exported) {
    motion added{.name = word(), .steps = number<int>(word()), .exported = exported, .tracks = {}};
    if (added.steps < 1) fail("an animation needs a step");
    added.loops = !exported || accept("loop");
    while (accept("over")) {
      // Insert keeps a track that is already there, so the motion named first wins a shared
      // channel. Tracks keep their own length: a cycle of 12 steps under an animation of 48 plays
      // four times.
      const auto& under = rig_.motions[index_of(rig_.motions, word())].tracks;
      added.tracks.insert(under.begin(), under.end());
    }
    rig_.motions.push_back(added);
    own_tracks_.clear();
  }

  void read_key() {
    if (rig_.motions.empty()) fail("a key outside an animation");
    motion& current = rig_.motions.back();
    const int step = number<int>(word());
    if (step < 0 || step >= current.steps) fail("a key outside its animation's steps");
    for (const auto& [id, value] : read_settings()) {
      // The first key on a channel starts an empty track, which displaces the one copied from
      // underneath; later keys extend it. Copying it back after each key keeps the motion complete
      // wherever the file ends.
      track& keyed = own_tracks_.try_emplace(id, current.steps, current.loops).first->second;
      keyed.set(step, value);
      current.tracks.insert_or_assign(id, keyed);
    }
  }

  settings read_settings() {
    settings all;
    while (!words_.empty()) {
      // Later words win, so a pose can be named first and then adjusted.
      for (const auto& [id, value] : setting(word())) all[id] = value;
    }
    return all;
  }

  // The first sign decides: "arm^30" is an angle, "arm@3,4" a shift from rest, "arm*2" a scale on
  // both axes and "eyes#1" a layer's frame.
  settings setting(const std::string& text) const {
    const std::size_t sign = text.find_first_of("@^*#");
    if (sign == std::string::npos) {
      if (!poses_.contains(text)) fail("'" + text + "' is not a pose");
      return poses_.at(text);
    }
    const std::string name = text.substr(0, sign);
    const std::string value = text.substr(sign + 1);
    if (text[sign] == '#') {
      const double frame = value == "off" ? layer_pose::hidden : number<int>(value);
      return {{{index_of(rig_.layers, name), channel::frame}, frame}};
    }
    const int moved = index_of(rig_.bones, name);
    if (text[sign] == '^') return {{{moved, channel::angle}, number<double>(value)}};
    const vec2 both = number_pair(value);
    if (text[sign] == '@') return {{{moved, channel::x}, both.x}, {{moved, channel::y}, both.y}};
    return {{{moved, channel::scale_x}, both.x}, {{moved, channel::scale_y}, both.y}};
  }

  std::vector<std::string> names() {
    std::vector<std::string> all;
    while (!words_.empty()) append_names(word(), all);
    return all;
  }

  std::string word() {
    if (words_.empty()) fail("the line ends too soon");
    std::string first = std::move(words_.front());
    words_.pop_front();
    return first;
  }

  bool accept(const std::string& keyword) {
    const bool next = !words_.empty() && words_.front() == keyword;
    if (next) words_.pop_front();
    return next;
  }

  rig_file rig_;
  std::deque<std::string> words_;  ///< What is left of the line.
  std::map<std::string, settings> poses_;
  std::map<track_id, track> own_tracks_;  ///< Of the latest animation; they replace those it is played over.
};

}  // namespace

rig_file read_rig(const std::filesystem::path& path) { return reader{}.read(path); }

}  // namespace hooplane::rigger
