#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>

#include "platform/sdl.h"

namespace hooplane {

/// A letter in white, with the place of its pen on the baseline.
struct letter_image {
  sdl::surface pixels;  ///< None for a letter without ink.
  SDL_Point pen{};
};

/// The font files, opened on first use. A letter that one lacks comes from another.
class typefaces {
public:
  typefaces();
  typefaces(const typefaces&) = delete;
  typefaces& operator=(const typefaces&) = delete;
  ~typefaces();

  /// In ems.
  double advance(std::string_view file, char32_t code) { return find(file, code).advance; }

  /// With a `stroke` above 0, gives the letter's outline of that thickness instead of the letter.
  letter_image render(std::string_view file, char32_t code, int em, int stroke);

private:
  struct letter {
    TTF_Font* source;
    double advance;
  };
  struct face {
    sdl::handle<TTF_Font, TTF_CloseFont> font;
    std::map<char32_t, letter> letters;
  };

  face& open(std::string_view file);
  const letter& find(std::string_view file, char32_t code);
  TTF_Font* source_of(TTF_Font* preferred, char32_t code);

  std::map<std::string, face, std::less<>> faces_;
};

}  // namespace hooplane
