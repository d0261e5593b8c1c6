/*
 * Opens the window and its renderer, and turns key, mouse and finger input into touch events in
 * scene coordinates. Construction follows the order of the class's members, and that order
 * matters: the watch over the X server starts first, then the video subsystem, the window, the
 * renderer and the painter. poll() drains SDL's queue through translate(), with slots_ remembering
 * between calls who holds which finger number. A press takes a slot, a move looks it up and a
 * release frees it, so a move or release without a slot yields nothing.
 */
#include "platform/window.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hooplane {
namespace {

constexpr int opening_width = 1280;
constexpr int opening_height = 720;

/// Drivers that put nothing on any screen. SDL falls back to one when no display can be opened, and the game
/// would then play on unseen.
constexpr std::array<std::string_view, 3> unseen_drivers{"offscreen", "dummy", "evdev"};

/// Whether `driver` is among the comma-separated names that the person asked for. SDL matches them without
/// regard to case.
bool asked_for(std::string_view driver) {
  const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  std::string_view names = hint ? hint : "";
  while (!names.empty()) {
    // The last name has no comma after it, so its end is the end of the string. For "x11,dummy"
    // and the driver "dummy", the first round compares lengths 3 and 5 and drops four characters;
    // the second finds length 5 and matches.
    const std::size_t comma = std::min(names.find(','), names.size());
    if (comma == driver.size() && SDL_strncasecmp(names.data(), driver.data(), comma) == 0) return true;
    names.remove_prefix(std::min(comma + 1, names.size()));
  }
  return false;
}

// Needs the video subsystem started, since SDL has no current driver before that. An unseen driver
// passes if its name was asked for, as a run without a screen may want.
void refuse_unseen_driver() {
  const char* chosen = SDL_GetCurrentVideoDriver();
  const std::string_view driver = chosen ? chosen : "";
  if (std::ranges::find(unseen_drivers, driver) != unseen_drivers.end() && !asked_for(driver))
    throw std::runtime_error("found no display to open the window on");
}

/// Whether `display` (":0", "unix:0.1") names an X server on this machine.
bool local_x(std::string_view display) {
  const std::size_t colon = display.rfind(':');
  if (colon == display.npos || (colon != 0 && display.substr(0, colon) != "unix")) return false;
  // Takes the digits between the last colon and the dot of the screen number. "unix:0.1" has its
  // colon at 4 and its dot at 6, which leaves one character, "0"; without a dot the length is huge
  // and substr cuts it at the end.
  const std::string_view number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
  return !number.empty() && number.find_first_not_of("0123456789") == number.npos;
}

SDL_Window* open_window(bool fullscreen) {
  refuse_unseen_driver();
  // The window and its renderer take several times as long to start as the reading.
  sheet_store::start_reading_atlases();
  // SDL would otherwise also report a finger as a mouse and the mouse as a finger. translate()
  // treats the two as separate holders, so one touch would take two slots and press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return sdl::require(SDL_CreateWindow("Hoop Lane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       opening_width, opening_height, flags),
                      "open the window");
}

// Tries the graphics card with vertical sync, then without, then drawing in software. The first
// two failures pass silently; only the last one goes through require().
SDL_Renderer* open_renderer(SDL_Window* window) {
  if (SDL_Renderer* accelerated =
          SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
    return accelerated;
  if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
    return accelerated;
  return sdl::require(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), "start a renderer");
}

}  // namespace

game_window::display_watch::display_watch() {
  constexpr std::chrono::seconds patience{5};
  const char* display = std::getenv("DISPLAY");
  const char* drivers = std::getenv("SDL_VIDEODRIVER");
  // No watch is needed without an X display, with drivers named that leave out x11, or with an X
  // server on another machine.
  if (!display || (drivers && !asked_for("x11")) || !local_x(display)) return;
  // The name is copied into the thread, because getenv's pointer belongs to the environment and
  // may not outlast later changes to it.
  watcher_ = std::thread([this, patience, name = std::string(display)] {
    std::unique_lock lock(mutex_);
    // The predicate also covers an end() that comes before this thread begins to wait: over_ is
    // then already true and the wait returns at once.
    if (started_.wait_for(lock, patience, [this] { return over_; })) return;
    // The display's start is stuck inside the X library, which gives up on no server that takes the
    // connection: only leaving the process ends it.
    std::fputs(("hooplane: the X server at " + name + " does not answer\n").c_str(), stderr);
    // _Exit runs no destructors, which could not be run in order while the main thread is still
    // stuck in the display's start.
    std::_Exit(1);
  });
}

// May be called more than once: after the first join, or where no watch was started, the thread is
// not joinable and nothing happens. The destructor calls it too, because destroying a thread that
// is still joinable terminates the program.
void game_window::display_watch::end() {
  if (!watcher_.joinable()) return;
  {
    const std::scoped_lock lock(mutex_);
    // Set under the lock, so the change cannot fall between the watcher's look at over_ and its
    // going to sleep, where the notification would be missed.
    over_ = true;
  }
  started_.notify_one();
  watcher_.join();
}

game_window::game_window(bool fullscreen)
    : window_(sdl::loading_drivers([&] {
        // The X server has answered once the display has started; the graphics driver's own start, which may
        // wake a card, is no sign of a server that never answers.
        watch_.end();
        return open_window(fullscreen);
      })),
      device_(sdl::loading_drivers([&] { return open_renderer(window_.get()); })),
      painter_(device_.get()) {
  // A quarter of the opening size, 320 by 180.
  SDL_SetWindowMinimumSize(window_.get(), opening_width / 4, opening_height / 4);
}

int game_window::refresh_rate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

std::vector<touch_event> game_window::poll() {
  std::vector<touch_event> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) closed_ = true;
    // The up events of fingers still held may never reach a window that has lost the focus, so
    // they are released here. A late one finds no slot and is dropped, so no finger is released
    // twice.
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED))
      lift_all(events);
    if (const auto translated = translate(event)) events.push_back(*translated);
  }
  return events;
}

std::optional<touch_event> game_window::translate(const SDL_Event& event) {
  using kind = touch_event::kind;
  switch (event.type) {
    case SDL_KEYDOWN:
      // Key repeats are left out, so a key held down goes back once.
      if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
        return touch_event{kind::back};
      return {};
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.button != SDL_BUTTON_LEFT) return {};
      const int slot = take_slot(source::mouse, 0);
      if (slot < 0) return {};
      return touch_event{kind::press, slot,
                         from_window_points({double(event.button.x), double(event.button.y)})};
    }
    case SDL_MOUSEMOTION: {
      // No slot means that the button is up: the pointer is only passing over the window.
      const int slot = slot_of(source::mouse, 0);
      if (slot < 0) return {};
      return touch_event{kind::move, slot,
                         from_window_points({double(event.motion.x), double(event.motion.y)})};
    }
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return {};
      const int slot = slot_of(source::mouse, 0);
      if (slot < 0) return {};
      slots_[static_cast<std::size_t>(slot)] = {};
      return touch_event{kind::release, slot};
    }
    case SDL_FINGERDOWN: {
      const int slot = take_slot(source::touch, event.tfinger.fingerId);
      if (slot < 0) return {};
      return touch_event{kind::press, slot, from_touch(event.tfinger.x, event.tfinger.y)};
    }
    case SDL_FINGERMOTION: {
      const int slot = slot_of(source::touch, event.tfinger.fingerId);
      if (slot < 0) return {};
      return touch_event{kind::move, slot, from_touch(event.tfinger.x, event.tfinger.y)};
    }
    case SDL_FINGERUP: {
      const int slot = slot_of(source::touch, event.tfinger.fingerId);
      if (slot < 0) return {};
      slots_[static_cast<std::size_t>(slot)] = {};
      return touch_event{kind::release, slot};
    }
    default: return {};
  }
}

// Gives the lowest free slot, or -1 if this holder already has one or all are taken. With slots 0
// and 1 held, lifting the first finger frees 0, and the next press takes 0 while the other finger
// keeps 1.
int game_window::take_slot(source from, SDL_FingerID id) {
  if (slot_of(from, id) >= 0) return -1;
  for (int slot = 0; slot < fingers; ++slot) {
    holder& each = slots_[static_cast<std::size_t>(slot)];
    if (each.from == source::none) {
      each = {from, id};
      return slot;
    }
  }
  return -1;
}

int game_window::slot_of(source from, SDL_FingerID id) const {
  for (int slot = 0; slot < fingers; ++slot) {
    const holder& each = slots_[static_cast<std::size_t>(slot)];
    if (each.from == from && each.id == id) return slot;
  }
  return -1;
}

vec2 game_window::from_window_points(vec2 points) const {
  int width = 0, height = 0, pixels_wide = 0, pixels_high = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  SDL_GetRendererOutputSize(device_.get(), &pixels_wide, &pixels_high);
  // Mouse events come in window points, while the painter works in pixels. In a window 1280 points
  // and 2560 pixels wide, x 640 becomes 1280. The floor of 1 keeps a window of no size from
  // dividing by zero.
  const vec2 pixels{points.x * pixels_wide / std::max(width, 1),
                    points.y * pixels_high / std::max(height, 1)};
  return painter_.screen().to_scene(pixels);
}

// SDL gives finger places as shares of the window from 0 to 1, so the pixel size alone is enough:
// 0.5 of 2560 pixels is 1280.
vec2 game_window::from_touch(float x, float y) const {
  int pixels_wide = 0, pixels_high = 0;
  SDL_GetRendererOutputSize(device_.get(), &pixels_wide, &pixels_high);
  return painter_.screen().to_scene({double(x) * pixels_wide, double(y) * pixels_high});
}

void game_window::lift_all(std::vector<touch_event>& into) {
  for (int slot = 0; slot < fingers; ++slot) {
    if (slots_[static_cast<std::size_t>(slot)].from == source::none) continue;
    slots_[static_cast<std::size_t>(slot)] = {};
    into.push_back({touch_event::kind::release, slot});
  }
}

}  // namespace hooplane
