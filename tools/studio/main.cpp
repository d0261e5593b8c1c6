/*
 * Renders one sound: the first argument picks a score or a recipe, and three paths follow.
 * Anything else throws the usage text, which main prints before it returns 1.
 */
#include <iostream>
#include <vector>

#include "studio.h"

namespace hooplane::studio {
namespace {

constexpr std::string_view usage = R"(usage: studio score SCORE.abc OUT.ogg CACHE_FOLDER
       studio recipe RECIPE.sfx OUT.ogg CACHE_FOLDER)";

void dispatch(std::string_view command, const std::vector<fs::path>& arguments) {
  if (arguments.size() == 3) {
    fs::create_directories(arguments[2]);
    if (command == "score") return render_score(arguments[0], arguments[1], arguments[2]);
    if (command == "recipe") return render_recipe(arguments[0], arguments[1], arguments[2]);
  }
  throw std::invalid_argument(std::string(usage));
}

}  // namespace
}  // namespace hooplane::studio

int main(int argc, char** argv) try {
  // With no arguments argc is 1, and the min makes the range empty instead of starting past its
  // end.
  const std::vector<std::filesystem::path> arguments(argv + std::min(argc, 2), argv + argc);
  hooplane::studio::dispatch(argc > 1 ? argv[1] : "", arguments);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
