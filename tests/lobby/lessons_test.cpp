/*
 * Plays each guided lesson with random taps and the back key until the guide lets go, then repeats
 * it with a restart after every possible number of touches. `enrol` writes a profile that stands
 * right before the lesson and relaunches, so that each round starts alike. `follow` makes one
 * clumsy touch at a time, and `followUpTo` counts them. A lesson counts as completed when
 * "Tutorial" has moved past its number.
 */
#include <gtest/gtest.h>

#include <optional>

#include "drive/game/screen.h"
#include "lobby/guide/guide.h"
#include "lobby/rules/summon_draw.h"
#include "support/played_lobby.h"

namespace kestrune::lobby {
namespace {

struct Course {
    int level;
    Lesson lesson;
    int touches;  ///< It takes at least so many.
};

class LessonTest : public PlayedLobby, public testing::WithParamInterface<Course> {
protected:
    static constexpr int kTriesForAPoint = 10'000;

    void enrol() {
        ProfileStore profile = game.profile();
        const Lesson lesson = GetParam().lesson;
        profile.set(flag::kStory, lesson == Lesson::HeroLevel ? story::kArrival : kArrivalEnd);
        profile.set(flag::kTutorial, static_cast<int>(lesson));
        profile.SaveData(key::kAccountLevel, GetParam().level);
        // The first visit counts as made only for lessons after the mine's, so that the mine's own
        // lesson still has its visit to make.
        profile.SaveData(key::kFirstVisit, lesson > Lesson::Mine);
        // The second slot is emptied, so that a hero is left to be added.
        profile.SaveData(key::kPartyKnight, static_cast<int>(KnightKind::None), 1);
        profile.SaveData(key::kTicket, 2, static_cast<int>(SummonKind::Normal));
        relaunch();
    }

    void relaunch() {
        game.launch();
        game.wait(2);
    }

    bool isLed() { return lobby().guide->isTeaching() || lobby().guide->isStoryShown(); }

    /// Tries the back key under an overlay, and taps anywhere that the overlay allows.
    void follow() {
        const Command closeResult{kServantCallback, UnitTag::CloseSummonResult};
        if (!lobby().guide->isStoryShown()) game.back();
        // A glance at a panel lets no touch through at all.
        std::optional<Vec2> point;
        // Random points are drawn until one is free of the overlay. If none turns up, `point`
        // stays empty and no tap is made this time.
        for (int tries = 0; tries < kTriesForAPoint && !point; ++tries) {
            const Vec2 tried{game.inputChance.between(0, kScreen.width), game.inputChance.between(0, kScreen.height)};
            if (!isUnderOverlay(tried)) point = tried;
        }
        // An open summon result is closed by its button, since a random tap might miss it.
        if (drive::pressableButton(game, closeResult)) {
            game.press(closeResult);
        } else if (point) {
            game.tap(*point);
        }
        game.wait(lobby().guide->isStoryShown() ? 2.5 : 0.6);
    }

    // A point is blocked if a `Dimmed` child at the overlay's height claims it; other children
    // that take touches do not count.
    bool isUnderOverlay(Vec2 point) {
        return std::ranges::any_of(lobby().children(), [&](const auto& child) {
            return child->z() == Dimmed::kZ && dynamic_cast<const Dimmed*>(child.get()) && child->claimsTouch(point);
        });
    }

    // Stops as soon as the guide is idle, so a result below `touches` means that the lesson ended
    // by itself.
    int followUpTo(int touches) {
        int made = 0;
        for (; made < touches && isLed(); ++made) follow();
        return made;
    }
};

TEST_P(LessonTest, ClumsyTapsCompleteItAndALessonQuitAtAnyOfThemComesBackToBeCompleted) {
    constexpr int kEnough = 150;
    enrol();
    const int touches = followUpTo(kEnough);
    ASSERT_GE(touches, GetParam().touches);
    ASSERT_GT(game.profile().get(flag::kTutorial), static_cast<int>(GetParam().lesson));

    // Quitting after 0 touches up to one before the end covers each point of the first run. The
    // profile is written anew each time, or the lesson would already be paid.
    for (int quitAfter = 0; quitAfter < touches; ++quitAfter) {
        enrol();
        followUpTo(quitAfter);
        relaunch();
        followUpTo(kEnough);
        ASSERT_FALSE(isLed()) << quitAfter;
        ASSERT_GT(game.profile().get(flag::kTutorial), static_cast<int>(GetParam().lesson)) << quitAfter;
    }
}

constexpr Course kCourses[]{
    {2, Lesson::HeroLevel, 5},
    {5, Lesson::Servants, 14},
    {7, Lesson::SecondHero, 3},
    {9, Lesson::Quests, 1},
    {12, Lesson::Mine, 4},
    {16, Lesson::Barrow, 3},
    {20, Lesson::Foundry, 3},
    {21, Lesson::HeroStars, 3},
    {24, Lesson::Grotto, 3},
    {28, Lesson::Skyreach, 3},
    {29, Lesson::Arena, 3},
    {33, Lesson::TranscendServant, 3},
    {35, Lesson::TranscendArtifact, 3},
};

// GoogleTest needs unique names within a suite, so no two courses may share a level.
INSTANTIATE_TEST_SUITE_P(Each, LessonTest, testing::ValuesIn(kCourses),
                         [](const auto& course) { return numbered("Level", course.param.level); });

}  // namespace
}  // namespace kestrune::lobby
