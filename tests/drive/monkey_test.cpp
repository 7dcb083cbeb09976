#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "app/ui/story_player.h"
#include "played_game.h"
#include "support/late_game.h"
#include "support/lesson_pupil.h"
#include "support/played_profile.h"

namespace kestrune::drive {
namespace {

/// KESTRUNE_MONKEY_INPUTS and KESTRUNE_MONKEY_SEED make a long run of the same test.
int setting(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value && *value ? std::atoi(value) : otherwise;
}

void writeMiddleGame(ProfileStore& profile) {
    writePlayedProfile(profile);
    profile.SaveData(key::kProgress, 120);
    profile.SaveData(key::kKnightLevel, 20, 1);
    profile.SaveData(key::kKnightLevel, 1, 2);
    profile.SaveData(key::kKnightStar, 1, 2);
    profile.SaveData(key::kGold, 250'000);
    profile.SaveData(key::kGems, 3000);
    profile.SaveData(key::kActionPoints, 60);
}

struct Start {
    const char* name;
    void (*write)(ProfileStore&);
};

constexpr Start kStarts[] = {
    {"New", [](ProfileStore&) {}},
    {"Middle", writeMiddleGame},
    {"Late", writeLateGame},
};

class Monkey : public testing::TestWithParam<Start>, public PlayedGame {};

TEST_P(Monkey, PlaysAtRandomWithoutHarmOrAnythingMissing) {
    ProfileStore profile = game.profile();
    GetParam().write(profile);
    const int inputs = setting("KESTRUNE_MONKEY_INPUTS", 3000);
    const int seed = setting("KESTRUNE_MONKEY_SEED", 1);
    EXPECT_TRUE(passes(fmt::format("seed {}\nlaunch\nmonkey {}\nprint missing\nexpect complete", seed, inputs)));
    EXPECT_EQ(output, "");
}

INSTANTIATE_TEST_SUITE_P(FromEachStart, Monkey, testing::ValuesIn(kStarts),
                         [](const auto& start) { return std::string(start.param.name); });

/// A pupil in the lobby at the level of each lesson, which the monkey may learn, leave, cut short or pass by.
class LessonMonkey : public testing::TestWithParam<LessonLevel>, public PlayedGame {};

TEST_P(LessonMonkey, PlaysAtRandomWithoutHarmOrAnythingMissing) {
    ProfileStore profile = game.profile();
    writeLessonPupil(profile, GetParam().lesson, GetParam().level);
    const int inputs = setting("KESTRUNE_MONKEY_INPUTS", 600);
    const int seed = setting("KESTRUNE_MONKEY_SEED", 1);
    EXPECT_TRUE(passes(fmt::format("seed {}\nlaunch\nmonkey {}\nprint missing\nexpect complete", seed, inputs)));
    EXPECT_EQ(output, "");
    // A lesson that it has not finished is still owed, or the monkey has passed it by the lessons' own table.
    EXPECT_GE(game.profile().get(flag::kTutorial), static_cast<int>(GetParam().lesson));
}

INSTANTIATE_TEST_SUITE_P(AtEachLessonsLevel, LessonMonkey, testing::ValuesIn(kLessonLevels),
                         [](const auto& pupil) { return std::string(pupil.param.name); });

/// Each plays the terms, the sign-in, the prologue and the opening battle with its lessons in its own way.
constexpr int kFirstLaunchSeeds[] = {3, 9, 12, 29};

TEST(FirstLaunchMonkey, PlaysThroughTheOpeningBattleWithoutHarmOrAnythingMissing) {
    const int inputs = setting("KESTRUNE_MONKEY_INPUTS", 3000);
    int furthestStory = 0;
    for (const int seed : kFirstLaunchSeeds) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        PlayedGame played;
        EXPECT_TRUE(played.passes(
            fmt::format("seed {}\nlaunch\nmonkey {}\nexpect flag STORY >= {}\nprint missing\nexpect complete", seed,
                        inputs, story::kAfterLevelTwo)));
        EXPECT_EQ(played.output, "");
        furthestStory = std::max(furthestStory, played.game.profile().get(flag::kStory));
    }
    // A monkey may fall in the fight and leave the battle before its story ends; one of them at least plays it out.
    EXPECT_GE(furthestStory, story::kArrival);
}

}  // namespace
}  // namespace kestrune::drive
