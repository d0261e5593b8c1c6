/*
 * Turns rig descriptions into a header of enumerators and a source file of tables. All the rigs
 * are read before anything is written, so a mistake in one of them ends the run with both outputs
 * as they were.
 */
#include <iostream>
#include <sstream>

#include "baker/files.h"
#include "tables.h"

namespace hooplane::rigger {
namespace {

/// The enumerators in the baker's header, which has one to a line.
std::set<std::string> sprite_names(const std::filesystem::path& header) {
  std::set<std::string> names;
  std::istringstream text(baker::read_file(header));
  for (std::string word; text >> word && word != "};";) {
    // Only a word with a comma at its end counts, so the last enumerator needs one too.
    if (word.ends_with(',')) names.insert(word.substr(0, word.size() - 1));
  }
  return names;
}

void run(const std::filesystem::path& generated, const std::vector<std::filesystem::path>& sources) {
  std::vector<rig_file> rigs;
  for (const auto& source : sources) rigs.push_back(read_rig(source));
  baker::update_file(generated / "rigs.h", enumerations(rigs));
  baker::update_file(generated / "rig_tables.cpp", tables(rigs, sprite_names(generated / "sprites.h")));
}

}  // namespace
}  // namespace hooplane::rigger

int main(int argc, char** argv) try {
  if (argc < 3) throw std::invalid_argument("usage: rigger GENERATED_FOLDER FILE.rig...");
  hooplane::rigger::run(argv[1], {argv + 2, argv + argc});
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
