/*
 * Bakes small tunes and effect tables from text and checks where they land, what is baked again
 * and which faults come back. The last test goes without the folders and measures the performed
 * tune and the wrapped wave directly.
 */
#include <gmock/gmock.h>

#include "assets_folder.h"
#include "bake/sound/abc.h"

namespace kestrune::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using SoundBake = AssetsFolder;

// At 120 quarter notes a minute, a bar of three lasts 1.5 seconds.
const std::string kHeader = "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n";

TEST_F(SoundBake, TunesAndEffectsLandUnderTheirNamesAndOnlyAChangedOneIsBakedAgain) {
    const std::string table = "folder 01 Taps\nA -25 0\n  0 0 hit 0.1 wind 900-400\nB -25 20\n  0 0 notes 9 0.1 ceg";
    write("music/Waltz.abc", kHeader + "CEG|c3|\n");
    write("sounds/taps.txt", table);
    ASSERT_THAT(bake().faults, testing::IsEmpty());
    // The outputs are named .mp3, but tunes hold Ogg data and effects WAV data.
    EXPECT_TRUE(load(folders.baked / "Sound/Waltz.mp3").starts_with("OggS"));
    EXPECT_TRUE(load(folders.baked / "Sound/01 Taps/B.mp3").starts_with("RIFF"));

    // The table has no final newline, so the addition extends the last line of B. A is not baked
    // again, though it shares the file.
    write("sounds/taps.txt", "# A comment changes nothing.\n" + table + " * 2 every 0.3\n");
    EXPECT_EQ(bake().jobsRun, 1);
}

TEST_F(SoundBake, AFaultNamesItsSource) {
    const struct {
        std::string file, text, fault;
    } cases[]{
        {"music/a.abc", kHeader + "CEG|CE|CEG|CEG|\n", "time units"},
        {"music/a.abc", kHeader + "V:1\nCEG|CEG|\nV:2\nC3|\n", "quarter notes long"},
        {"sounds/a.txt", "A -1 0\n  0 0 hit 0.1 sine 440\n", "A: the sound clips"},
        {"sounds/a.txt", "A -25 0\n  0 0 hit 0.1 sine 440 vol 0\n", "silent"},
        {"sounds/a.txt", "A -25 0\n", "silent"},
        {"sounds/a.txt", "A -25 0\n  0 0 hit 0.1 kazoo 440\n", "sox failed"},
        {"sounds/a.txt", "A -25 0\n\n  0 hit 0.1 sine 440\n", "line 3"},
    };
    for (const auto& [file, text, fault] : cases) {
        write(file, text);
        EXPECT_THAT(bake().faults, ElementsAre(AllOf(HasSubstr(file), HasSubstr(fault))));
        // Each case must yield exactly one fault, so its source has to go before the next.
        remove(folders.sources / file);
    }
}

TEST(SoundLoop, LastsItsWholeBarsAndItsTailRingsOverItsStart) {
    // Two bars make 3 seconds; the closing rest counts in full.
    EXPECT_DOUBLE_EQ(perform(Workshop(), kHeader + "CEG|cz2|\n").writtenSeconds, 3);

    Wave wave{2, {1, 2, 3, 4, 10, 20}};
    // Two channels are interleaved, so two frames keep four samples. The tail 10, 20 is added to
    // the first frame, 1, 2.
    wave.wrapAround(2.0 / kSampleRate);
    EXPECT_THAT(wave.samples, ElementsAre(11, 22, 3, 4));
}

}  // namespace
}  // namespace kestrune::bake
