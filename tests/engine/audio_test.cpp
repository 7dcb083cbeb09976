/*
 * Checks that sounds play, end, stop and fail in the same way with SDL's dummy driver and with a
 * driver that does not exist. The fixture names the driver in the environment before it opens the
 * device, writes sounds to a temporary folder that the engine reads through AssetFiles, and
 * gathers in ended the ids that the finish callback reports.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "engine/audio/audio_engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/temporary_folder.h"

namespace kestrune {
namespace {

using namespace std::literals;

/// A WAV of 16 bits and one channel at 44.1 kHz that holds two samples.
constexpr auto kClick =
    "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0"
    "data\4\0\0\0\0\x10\0\x10"sv;

/// Runs with SDL's driver of that name: one that plays to nowhere, and one that does not exist.
class Audio : public testing::TestWithParam<std::string> {
protected:
    Audio() {
        setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1);
        audio = openAudioDevice(files);
        write("click.mp3", kClick);
    }
    ~Audio() override { unsetenv("SDL_AUDIODRIVER"); }

    void write(const std::string& name, std::string_view bytes) {
        std::ofstream(folder.path() / name, std::ios::binary) << bytes;
    }

    int playNoted(bool loop) {
        const int id = audio->play("click.mp3", loop, 1);
        audio->setFinishCallback(id, [this](int endedId, const std::string&) { ended.push_back(endedId); });
        return id;
    }

    void runUntilOneEnds() {
        // Real time passes here besides the 0.1 s that each round reports to update. After 5000
        // rounds, 5 s or more, it gives up, so that a sound that never ends fails the test instead
        // of hanging it.
        for (int frame = 0; frame < 5000 && ended.empty(); ++frame) {
            std::this_thread::sleep_for(1ms);
            audio->update(0.1f);
        }
    }

    TemporaryFolder folder;
    // Members are destroyed in reverse order, so the engine goes before the files it was opened
    // with, and those before their folder.
    AssetFiles files{folder.path()};
    std::unique_ptr<AudioEngine> audio;
    std::vector<int> ended;
};

TEST_P(Audio, APlayEndsByItselfUnlessItLoopsAndOutlivesTheCache) {
    const int looping = playNoted(true);
    // A stopped play must not be reported as ended; only the id of the single play may be in the
    // list.
    audio->stop(playNoted(true));
    const int once = playNoted(false);
    audio->uncacheAll();
    runUntilOneEnds();

    EXPECT_THAT(ended, testing::ElementsAre(once));
    EXPECT_TRUE(audio->isPlaying(looping));
    EXPECT_FALSE(audio->isPlaying(once));
}

TEST_P(Audio, StoppedPlaysMakeRoomForNewOnes) {
    // If a stopped play kept its place, an engine with a limited number of them would run out on
    // the way.
    for (int i = 0; i < 200; ++i) {
        const int id = playNoted(true);
        ASSERT_NE(id, AudioEngine::kInvalidId);
        audio->stop(id);
    }
}

TEST_P(Audio, SoundsThatCannotBePlayedAreRefusedAndReported) {
    std::map<std::string, std::string_view> faulty{{"empty", ""}};
    // Bad content is tried with the dummy driver alone; without a device just the empty and the
    // absent sound must be refused. The effect is cut at 30 bytes, inside the format chunk that
    // runs up to byte 36.
    if (GetParam() == "dummy") {
        faulty.insert({{"text", "not a sound"}, {"effect", kClick.substr(0, 30)}, {"tune", "OggS and no more"}});
    }
    // The driver's name is part of the file name, so that a report from one run cannot satisfy the
    // check in the other.
    for (const auto& [name, bytes] : faulty) write(GetParam() + name, bytes);
    // Added after the files were written, so this name has no file behind it.
    faulty["absent"];

    for (const auto& [name, bytes] : faulty) {
        EXPECT_EQ(audio->play(GetParam() + name, true, 1), AudioEngine::kInvalidId) << name;
        EXPECT_TRUE(missingAssets().contains("sound " + GetParam() + name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, Audio, testing::Values("dummy", "none"));

}  // namespace
}  // namespace kestrune
