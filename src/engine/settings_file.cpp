/*
 * Parses settings text into a map of sections and keys, and writes it back. Values are kept as the
 * text after the equals sign, quotes included, so that only the getters and setters deal with
 * types. Both getters read through unquoted, and both setters store through set.
 */
#include "engine/settings_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <istream>

namespace hooplane {
namespace {

constexpr std::size_t longest_line = 1024;

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r";
  // With nothing but blanks both searches give npos: min cuts the first to the size, and adding 1
  // turns the second into 0, leaving an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// Without the cast, UTF-8 bytes above 127 would count as control characters where char is signed.
bool is_control(char letter) { return static_cast<unsigned char>(letter) < ' ' && letter != '\t'; }

bool is_sound(std::string_view line) {
  return !line.empty() && line.size() <= longest_line && std::ranges::none_of(line, is_control);
}

}  // namespace

settings_file settings_file::parse(std::istream& lines) {
  settings_file file;
  std::string section;
  for (std::string raw; std::getline(lines, raw);) {
    const std::string_view line = trimmed(raw);
    if (line.starts_with('[')) {
      // Even a damaged heading ends the section before it, whose keys the next lines must not pose as.
      section = is_sound(line) ? line.substr(1, line.find(']') - 1) : "";
    } else if (const std::size_t equals = line.find('='); equals != line.npos && is_sound(line)) {
      // The first of two equal keys wins, and only the first equals sign splits: a=b=c gives a the
      // value b=c.
      file.sections_[section].emplace(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    }
  }
  return file;
}

std::string settings_file::serialise() const {
  std::string out;
  for (const auto& [section, keys] : sections_) {
    out.append("[").append(section).append("]\n");
    for (const auto& [key, value] : keys) out.append(key).append("=").append(value).append("\n");
  }
  return out;
}

std::optional<double> settings_file::number(std::string_view section, std::string_view key) const {
  const std::string_view digits = unquoted(section, key).value_or("");
  const char* const last = digits.data() + digits.size();
  double value = 0;
  // Stops at the first letter that is no part of a number, so 12px fails the check of end; inf
  // parses, and fails isfinite.
  const auto [end, error] = std::from_chars(digits.data(), last, value);
  if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::string> settings_file::text(std::string_view section, std::string_view key) const {
  return std::optional<std::string>(unquoted(section, key));
}

bool settings_file::set_number(std::string_view section, std::string_view key, double value) {
  // Enough to read back the same double: 0.1 becomes 0.10000000000000001.
  constexpr int exact_digits = 17;
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                     std::chars_format::general, exact_digits);
  return set(section, key, {digits.data(), written.ptr});
}

bool settings_file::set_text(std::string_view section, std::string_view key, std::string_view value) {
  std::string quoted = '"' + std::string(value) + '"';
  // A line break would split the entry in two when it is parsed.
  std::ranges::replace_if(quoted, is_control, ' ');
  return set(section, key, std::move(quoted));
}

// The view points into sections_ and holds only until that entry changes; text therefore copies
// it.
std::optional<std::string_view> settings_file::unquoted(std::string_view section,
                                                        std::string_view key) const {
  const auto keys = sections_.find(section);
  if (keys == sections_.end()) return std::nullopt;
  const auto entry = keys->second.find(key);
  if (entry == keys->second.end()) return std::nullopt;

  const std::string_view value = entry->second;
  if (!value.starts_with('"')) return value;
  if (value.size() < 2 || !value.ends_with('"')) return std::nullopt;
  return value.substr(1, value.size() - 2);
}

bool settings_file::set(std::string_view section, std::string_view key, std::string written) {
  // A missing entry is made empty here, and neither setter passes an empty text, so a new key
  // counts as a change.
  std::string& stored = sections_[std::string(section)][std::string(key)];
  if (stored == written) return false;
  stored = std::move(written);
  return true;
}

}  // namespace hooplane
