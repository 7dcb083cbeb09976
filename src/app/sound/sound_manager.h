#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/sound/singleton_base.h"
#include "app/sound/sound_group.h"

namespace kestrune {

/// The game's one way to sound: music ("Bgm") and effects, each with the player's switch. Most code needs only the
/// short forms of sounds.h.
class CSoundManager : public CSingletonBase<CSoundManager> {
public:
    using FinishCallback = AudioEngine::FinishCallback;

    static constexpr int INVALID_AUDIO_ID = AudioEngine::kInvalidId;
    static constexpr float TIME_UNKNOWN = AudioEngine::kTimeUnknown;

    /// Stops what plays and starts afresh on `engine`. Take the engine away (null) before it is destroyed.
    void attach(AudioEngine* engine);
    /// Both switches on and both volumes full.
    bool init();

    /// A tune that is already there, even paused, is left as it is and its id returned.
    int playBgm(const std::string& path, bool loop, bool stopOthers, float volumeScale = 1,
                FinishCallback onFinish = {});
    void stopBgm(int id) { music_.stop({id}); }
    void stopBgm(const std::string& path) { music_.stop(music_.named(path)); }
    void stopAllBgms(const std::string& except = "");
    void pauseBgm(int id) { music_.pause({id}); }
    void pauseBgm(const std::string& path) { music_.pause(music_.named(path)); }
    void pauseAllBgm() { music_.pause(music_.all()); }
    void resumeBgm(int id) { music_.resume({id}); }
    void resumeBgm(const std::string& path) { music_.resume(music_.named(path)); }
    void resumeAllBgm() { music_.resume(music_.all()); }
    bool isBgmPlaying(int id) const { return music_.isAnyPlaying({id}); }
    bool isBgmPlaying(const std::string& path) const { return music_.isAnyPlaying(music_.named(path)); }
    bool isAnyBgmPlaying() const { return music_.isAnyPlaying(music_.all()); }
    void setBgmOn(bool on) { music_.setOn(on); }
    void setBgmVolume(float volume) { music_.setVolume(volume); }

    /// The same effect may sound several times at once.
    int playEffect(const std::string& path, bool loop = false, float volumeScale = 1, FinishCallback onFinish = {});
    void stopEffect(int id) { effects_.stop({id}); }
    void stopEffect(const std::string& path) { effects_.stop(effects_.named(path)); }
    void stopAllEffects() { effects_.stop(effects_.all()); }
    void pauseEffect(int id) { effects_.pause({id}); }
    void pauseEffect(const std::string& path) { effects_.pause(effects_.named(path)); }
    void pauseAllEffects() { effects_.pause(effects_.all()); }
    void resumeEffect(int id) { effects_.resume({id}); }
    void resumeEffect(const std::string& path) { effects_.resume(effects_.named(path)); }
    void resumeAllEffects() { effects_.resume(effects_.all()); }
    void setEffectOn(bool on) { effects_.setOn(on); }
    void setEffectVolume(float volume) { effects_.setVolume(volume); }

    void preloadAudioFile(const std::string& path);
    void preloadAudioFiles(const std::vector<std::string>& paths);
    /// Uncaching stops the sound first.
    void uncacheAudioFile(const std::string& path);
    void uncacheAllAudioFiles();

private:
    AudioEngine* engine_ = nullptr;
    SoundGroup music_;
    SoundGroup effects_;
    std::set<std::string> _preloadedFiles;
};

}  // namespace kestrune
