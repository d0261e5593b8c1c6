#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hooplane {

/// An empty folder that goes, with all in it, when this does.
class temp_folder {
public:
  temp_folder();
  temp_folder(const temp_folder&) = delete;
  temp_folder& operator=(const temp_folder&) = delete;
  ~temp_folder();

  const std::filesystem::path& path() const { return path_; }
  std::string read(std::string_view file) const;
  void write(std::string_view file, std::string_view contents) const;

private:
  std::filesystem::path path_;
};

}  // namespace hooplane
