/*
 * Forwards to the one sound manager, copying each name into a std::string first, so a view without
 * a terminating null works too.
 */
#include "app/sound/sounds.h"

#include "app/sound/sound_manager.h"

namespace kestrune {

void playEffect(std::string_view name) {
    CSoundManager::getInstance()->playEffect(std::string(name));
}

void playMusic(std::string_view name) {
    CSoundManager::getInstance()->playBgm(std::string(name), /*loop=*/true, /*stopOthers=*/true);
}

// Differs from playMusic in the loop flag alone: the tune ends by itself, and nothing here
// restarts the music it stopped.
void playJingle(std::string_view name) {
    CSoundManager::getInstance()->playBgm(std::string(name), /*loop=*/false, /*stopOthers=*/true);
}

void stopMusic(std::string_view name) {
    CSoundManager::getInstance()->stopBgm(std::string(name));
}

void pauseMusic(std::string_view name) {
    CSoundManager::getInstance()->pauseBgm(std::string(name));
}

void resumeMusic(std::string_view name) {
    CSoundManager::getInstance()->resumeBgm(std::string(name));
}

}  // namespace kestrune
