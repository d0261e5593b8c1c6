/*
 * Lets a random player loose on the game in a temporary save folder, then prints the faults and a
 * summary with the seed. The exit code is 0 without faults, 1 with them and 2 after an exception;
 * a command line that does not parse returns the parser's own code.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <random>

#include "platform/screenshot.h"
#include "playtest/monkey.h"

int main(int argc, char** argv) try {
  hooplane::monkey_options options;
  long steps = 50'000;
  bool offline = false;
  CLI::App command_line{"Plays Hoop Lane with random touches and checks that nothing breaks."};
  command_line.add_option("--seed", options.seed, "Seed of the touches");
  command_line.add_option("--steps", steps, "Steps to play")->check(CLI::PositiveNumber);
  command_line.add_flag("--offline", offline, "Report no network");
  command_line.add_flag("--late", options.late_save, "Start from the saves of a player far into the game");
  std::string shot;
  command_line.add_option("--shot", shot, "Where to save a picture of the last step");
  CLI11_PARSE(command_line, argc, argv);
  options.online = !offline;

  namespace fs = std::filesystem;
  // The random suffix keeps soaks that run side by side out of each other's saves.
  const fs::path folder =
      fs::temp_directory_path() / ("hooplane-soak-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  options.saves = folder.string();
  int failed = 0;
  {
    // The block ends this object's life before the folder that holds its saves is removed.
    hooplane::monkey child(options);
    child.play(steps);
    for (const std::string& fault : child.faults()) std::cout << fault << '\n';
    failed = child.faults().empty() ? 0 : 1;
    // Taken whether or not there were faults.
    if (!shot.empty()) hooplane::screenshot_camera().save(child.run().game.picture(), shot);
    std::cout << "seed " << options.seed << (offline ? " offline" : " online")
              << (options.late_save ? " late" : " fresh") << ": " << child.steps_taken() << " steps, "
              << child.launches() << " launches, " << child.faults().size() << " faults\n";
  }
  fs::remove_all(folder);
  return failed;
} catch (const std::exception& problem) {
  std::cerr << "soak: " << problem.what() << '\n';
  return 2;
}
