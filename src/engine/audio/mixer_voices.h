#pragma once

#include <SDL_mixer.h>

#include <array>
#include <memory>

#include "engine/audio/audio_engine.h"

namespace kestrune {

using Clip = std::shared_ptr<Mix_Chunk>;
using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

/// Shares out the open mixer's channels and its one stream. It must outlive the voices that it makes.
class MixerVoices {
public:
    MixerVoices();

    /// Null when every channel is taken.
    std::unique_ptr<AudioEngine::Voice> play(Clip clip, bool loop, float volume);
    /// Ends the voice that had the stream before.
    std::unique_ptr<AudioEngine::Voice> play(Stream stream, bool loop, float volume);

private:
    class ClipVoice;
    class StreamVoice;

    static constexpr int kChannels = 48;

    /// A channel stays taken until its voice is gone, so that no voice ever steers another's sound.
    std::array<bool, kChannels> channelTaken_{};
    const StreamVoice* streaming_ = nullptr;
};

}  // namespace kestrune
