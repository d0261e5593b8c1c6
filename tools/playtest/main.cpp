/*
 * Reads the options into a playtest, then answers standard input line by line until it ends. An
 * exception that reaches the outer handler, as a bad option does, becomes one line on standard
 * error and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "playtest/console.h"

int main(int argc, char** argv) try {
  using namespace hooplane;
  // Where system_clock counts nanoseconds in 64 bits, it ends near second 9,223,372,036, so this
  // bound leaves room for the steps to move on.
  constexpr std::int64_t latest_time = 9'000'000'000;

  playtest_options options;
  std::string language_code = "en";
  bool offline = false;

  CLI::App command_line{
      "Hoop Lane without a window: reads one command a line, and answers each with one line."};
  command_line.add_option("--saves", options.saves,
                          "Folder of the settings files; without it nothing is kept");
  command_line.add_option("--lang", language_code, "Language code: ja, ko, or any other for English");
  command_line.add_option("--os", options.device.os, "Operating system to report");
  command_line.add_flag("--offline", offline, "Report no network");
  command_line.add_option("--seed", options.seed, "Seed of the random generator");
  command_line.add_option("--now", options.now, "Unix seconds at the first step")
      ->check(CLI::Range(std::int64_t{0}, latest_time));
  try {
    command_line.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // CLI11 throws a Success for --help; exit prints the text and returns 0.
    return command_line.exit(help);
  }
  options.device.tongue = language_of(language_code);
  options.device.online = !offline;

  playtest run(options);
  console commands(run);
  for (std::string line; std::getline(std::cin, line);)
    std::cout << commands.answer(line) << '\n' << std::flush;
  return 0;
} catch (const std::exception& problem) {
  std::cerr << "playtest: " << problem.what() << '\n';
  return 1;
}
