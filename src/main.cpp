#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "common/save_notice.h"
#include "engine/folder_lock.h"
#include "engine/pacer.h"
#include "engine/step_pictures.h"
#include "platform/asset_files.h"
#include "platform/local/local_services.h"
#include "platform/local/touch_router.h"
#include "platform/mixer.h"
#include "platform/sheet_store.h"
#include "platform/system_services.h"
#include "platform/window.h"
#include "shell/application.h"
#include "shell/start_up.h"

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

/// Ends the game however the loop is left, so that what was earned is paid and saved even when a file found
/// damaged stops it.
struct ended_on_leaving {
  explicit ended_on_leaving(application& game) : game(game) {}
  ended_on_leaving(const ended_on_leaving&) = delete;
  ended_on_leaving& operator=(const ended_on_leaving&) = delete;
  ~ended_on_leaving() {
    try {
      game.end();
    } catch (const std::exception& problem) {
      std::cerr << "hooplane: " << problem.what() << '\n';
    }
  }
  application& game;
};

int play(const launch_options& options, contents_check& contents) {
  const std::string saves = options.saves.empty() ? default_saves() : options.saves;
  // Before the window, so that a second copy stops unseen, and before anything opens the saves, which may
  // finish a save that a kill cut short.
  const folder_lock claim(saves);
  sheet_store::decode_ahead(logo_art());
  game_window window(options.fullscreen);
  mixer speakers;
  system_clock clock;
  browser_store store;
  device_info device = options.device;
  device.tongue = options.language_code.empty() ? preferred_language() : language_of(options.language_code);
  local_services local(device, saves);
  application game({speakers, clock, local.videos(), local.second_videos(), local.interstitials(),
                    local.games(), store, device},
                   {.saves = saves, .seed = std::random_device{}()});
  touch_router router(game.touches(), game.objects().view, local);
  pacer pace(pacer::clock::now());
  picture_pacer pictures_due(pacer::clock::now(), window.refresh_rate());
  step_pictures pictures;
  auto next_picture = pacer::clock::now();
  const ended_on_leaving ending{game};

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
    for (int each = 0; each < due && !game.ended(); ++each) {
      router.step(game);
      pictures.take(game.picture());
      // The title answers touches from its next step on: by then every installed file is known to be whole.
      if (game.room() != scene::room_start_logo) contents.wait();
    }
    // At the display's rate, each picture placed for the moment it is shown.
    if (now >= next_picture) {
      renderer& painter = window.painter();
      painter.begin_picture();
      painter.render(pictures, pace.ahead(now));
      if (local.card_showing()) {
        draw_list cover;
        local.draw(cover);
        draw_save_notice(game, cover, local.shown_card()->notice_place());
        painter.render(cover);
      }
      window.present();
      next_picture = pictures_due.next(pacer::clock::now());
    }
    std::this_thread::sleep_until(std::min(pace.next(), next_picture));
  }
  game.end();
  return 0;
}

/// The desktop entry starts the game with this option. A terminal start or a test never gives it.
constexpr std::string_view from_desktop = "--from-desktop";

/// Every reason that stops the game ends here: one line on stderr, and, for a player who started the game
/// from its desktop entry and so has no terminal that shows the line, a message box too, which waits to be
/// closed.
int stop(const std::string& reason, std::span<char*> arguments, int status) {
  std::cerr << "hooplane: " << reason << '\n';
  if (std::ranges::find(arguments, from_desktop) != arguments.end())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hoop Lane", reason.c_str(), nullptr);
  return status;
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
  command_line.add_flag(std::string(hooplane::from_desktop))
      ->description("Started by the desktop entry: a reason to stop shows in a message box too");
  try {
    command_line.parse(argc, argv);
  } catch (const CLI::Success& asked) {
    return command_line.exit(asked);
  } catch (const CLI::ParseError& problem) {
    return hooplane::stop(problem.what() + std::string(" (see --help)"), {argv, std::size_t(argc)},
                          problem.get_exit_code());
  }
  options.device.online = !offline;
  hooplane::contents_check contents(hooplane::check_install());
  return hooplane::play(options, contents);
} catch (const std::exception& problem) {
  return hooplane::stop(problem.what(), {argv, std::size_t(argc)}, 1);
}
