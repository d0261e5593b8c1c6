// Lists every file under a folder in FOLDER/manifest, which the game checks at launch: a first line "files
// N", then one "SIZE DIGEST PATH" a line, PATH relative to FOLDER, in the order of the paths.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/digest.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: manifest FOLDER\n";
    return 2;
  }
  const fs::path folder = argv[1];
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    if (entry.is_regular_file() && name != "manifest") names.push_back(name);
  }
  std::ranges::sort(names);
  std::string text = "files " + std::to_string(names.size()) + "\n";
  for (const std::string& name : names) {
    std::ifstream file(folder / name, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    if (!file.good() && !file.eof()) {
      std::cerr << "manifest: cannot read " << (folder / name).string() << '\n';
      return 1;
    }
    text +=
        std::to_string(bytes.size()) + ' ' + hooplane::hex(hooplane::digest::of(bytes)) + ' ' + name + '\n';
  }
  std::ofstream(folder / "manifest", std::ios::binary) << text;
  return 0;
}
