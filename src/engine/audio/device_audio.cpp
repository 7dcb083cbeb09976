#include <SDL.h>

#include <fstream>
#include <unordered_map>
#include <utility>

#include "engine/audio/audio_engine.h"
#include "engine/audio/mixer_voices.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace kestrune {
namespace {

/// The rate at which sounds are baked: nothing is resampled, so a loop has no seam.
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;

/// A file's first bytes tell its format, whatever its name: tunes are Ogg Vorbis and effects are WAV.
constexpr std::string_view kTuneMark = "OggS";
constexpr std::string_view kEffectMark = "RIFF";

std::string markOf(const std::filesystem::path& file) {
    std::string mark(kTuneMark.size(), '\0');
    std::ifstream(file, std::ios::binary).read(mark.data(), std::ssize(mark));
    return mark;
}

Clip loadClip(const std::filesystem::path& file) {
    Clip clip(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    return clip && clip->alen > 0 ? clip : nullptr;
}

Stream openStream(const std::filesystem::path& file) {
    return {Mix_LoadMUSType_RW(SDL_RWFromFile(file.c_str(), "rb"), MUS_OGG, SDL_TRUE), Mix_FreeMusic};
}

/// A play that is heard through another, and so is over at once.
class MergedVoice final : public AudioEngine::Voice {
public:
    bool advance(float) override { return false; }
};

class DeviceAudio final : public AudioEngine {
public:
    explicit DeviceAudio(const AssetFiles& files) : files_(files) {}
    ~DeviceAudio() override {
        stopAll();
        sounds_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preload(const std::string& name) override { load(name); }
    void uncache(const std::string& name) override { sounds_.erase(name); }
    void uncacheAll() override { sounds_.clear(); }

    void update(float dt) override {
        ++frame_;
        AudioEngine::update(dt);
    }

private:
    /// An effect in memory, a tune to stream from its file, or neither when the sound is missing.
    struct Sound {
        Clip clip;
        std::filesystem::path tune;
        long startedInFrame = -1;
    };

    std::unique_ptr<Voice> start(const std::string& name, bool loop, float volume) override {
        Sound& sound = load(name);
        if (sound.clip) return startEffect(sound, loop, volume);
        if (sound.tune.empty()) return nullptr;
        if (auto stream = openStream(sound.tune)) return voices_.play(std::move(stream), loop, volume);
        reportMissing("sound", name);
        return nullptr;
    }

    std::unique_ptr<Voice> startEffect(Sound& sound, bool loop, float volume) {
        // Copies that start together add up wave for wave: ten monsters felled by one blow would be one loud crack.
        if (!loop && std::exchange(sound.startedInFrame, frame_) == frame_) return std::make_unique<MergedVoice>();
        return voices_.play(sound.clip, loop, volume);
    }

    Sound& load(const std::string& name) {
        const auto [entry, isNew] = sounds_.try_emplace(name);
        Sound& sound = entry->second;
        if (!isNew) return sound;

        if (const auto file = files_.find(name)) {
            const std::string mark = markOf(*file);
            if (mark == kTuneMark) sound.tune = *file;
            if (mark == kEffectMark) sound.clip = loadClip(*file);
        }
        if (!sound.clip && sound.tune.empty()) reportMissing("sound", name);
        return sound;
    }

    const AssetFiles& files_;
    MixerVoices voices_;
    std::unordered_map<std::string, Sound> sounds_;
    long frame_ = 0;
};

}  // namespace

std::unique_ptr<AudioEngine> openAudioDevice(const AssetFiles& files) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
        Mix_Init(MIX_INIT_OGG);
        return std::make_unique<DeviceAudio>(files);
    }
    logLine("No sound device, so the game runs silent: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return makeSilentAudio(files);
}

}  // namespace kestrune
