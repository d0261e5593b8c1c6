/*
 * Turns SDL's failures into exceptions, and starts and stops its subsystems with the objects that
 * stand for them.
 */
#include "platform/sdl.h"

#include <stdexcept>

namespace hooplane::sdl {

void fail(std::string_view task) {
  throw std::runtime_error("cannot " + std::string(task) + ": " + SDL_GetError());
}

subsystem::subsystem(Uint32 flag, std::string_view task) : flag_(flag) {
  if (SDL_InitSubSystem(flag) != 0) fail(task);
}

subsystem::~subsystem() {
  SDL_QuitSubSystem(flag_);
  // Zero asks for every running subsystem, so SDL as a whole quits only after the last one stops.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

texture make_texture(SDL_Renderer* device, SDL_TextureAccess access, int width, int height) {
  texture made(
      require(SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, access, width, height), "make a texture"));
  SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
  return made;
}

}  // namespace hooplane::sdl
