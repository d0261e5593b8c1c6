#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace hooplane::sdl {

template <auto Release>
struct releaser {
  void operator()(auto* resource) const { Release(resource); }
};
template <class Resource, auto Release>
using handle = std::unique_ptr<Resource, releaser<Release>>;

using window = handle<SDL_Window, SDL_DestroyWindow>;
using renderer = handle<SDL_Renderer, SDL_DestroyRenderer>;
using texture = handle<SDL_Texture, SDL_DestroyTexture>;
using surface = handle<SDL_Surface, SDL_FreeSurface>;

/// Throws std::runtime_error with "cannot <task>" and SDL's reason.
[[noreturn]] void fail(std::string_view task);

template <class Resource>
Resource* require(Resource* resource, std::string_view task) {
  if (!resource) fail(task);
  return resource;
}

/// Keeps one of SDL's subsystems running.
class subsystem {
public:
  subsystem(Uint32 flag, std::string_view task);
  subsystem(const subsystem&) = delete;
  subsystem& operator=(const subsystem&) = delete;
  ~subsystem();

private:
  Uint32 flag_;
};

/// Graphics drivers never free what they allocate as they load. The leak checker overlooks that in `start`.
auto loading_drivers(auto start) {
#ifdef __SANITIZE_ADDRESS__
  const __lsan::ScopedDisabler overlooked;
#endif
  return start();
}

/// Smoothly filtered, with texels of the form 0xAARRGGBB.
texture make_texture(SDL_Renderer* device, SDL_TextureAccess access, int width, int height);

}  // namespace hooplane::sdl
