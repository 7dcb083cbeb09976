/*
 * Keeps the table of running plays by id and leaves the sound itself to the `Voice` that `start`
 * returns. A table entry owns its voice, so erasing the entry is what silences the play. `update`
 * polls the voices that are not paused and retires those that report their end; no other path runs
 * a finish callback.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <vector>

namespace kestrune {
namespace {

// NaN fails the comparison and so gives 0, as a negative volume does; 1.5 gives 1.
float inVolumeRange(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

int AudioEngine::play(const std::string& name, bool loop, float volume) {
    auto voice = start(name, loop, inVolumeRange(volume));
    if (!voice) return kInvalidId;
    plays_.emplace(nextId_, Play{name, std::move(voice)});
    return nextId_++;
}

void AudioEngine::stop(int id) {
    plays_.erase(id);
}

void AudioEngine::stopAll() {
    plays_.clear();
}

void AudioEngine::pause(int id) {
    setPaused(id, true);
}

void AudioEngine::resume(int id) {
    setPaused(id, false);
}

void AudioEngine::setPaused(int id, bool paused) {
    if (const auto play = plays_.find(id); play != plays_.end()) {
        // `update` skips a play with this flag, so a paused one cannot end.
        play->second.paused = paused;
        play->second.voice->setPaused(paused);
    }
}

void AudioEngine::setVolume(int id, float volume) {
    if (const auto play = plays_.find(id); play != plays_.end()) play->second.voice->setVolume(inVolumeRange(volume));
}

bool AudioEngine::isPlaying(int id) const {
    const auto play = plays_.find(id);
    return play != plays_.end() && !play->second.paused;
}

void AudioEngine::setFinishCallback(int id, FinishCallback callback) {
    if (const auto play = plays_.find(id); play != plays_.end()) play->second.onFinish = std::move(callback);
}

void AudioEngine::update(float dt) {
    std::vector<int> ended;
    for (auto& [id, play] : plays_) {
        if (!play.paused && !play.voice->advance(dt)) ended.push_back(id);
    }
    // A callback may start and stop plays, so each is taken out of the table before its callback runs.
    for (const int id : ended) {
        auto entry = plays_.extract(id);
        // An earlier callback in this round has already stopped this play.
        if (!entry) continue;
        Play& play = entry.mapped();
        // The voice goes first, so that a sound started by the callback can have its channel.
        play.voice.reset();
        if (play.onFinish) play.onFinish(id, play.name);
    }
}

}  // namespace kestrune
