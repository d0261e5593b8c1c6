/*
 * Hands store addresses to SDL to open, and maps the first of the user's preferred locales to a
 * language, with English where there is none.
 */
#include "platform/system_services.h"

#include <SDL.h>

#include <iostream>
#include <string>

#include "generated/service_settings.h"

namespace hooplane {

void browser_store::open(store_page page) {
  const char* address = service_settings::store_urls[static_cast<std::size_t>(page)];
  if (SDL_OpenURL(address) != 0)
    std::cerr << "hooplane: cannot open " << address << ": " << SDL_GetError() << '\n';
}

language preferred_language() {
  SDL_Locale* const locales = SDL_GetPreferredLocales();
  if (!locales) return language::english;
  const language found = locales[0].language ? language_of(locales[0].language) : language::english;
  // Freed only now, because the language string above lies in this allocation.
  SDL_free(locales);
  return found;
}

}  // namespace hooplane
