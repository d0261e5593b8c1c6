/*
 * Builds the SDL events that tests push into the queue, and opens the window that polls them
 * without a display.
 */
#pragma once

#include <SDL.h>

#include "platform/window.h"

namespace hooplane::sdl_events {

/// A window of the offscreen driver, 1280 x 720 like the scene, so that window points are scene points.
inline game_window open_offscreen_window() {
  // Both hints must precede the window, as SDL reads them while starting up; the override priority
  // beats a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return sdl::loading_drivers([] { return game_window(false); });
}

// Finger positions are fractions of the window, mouse positions are pixels; both defaults land on
// the centre, 640, 360.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x = 0.5F, float y = 0.5F) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

inline SDL_Event mouse(Uint32 type, Uint8 button, int x = 640, int y = 360) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

inline SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.repeat = repeat;
  event.key.keysym.sym = code;
  return event;
}

inline SDL_Event window_change(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(what);
  return event;
}

}  // namespace hooplane::sdl_events
