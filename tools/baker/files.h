#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hooplane::baker {

namespace fs = std::filesystem;

/// A mistake in a source, told in one line that starts with the file's name.
class source_error : public std::runtime_error {
public:
  source_error(const fs::path& file, const std::string& what)
      : std::runtime_error(file.string() + ": " + what) {}
};

std::string read_file(const fs::path& file);
void write_file(const fs::path& file, std::string_view content);

/// Leaves a file that already says the same untouched, so that nothing is rebuilt for it.
void update_file(const fs::path& file, std::string_view content);

/// Throws unless `name` can be an enumerator.
void require_identifier(const std::string& name, const fs::path& source);

}  // namespace hooplane::baker
