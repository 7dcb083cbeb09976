/*
 * Calls SDL_OpenURL and logs SDL's message when it returns anything but 0.
 */
#include "engine/window/desktop.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace kestrune {

void openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logLine("{} cannot be opened: {}", url, SDL_GetError());
}

}  // namespace kestrune
