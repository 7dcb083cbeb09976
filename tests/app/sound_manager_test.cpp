/*
 * Drives the one CSoundManager with a fake engine, whose voices add themselves to a map of volumes
 * when they start and leave it when destroyed. The tests can thus see which plays exist and how
 * loud they are, paused ones included. Time passes only through audio.update(), which ends
 * unpaused plays that do not loop. The fixture attaches the fake before a test and detaches it
 * afterwards, since the manager outlives it.
 */
#include "app/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "app/sound/audio_path_hash.h"
#include "app/sound/sounds.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

static_assert(audioPathHash("") == 0);
// The letter a counts as A, which is 65. The second byte must enter as 0xe9; sign-extended, it
// would be 0xffffffe9 and flip the upper bits as well.
static_assert(audioPathHash("a\xe9") == ((65 * 16777619u) ^ 0xe9));

/// Knows what is sounding and how loudly. Whatever does not loop ends at the next update.
class FakeAudio final : public AudioEngine {
public:
    // Voices erase themselves from volumes, so they must go while that map still exists; the base
    // class destructor would run too late.
    ~FakeAudio() override { stopAll(); }

    void preload(const std::string& name) override { preloads.push_back(name); }
    void uncache(const std::string&) override {}
    void uncacheAll() override {}

    // A multimap, because one effect may sound twice at once. Its order by name is the order that
    // ElementsAre expects.
    std::multimap<std::string, float> volumes;
    std::vector<std::string> preloads;

private:
    struct FakeVoice final : Voice {
        FakeVoice(FakeAudio& audio, const std::string& name, bool loop, float volume)
            : audio(audio), entry(audio.volumes.emplace(name, volume)), loop(loop) {}
        // Erasing by iterator removes this voice's own entry and leaves others of the same name.
        ~FakeVoice() override { audio.volumes.erase(entry); }

        void setVolume(float volume) override { entry->second = volume; }
        bool advance(float) override { return loop; }

        FakeAudio& audio;
        std::multimap<std::string, float>::iterator entry;
        bool loop;
    };

    std::unique_ptr<Voice> start(const std::string& name, bool loop, float volume) override {
        return name == "absent" ? nullptr : std::make_unique<FakeVoice>(*this, name, loop, volume);
    }
};

class SoundManager : public testing::Test {
protected:
    SoundManager() { sound.attach(&audio); }
    ~SoundManager() override { sound.attach(nullptr); }

    static constexpr int kRefused = CSoundManager::INVALID_AUDIO_ID;
    FakeAudio audio;
    CSoundManager& sound = *CSoundManager::getInstance();
};

TEST_F(SoundManager, ATuneThatIsThereIsNeitherRestartedNorResumed) {
    const int id = sound.playBgm("wood", true, false);
    sound.playBgm("boss", true, false);
    sound.pauseBgm("Wood");

    // The name matches whatever its case. The call drops boss but returns the old id, ignores the
    // 0.5 and leaves wood paused.
    EXPECT_EQ(sound.playBgm("WOOD", true, true, 0.5f), id);
    EXPECT_THAT(audio.volumes, ElementsAre(Pair("wood", 1)));
    EXPECT_FALSE(sound.isAnyBgmPlaying());

    sound.resumeAllBgm();
    EXPECT_TRUE(sound.isBgmPlaying("wood"));
}

TEST_F(SoundManager, MusicLoopsAndAJingleCanBePlayedAgainOnceItHasEnded) {
    playMusic("wood");
    audio.update(1);
    EXPECT_TRUE(sound.isBgmPlaying("wood"));
    // The second round would fail if an ended jingle still counted as being there, since such a
    // tune is not restarted.
    for (int round = 0; round < 2; ++round) {
        playJingle("victory");
        EXPECT_THAT(audio.volumes, ElementsAre(Pair("victory", 1)));
        audio.update(1);
        EXPECT_FALSE(sound.isAnyBgmPlaying());
    }
}

TEST_F(SoundManager, EachSwitchSilencesOnlyItsOwnGroup) {
    playMusic("wood");
    playEffect("tap");
    playEffect("tap");
    sound.setBgmOn(false);
    EXPECT_EQ(sound.playBgm("wood", true, true), kRefused);
    sound.setBgmOn(true);
    // Switching music back on does not bring wood back.
    EXPECT_THAT(audio.volumes, ElementsAre(Pair("tap", 1), Pair("tap", 1)));

    playMusic("wood");
    sound.setEffectOn(false);
    EXPECT_EQ(sound.playEffect("tap"), kRefused);
    EXPECT_THAT(audio.volumes, ElementsAre(Pair("wood", 1)));
}

TEST_F(SoundManager, OnlyAPlayThatEndsByItselfCallsBackAndItMayPlayOn) {
    std::vector<std::string> ended;
    const auto note = [&](int, const std::string& name) {
        ended.push_back(name);
        playEffect("next");
    };
    sound.playEffect("stopped", false, 1, note);
    // A paused play is not advanced, so the update below neither ends it nor calls back.
    sound.pauseEffect(sound.playEffect("paused", false, 1, note));
    sound.playEffect("whole", false, 1, note);
    EXPECT_EQ(sound.playEffect("absent", false, 1, note), kRefused);
    sound.stopEffect("stopped");
    audio.update(1);

    EXPECT_THAT(ended, ElementsAre("whole"));
    // The effect started from within the callback survives the update that is under way.
    EXPECT_THAT(audio.volumes, ElementsAre(Pair("next", 1), Pair("paused", 1)));
}

TEST_F(SoundManager, ABaseVolumeIsClampedAndReplacesAPlaysOwnScale) {
    // 7 is clamped to 1, so the play below sounds at 1 * 0.25.
    sound.setEffectVolume(7);
    sound.playEffect("early", false, 0.25f);
    EXPECT_THAT(audio.volumes, ElementsAre(Pair("early", 0.25f)));
    sound.setEffectVolume(0.5f);
    sound.playEffect("late", false, 0.25f);
    // The new base replaces the early play's 0.25 outright, while the late one gets 0.5 * 0.25 =
    // 0.125.
    EXPECT_THAT(audio.volumes, ElementsAre(Pair("early", 0.5f), Pair("late", 0.125f)));
}

TEST_F(SoundManager, AFileIsPreloadedOnceUntilUncachingStopsAndDropsIt) {
    sound.preloadAudioFiles({"tap", "coin", "tap"});
    playEffect("tap");
    sound.uncacheAudioFile("tap");
    sound.preloadAudioFiles({"tap", "coin"});
    // The repeated tap in the first list adds no load. After uncaching, tap is loaded again and
    // coin is not.
    EXPECT_THAT(audio.preloads, ElementsAre("tap", "coin", "tap"));
    EXPECT_THAT(audio.volumes, IsEmpty());
}

TEST_F(SoundManager, WithoutAnEngineNothingPlaysAndTheNextOneStartsAfresh) {
    playMusic("wood");
    sound.setEffectOn(false);
    sound.attach(nullptr);
    EXPECT_EQ(sound.playBgm("wood", true, true), kRefused);
    sound.stopBgm(0);
    EXPECT_THAT(audio.volumes, IsEmpty());

    sound.attach(&audio);
    playMusic("wood");
    playEffect("tap");
    // The tap is heard although effects were switched off before the engine was detached, so that
    // switch did not carry over.
    EXPECT_THAT(audio.volumes, ElementsAre(Pair("tap", 1), Pair("wood", 1)));
}

}  // namespace
}  // namespace kestrune
