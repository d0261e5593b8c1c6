#pragma once

#include <SDL.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/geometry.h"
#include "platform/renderer.h"
#include "platform/sdl.h"
#include "platform/touch_event.h"

namespace hooplane {

/// The game's window: resizable, high-DPI, letterboxed to the scene by the same transform for drawing and for
/// touches. Fingers take the lowest free slot, the left mouse button is one of them, Escape is the back key.
class game_window {
public:
  static constexpr int fingers = 20;

  explicit game_window(bool fullscreen);

  /// Takes the events that have arrived.
  std::vector<touch_event> poll();

  bool closed() const { return closed_; }

  /// Minimised or hidden: the game's steps stop.
  bool minimised() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  }

  renderer& painter() { return painter_; }

  /// Shows the picture at the display's next refresh where the driver can wait for one, else at once.
  void present() { SDL_RenderPresent(device_.get()); }

  /// The refresh rate that the display reports, in Hz, or 0 for none.
  int refresh_rate() const;

private:
  enum class source { none, mouse, touch };

  struct holder {
    source from = source::none;
    SDL_FingerID id = 0;
  };

  std::optional<touch_event> translate(const SDL_Event& event);
  int take_slot(source from, SDL_FingerID id);
  int slot_of(source from, SDL_FingerID id) const;
  vec2 from_window_points(vec2 points) const;
  vec2 from_touch(float x, float y) const;
  void lift_all(std::vector<touch_event>& into);

  /// From before the display starts until it has: the game stops with one line if that takes more than a few
  /// seconds, as it would for ever on an X server that takes the connection and never answers.
  class display_watch {
  public:
    display_watch();
    display_watch(const display_watch&) = delete;
    display_watch& operator=(const display_watch&) = delete;
    ~display_watch() { end(); }

    void end();

  private:
    std::mutex mutex_;
    std::condition_variable started_;
    bool over_ = false;
    std::thread watcher_;
  };

  display_watch watch_;
  sdl::subsystem video_{SDL_INIT_VIDEO | SDL_INIT_EVENTS, "start the display"};
  sdl::window window_;
  sdl::renderer device_;
  renderer painter_;
  std::array<holder, fingers> slots_{};
  bool closed_ = false;
};

}  // namespace hooplane
