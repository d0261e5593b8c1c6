#include <CLI/CLI.hpp>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "engine/pacer.h"
#include "platform/local/local_services.h"
#include "platform/local/touch_router.h"
#include "platform/mixer.h"
#include "platform/system_services.h"
#include "platform/window.h"
#include "shell/application.h"

namespace hooplane {
namespace {

struct launch_options {
  std::string saves;
  std::string language_code;
  device_info device;
  bool fullscreen = false;
};

std::string default_saves() {
  const sdl::handle<char, SDL_free> folder(SDL_GetPrefPath("Tarvel", "hooplane"));
  if (!folder) throw std::runtime_error(std::string("cannot find a folder for the saves: ") + SDL_GetError());
  return folder.get();
}

int play(const launch_options& options) {
  game_window window(options.fullscreen);
  mixer speakers;
  system_clock clock;
  browser_store store;
  device_info device = options.device;
  device.tongue = options.language_code.empty() ? preferred_language() : language_of(options.language_code);
  const std::string saves = options.saves.empty() ? default_saves() : options.saves;
  local_services local(device, saves);
  application game({speakers, clock, local.videos(), local.second_videos(), local.interstitials(),
                    local.games(), store, device},
                   {.saves = saves, .seed = std::random_device{}()});
  touch_router router(game.touches(), game.objects().view, local);
  pacer pace(pacer::clock::now());

  bool away = false;
  while (!window.closed() && !game.ended()) {
    for (const touch_event& event : window.poll()) router.take(event);
    // A player who looks away hears nothing, and finds a run waiting behind its pause panel.
    if (window.minimised() != away) {
      away = !away;
      speakers.hold(away);
      if (away) game.pause_run();
    }
    if (away) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      pace.restart(pacer::clock::now());
      continue;
    }
    const auto now = pacer::clock::now();
    speakers.update(now);
    const int due = pace.steps_due(now);
    for (int each = 0; each < due && !game.ended(); ++each) router.step(game);
    if (due > 0) {
      renderer& painter = window.painter();
      painter.begin_picture();
      painter.render(game.picture());
      if (local.card_showing()) {
        draw_list cover;
        local.draw(cover);
        painter.render(cover);
      }
      window.present();
    }
    std::this_thread::sleep_until(pace.next());
  }
  game.end();
  return 0;
}

}  // namespace
}  // namespace hooplane

int main(int argc, char** argv) try {
  hooplane::launch_options options;
  bool offline = false;
  CLI::App command_line{"Hoop Lane: a basketball timing game for touch screens."};
  command_line.set_version_flag("--version", "hooplane " HOOPLANE_VERSION);
  command_line.add_option("--saves", options.saves, "Folder of the settings files");
  command_line.add_option("--lang", options.language_code, "Language code: ja, ko, or any other for English");
  command_line.add_option("--os", options.device.os, "Operating system to report")->capture_default_str();
  command_line.add_flag("--offline", offline, "Report no network");
  command_line.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  try {
    command_line.parse(argc, argv);
  } catch (const CLI::Success& asked) {
    return command_line.exit(asked);
  } catch (const CLI::ParseError& problem) {
    std::cerr << "hooplane: " << problem.what() << " (see --help)\n";
    return problem.get_exit_code();
  }
  options.device.online = !offline;
  return hooplane::play(options);
} catch (const std::exception& problem) {
  std::cerr << "hooplane: " << problem.what() << '\n';
  return 1;
}
