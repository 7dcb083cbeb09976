#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"

namespace kestrune {

/// The music or the effects: a switch, a base volume and the plays that were started and have not ended.
class SoundGroup {
public:
    using Ids = std::vector<int>;

    /// Without an engine nothing plays. The group must be empty when its engine changes.
    void setEngine(AudioEngine* engine) { engine_ = engine; }

    bool isOn() const { return on_; }
    /// Switching off stops everything; switching on starts nothing.
    void setOn(bool on);
    /// Every play gets exactly this volume, whatever scale it began with.
    void setVolume(float volume);

    int play(const std::string& path, bool loop, float volumeScale, AudioEngine::FinishCallback onFinish);

    Ids all() const;
    Ids named(const std::string& path) const;
    Ids notNamed(const std::string& path) const;

    void stop(const Ids& ids);
    void pause(const Ids& ids);
    void resume(const Ids& ids);
    bool isAnyPlaying(const Ids& ids) const;

    /// Forgets a play. Its callback runs only when it ended by itself, which a name that is not empty tells.
    void playFinished(int id, const std::string& name);

private:
    struct Play {
        std::uint32_t hash;
        AudioEngine::FinishCallback onFinish;
    };

    template <class Test>
    Ids idsWhere(Test test) const;

    AudioEngine* engine_ = nullptr;
    bool on_ = true;
    float volume_ = 1;
    mutable std::mutex mutex_;  ///< Guards the table, and is never held while the engine or a callback runs.
    std::map<int, Play> plays_;
};

}  // namespace kestrune
