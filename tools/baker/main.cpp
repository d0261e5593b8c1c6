/*
 * Chooses a command by the first argument and the number of those after it, and runs it. A wrong
 * count falls through to the usage text just as an unknown command does. Exceptions, including
 * std::stod's for a zoom that is no number, end in main as a message on stderr and exit status 1.
 */
#include <iostream>
#include <vector>

#include "commands.h"

namespace hooplane::baker {
namespace {

constexpr std::string_view usage = R"(usage: baker preview SHEET.svg OUT.png [ZOOM]
       baker index ASSETS OUT_FOLDER SOURCE...
       baker sheet SHEET.svg OUT_FOLDER DEPFILE CACHE_FOLDER)";

void run(std::string_view command, std::span<const fs::path> arguments) {
  const std::size_t count = arguments.size();
  if (command == "preview" && (count == 2 || count == 3))
    return write_preview(arguments[0], arguments[1], count == 3 ? std::stod(arguments[2]) : 1);
  if (command == "index" && count >= 2) return write_index(arguments[0], arguments.subspan(2), arguments[1]);
  if (command == "sheet" && count == 4)
    return bake_sheet(arguments[0], arguments[1], arguments[2], arguments[3]);
  throw std::invalid_argument(std::string(usage));
}

}  // namespace
}  // namespace hooplane::baker

int main(int argc, char** argv) try {
  // Without a command argc is 1, and the minimum keeps the start of the range from passing its
  // end.
  const std::vector<std::filesystem::path> arguments(argv + std::min(argc, 2), argv + argc);
  hooplane::baker::run(argc > 1 ? argv[1] : "", arguments);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
