#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kestrune {

class AssetFiles;

/// Plays sounds by their bare file names and knows each play by an id, which is never used twice. An id that it does
/// not hold is ignored. It belongs to the main thread.
class AudioEngine {
public:
    using FinishCallback = std::function<void(int id, const std::string& name)>;

    static constexpr int kInvalidId = -1;
    static constexpr float kTimeUnknown = -1;

    /// One play, as the output makes it heard. Destroying it stops the sound.
    class Voice {
    public:
        virtual ~Voice() = default;

        virtual void setPaused(bool /*paused*/) {}
        virtual void setVolume(float /*volume*/) {}
        /// Asked once a frame while it is not paused; false when it has ended.
        virtual bool advance(float dt) = 0;
    };

    virtual ~AudioEngine() = default;

    /// The id of the new play, or `kInvalidId`. Volumes run from 0 to 1.
    int play(const std::string& name, bool loop, float volume);
    void stop(int id);
    void stopAll();
    void pause(int id);
    void resume(int id);
    void setVolume(int id, float volume);
    /// False for a play that is paused or over.
    bool isPlaying(int id) const;
    /// Called from `update` when the play ends by itself; never for one that is stopped.
    void setFinishCallback(int id, FinishCallback callback);

    virtual void preload(const std::string& name) = 0;
    /// Dropping a sound from the cache harms no play of it.
    virtual void uncache(const std::string& name) = 0;
    virtual void uncacheAll() = 0;

    /// The main loop calls this once a frame.
    virtual void update(float dt);

protected:
    /// Null when the sound cannot be played.
    virtual std::unique_ptr<Voice> start(const std::string& name, bool loop, float volume) = 0;

private:
    struct Play {
        std::string name;
        std::unique_ptr<Voice> voice;
        FinishCallback onFinish;
        bool paused = false;
    };

    void setPaused(int id, bool paused);

    std::map<int, Play> plays_;
    int nextId_ = 0;
};

// Both keep the reference to `files`, and report the sounds that are absent or empty.

/// The machine's sound device, or silence when it has none.
std::unique_ptr<AudioEngine> openAudioDevice(const AssetFiles& files);
/// Needs no device and repeats exactly: a play that does not loop ends after a fixed time.
std::unique_ptr<AudioEngine> makeSilentAudio(const AssetFiles& files);

}  // namespace kestrune
