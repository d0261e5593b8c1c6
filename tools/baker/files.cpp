/*
 * Reads and writes whole files as bytes, and turns a failure to open or write into a source_error
 * that names the file.
 */
#include "files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace hooplane::baker {

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw source_error(file, "cannot be read");
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

void write_file(const fs::path& file, std::string_view content) {
  // A bare name such as "out.d" has an empty parent path, so the path is made absolute first.
  fs::create_directories(fs::absolute(file).parent_path());
  std::ofstream out(file, std::ios::binary);
  // Flushing before the test brings out errors that the destructor would swallow.
  if (!(out << content << std::flush)) throw source_error(file, "cannot be written");
}

void update_file(const fs::path& file, std::string_view content) {
  if (!fs::exists(file) || read_file(file) != content) write_file(file, content);
}

void require_identifier(const std::string& name, const fs::path& source) {
  // Taking unsigned char matters: std::isalnum is undefined for negative values.
  const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) ||
      !std::ranges::all_of(name, allowed))
    throw source_error(source, "the name '" + name + "' is not a C++ identifier");
}

}  // namespace hooplane::baker
