/*
 * Routes music and effects to two groups on one shared engine and remembers which files were
 * preloaded. Changing the engine first empties all of that, so no play or preload is carried over.
 */
#include "app/sound/sound_manager.h"

namespace kestrune {

void CSoundManager::attach(AudioEngine* engine) {
    // Has to run while the groups still point at the old engine, since their plays are stopped
    // there. With no old engine it returns at once.
    uncacheAllAudioFiles();
    engine_ = engine;
    music_.setEngine(engine);
    effects_.setEngine(engine);
    init();
}

bool CSoundManager::init() {
    for (SoundGroup* group : {&music_, &effects_}) {
        group->setOn(true);
        group->setVolume(1);
    }
    return true;
}

int CSoundManager::playBgm(const std::string& path, bool loop, bool stopOthers, float volumeScale,
                           FinishCallback onFinish) {
    if (!music_.isOn()) return INVALID_AUDIO_ID;
    // Spares the wanted tune, so that the next line finds it and returns its id; its loop, volume
    // and callback then stay as they were.
    if (stopOthers) stopAllBgms(path);
    if (const auto ids = music_.named(path); !ids.empty()) return ids.front();
    return music_.play(path, loop, volumeScale, std::move(onFinish));
}

void CSoundManager::stopAllBgms(const std::string& except) {
    music_.stop(except.empty() ? music_.all() : music_.notNamed(except));
}

int CSoundManager::playEffect(const std::string& path, bool loop, float volumeScale, FinishCallback onFinish) {
    return effects_.play(path, loop, volumeScale, std::move(onFinish));
}

void CSoundManager::preloadAudioFile(const std::string& path) {
    // A path is preloaded once until it is uncached. Without an engine it is not remembered, so a
    // later call can still load it.
    if (engine_ && _preloadedFiles.insert(path).second) engine_->preload(path);
}

void CSoundManager::preloadAudioFiles(const std::vector<std::string>& paths) {
    for (const auto& path : paths) preloadAudioFile(path);
}

void CSoundManager::uncacheAudioFile(const std::string& path) {
    if (!engine_ || path.empty()) return;
    stopBgm(path);
    stopEffect(path);
    engine_->uncache(path);
    _preloadedFiles.erase(path);
}

void CSoundManager::uncacheAllAudioFiles() {
    if (!engine_) return;
    stopAllBgms();
    stopAllEffects();
    engine_->uncacheAll();
    _preloadedFiles.clear();
}

}  // namespace kestrune
