#include "engine/window/desktop.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/draw/sdl_pointer.h"

namespace kestrune {

void openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logLine("{} cannot be opened: {}", url, SDL_GetError());
}

std::string systemLanguage() {
    const SdlPointer<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    return locales && locales->language ? locales->language : "en";
}

}  // namespace kestrune
