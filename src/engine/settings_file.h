#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hooplane {

/// Sections of `key=value` lines. Texts are quoted, which keeps their trailing blanks.
class settings_file {
public:
  /// Takes every sound line and skips the rest.
  static settings_file parse(std::istream& lines);
  std::string serialise() const;

  /// Nothing when the key is missing or is not a finite number.
  std::optional<double> number(std::string_view section, std::string_view key) const;
  std::optional<std::string> text(std::string_view section, std::string_view key) const;

  /// Both tell whether that changed the file.
  bool set_number(std::string_view section, std::string_view key, double value);
  bool set_text(std::string_view section, std::string_view key, std::string_view value);

private:
  template <class Value>
  using by_name = std::map<std::string, Value, std::less<>>;

  std::optional<std::string_view> unquoted(std::string_view section, std::string_view key) const;
  bool set(std::string_view section, std::string_view key, std::string written);

  by_name<by_name<std::string>> sections_;
};

}  // namespace hooplane
