/*
 * Stands in for a sound device by counting time down instead of playing. `start` gives a voice
 * only for a sound whose file exists and is not empty, and the answer is remembered by name until
 * it is uncached.
 */
#include <limits>
#include <unordered_map>

#include "engine/audio/audio_engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace kestrune {
namespace {

constexpr float kPlaySeconds = 1;

class SilentVoice final : public AudioEngine::Voice {
public:
    // Subtracting frame times from infinity leaves infinity, so a loop never runs out.
    explicit SilentVoice(bool loop) : secondsLeft_(loop ? std::numeric_limits<float>::infinity() : kPlaySeconds) {}

    // With steps of 0.25 a play of 1 second ends on the fourth call, when exactly 0 is left.
    bool advance(float dt) override { return (secondsLeft_ -= dt) > 0; }

private:
    float secondsLeft_;
};

class SilentAudio final : public AudioEngine {
public:
    explicit SilentAudio(const AssetFiles& files) : files_(files) {}

    void preload(const std::string& name) override { exists(name); }
    void uncache(const std::string& name) override { known_.erase(name); }
    void uncacheAll() override { known_.clear(); }

private:
    std::unique_ptr<Voice> start(const std::string& name, bool loop, float) override {
        return exists(name) ? std::make_unique<SilentVoice>(loop) : nullptr;
    }

    bool exists(const std::string& name) {
        const auto [entry, isNew] = known_.try_emplace(name);
        if (isNew) {
            const auto file = files_.find(name);
            std::error_code error;
            // `is_empty` also returns false when it fails, so the error has to be checked after
            // it.
            entry->second = file && !is_empty(*file, error) && !error;
            if (!entry->second) reportMissing("sound", name);
        }
        return entry->second;
    }

    const AssetFiles& files_;
    std::unordered_map<std::string, bool> known_;
};

}  // namespace

std::unique_ptr<AudioEngine> makeSilentAudio(const AssetFiles& files) {
    return std::make_unique<SilentAudio>(files);
}

}  // namespace kestrune
