/*
 * Makes a uniquely named directory under the system's temporary path and reads or writes whole
 * files there in binary.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace hooplane {

temp_folder::temp_folder() {
  std::string pattern = std::filesystem::temp_directory_path() / "hooplane-XXXXXX";
  // mkdtemp fills in the X's in place, so the real name exists only after this call.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

temp_folder::~temp_folder() {
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string temp_folder::read(std::string_view file) const {
  std::ostringstream contents;
  contents << std::ifstream(path_ / file, std::ios::binary).rdbuf();
  return contents.str();
}

void temp_folder::write(std::string_view file, std::string_view contents) const {
  std::ofstream(path_ / file, std::ios::binary) << contents;
}

}  // namespace hooplane
