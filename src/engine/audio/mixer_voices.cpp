/*
 * Turns clips and streams into voices on the mixer. A clip voice holds one channel from
 * construction to destruction, while all stream voices compete for the single music stream, whose
 * present holder is `streaming_`. Each `play` builds the voice, sets its volume and only then
 * begins it, so a failed start gives back what it took as the voice is destroyed.
 */
#include "engine/audio/mixer_voices.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr int kForever = -1;

int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

class MixerVoices::ClipVoice final : public AudioEngine::Voice {
public:
    ClipVoice(MixerVoices& owner, int channel, Clip clip) : owner_(owner), channel_(channel), clip_(std::move(clip)) {
        owner_.channelTaken_[channel_] = true;
    }
    ~ClipVoice() override {
        // Halts before the channel is marked free, or the next clip could be given one that still
        // sounds.
        Mix_HaltChannel(channel_);
        owner_.channelTaken_[channel_] = false;
    }

    // The mixer counts repeats, so 0 plays the clip once.
    bool begin(bool loop) { return Mix_PlayChannel(channel_, clip_.get(), loop ? kForever : 0) == channel_; }
    void setPaused(bool paused) override { paused ? Mix_Pause(channel_) : Mix_Resume(channel_); }
    void setVolume(float volume) override { Mix_Volume(channel_, mixerVolume(volume)); }
    bool advance(float) override { return Mix_Playing(channel_) != 0; }

private:
    MixerVoices& owner_;
    int channel_;
    Clip clip_;
};

class MixerVoices::StreamVoice final : public AudioEngine::Voice {
public:
    StreamVoice(MixerVoices& owner, Stream stream) : owner_(owner), stream_(std::move(stream)) {
        Mix_HaltMusic();
        // From here the previous holder's `hasStream` is false: its controls do nothing and its
        // next `advance` reports the end.
        owner_.streaming_ = this;
    }
    ~StreamVoice() override {
        // A voice that lost the stream may be destroyed later and must not clear its successor's
        // claim.
        if (hasStream()) owner_.streaming_ = nullptr;
    }

    bool begin(bool loop) { return Mix_PlayMusic(stream_.get(), loop ? kForever : 0) == 0; }
    void setPaused(bool paused) override {
        if (hasStream()) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }
    void setVolume(float volume) override {
        if (hasStream()) Mix_VolumeMusic(mixerVolume(volume));
    }
    bool advance(float) override { return hasStream() && Mix_PlayingMusic() != 0; }

private:
    bool hasStream() const { return owner_.streaming_ == this; }

    MixerVoices& owner_;
    Stream stream_;  ///< Freeing it halts it.
};

MixerVoices::MixerVoices() {
    Mix_AllocateChannels(kChannels);
}

std::unique_ptr<AudioEngine::Voice> MixerVoices::play(Clip clip, bool loop, float volume) {
    // With no free channel `find` returns the end, which makes the index 48, equal to `kChannels`.
    const auto channel = static_cast<int>(std::ranges::find(channelTaken_, false) - channelTaken_.begin());
    if (channel == kChannels) return nullptr;
    auto voice = std::make_unique<ClipVoice>(*this, channel, std::move(clip));
    voice->setVolume(volume);
    return voice->begin(loop) ? std::move(voice) : nullptr;
}

std::unique_ptr<AudioEngine::Voice> MixerVoices::play(Stream stream, bool loop, float volume) {
    auto voice = std::make_unique<StreamVoice>(*this, std::move(stream));
    voice->setVolume(volume);
    return voice->begin(loop) ? std::move(voice) : nullptr;
}

}  // namespace kestrune
