/*
 * Checks how the lesson book derives the owed lesson and its finished works from the profile
 * store. The book is built once on the fixture's store, and the tests change that store between
 * questions, so its answers must follow the stored values. "Tutorial" holds the number of the
 * first unpaid lesson, and the account level decides whether that lesson is due. The last tests
 * cover paying, beginning and restoring, which move that number.
 */
#include "lobby/guide/lesson_book.h"

#include <optional>

#include "lobby/rules/summon_draw.h"
#include "platform/server/form.h"
#include "profile/flags.h"
#include "profile/ids.h"
#include "profile/keys.h"
#include "profile/profile_fixture.h"
#include "profile/save_record.h"
#include "profile/saved_game.h"

namespace kestrune::lobby {
namespace {

struct LessonBookTest : ProfileFixture {
    LessonBook book{store};

    // Sets the three values on which the owed lesson depends. By default the arrival story is
    // over, since no lesson is owed while it is told.
    void stand(int tutorial, int level, int story = kArrivalEnd) {
        store.set(flag::kTutorial, tutorial);
        store.set(flag::kStory, story);
        store.SaveData(key::kAccountLevel, level);
    }
    /// The game goes up to the server and comes back from it.
    void restoreACopy() {
        store.SaveData(key::kProgress, 1);
        Json::Value fields = readRecord(buildSaveRecord(store, "P 1", 26030412)).value();
        fields["BLOCK"] = 0;
        // A failed assertion here leaves only this helper; the calling test goes on with the store
        // not restored.
        ASSERT_TRUE(SavedGame::isWhole(fields));
        SavedGame(fields).restore(store);
    }
};

TEST_F(LessonBookTest, TheFirstLessonNotYetPaidIsOwedFromItsLevelOn) {
    struct Case {
        int tutorial, level, story;
        std::optional<Lesson> owed;
    };
    for (const Case& want : {
             // The first element names its type so that the list's type can be deduced; the bare
             // braces after it are converted to `Case`.
             Case{0, 1, 41, std::nullopt},  // the arrival is still told
             {0, 1, kArrivalEnd, Lesson::HeroLevel},
             {0, 30, 200, Lesson::HeroLevel},  // every lesson before comes first
             {1, 4, 200, std::nullopt},
             {1, 5, 200, Lesson::Servants},
             {1, 8, 200, Lesson::Servants},  // its level passed, and still owed
             {2, 8, 200, Lesson::SecondHero},
             {4, 16, 200, Lesson::Mine},  // the barrow's waits for it
             {9, 27, 200, std::nullopt},  // after the grotto, nothing is owed until the level of skyreach
             {9, 28, 200, Lesson::Skyreach},
             {12, 29, 200, Lesson::Arena},
             {15, 90, 200, std::nullopt},
             {99, 90, 200, std::nullopt},  // a finished player
         }) {
        SCOPED_TRACE(testing::Message() << want.tutorial << " at level " << want.level);
        stand(want.tutorial, want.level, want.story);
        EXPECT_EQ(book.owed(), want.owed);
    }
}

TEST_F(LessonBookTest, AStoredProfileWithTheOldFlagReadsByItsLessonAndLevel) {
    stand(12, 29);
    // The count of works that an older game kept beside "Tutorial".
    store.set(Flag<int>{"LessonOwed"}, 3);
    EXPECT_EQ(book.owed(), Lesson::Arena);
    EXPECT_EQ(book.worksDone(Lesson::Arena), 0);
    stand(4, 11);
    EXPECT_EQ(book.owed(), std::nullopt);
}

TEST_F(LessonBookTest, WorksAreDoneByWhatTheStoreHoldsCountedToTheFirstThatItDoesNot) {
    const int twin = firstIdOf(UnitGrade::C);
    store.SaveData(key::kPartyKnight, static_cast<int>(KnightKind::Wren), 0);
    // An empty second slot keeps the second hero's lesson undone until the checks further down.
    store.SaveData(key::kPartyKnight, static_cast<int>(KnightKind::None), 1);
    store.SaveData(key::kKnightLevel, 1, knightNumber(KnightKind::Wren));
    EXPECT_EQ(book.worksDone(Lesson::HeroLevel), 0);
    store.SaveData(key::kKnightLevel, 2, knightNumber(KnightKind::Wren));
    EXPECT_EQ(book.worksDone(Lesson::HeroLevel), 1);

    // Another servant levelled by hand does not stand for the lesson's summon.
    store.SaveData(key::kServantId, 31, 1);
    store.SaveData(key::kServantLevel, 5, 1);
    // Level 5 does not help, because counting stops at the first missing work, here the summoned
    // servant.
    EXPECT_EQ(book.worksDone(Lesson::Servants), 0);
    // The summoned unit is known by its id, the first of grade C. With it present at level 1, two
    // works count at once; its enhancement experience brings the third.
    store.SaveData(key::kServantId, twin, 2);
    store.SaveData(key::kServantLevel, 1, 2);
    EXPECT_EQ(book.worksDone(Lesson::Servants), 2);
    store.SaveData(key::kServantEnhanceExp, 10, 2);
    EXPECT_EQ(book.worksDone(Lesson::Servants), 3);

    EXPECT_EQ(book.worksDone(Lesson::SecondHero), 0);
    store.SaveData(key::kPartyKnight, static_cast<int>(KnightKind::Wren), 1);
    // A second hero must differ from the leader, and either further slot will do for it.
    EXPECT_EQ(book.worksDone(Lesson::SecondHero), 0) << "the leader twice";
    store.SaveData(key::kPartyKnight, static_cast<int>(KnightKind::Linnet), 2);
    EXPECT_EQ(book.worksDone(Lesson::SecondHero), 1) << "in the third slot";
    store.SaveData(key::kPartyKnight, static_cast<int>(KnightKind::None), 2);
    store.SaveData(key::kPartyKnight, static_cast<int>(KnightKind::Linnet), 1);
    EXPECT_EQ(book.worksDone(Lesson::SecondHero), 1);

    EXPECT_EQ(book.worksDone(Lesson::Barrow), 0);
    // The index says which place was visited: 1 fulfils the mine's work and 6 the arena's, and
    // neither counts for another lesson.
    store.SaveData(key::kFirstVisit, 1, 1);
    EXPECT_EQ(book.worksDone(Lesson::Mine), 1);
    EXPECT_EQ(book.worksDone(Lesson::Barrow), 0);
    store.SaveData(key::kFirstVisit, 1, 6);
    EXPECT_EQ(book.worksDone(Lesson::Arena), 1);
    EXPECT_EQ(book.worksDone(Lesson::Quests), 0);
}

TEST_F(LessonBookTest, ALessonIsPaidOnlyWhenThoseBeforeItAreAndTutorialNeverGoesDown) {
    stand(1, 7);
    // `pass` takes the lesson that follows the one being paid. With "Tutorial" at 1 the servants'
    // lesson is due, so only `pass(Lesson::SecondHero)` may move it, to 2.
    EXPECT_FALSE(book.pass(Lesson::Barrow)) << "the mine's lesson, with the servants' unpaid";
    EXPECT_EQ(store.get(flag::kTutorial), 1);
    EXPECT_TRUE(book.pass(Lesson::SecondHero));
    EXPECT_EQ(store.get(flag::kTutorial), 2);
    EXPECT_EQ(book.owed(), Lesson::SecondHero);

    stand(8, 24);
    // Passing something already behind the player succeeds but leaves the number at 8.
    EXPECT_TRUE(book.pass(Lesson::Barrow)) << "an episode of a lesson passed long ago";
    EXPECT_EQ(store.get(flag::kTutorial), 8);
    book.begin(Lesson::Mine);
    EXPECT_EQ(store.get(flag::kTutorial), 8);
    stand(9, 28);
    // `begin` lifts the number to the lesson begun, here from 9 to 11, whereas beginning the mine
    // above left 8 as it was.
    book.begin(Lesson::Skyreach);
    EXPECT_EQ(store.get(flag::kTutorial), 11);
}

TEST_F(LessonBookTest, ARestoredGameHasTheLessonsOfItsLevelsBehindItAndOwesEachOfTheNextAtItsLevel) {
    for (const Course& course : courses()) {
        if (course.level < 5) continue;
        SCOPED_TRACE(testing::Message() << "lesson " << static_cast<int>(course.lesson));
        for (const int reached : {course.level, course.level + 1, course.level + 2}) {
            // "Tutorial" starts at 0, so that owing nothing afterwards can only come from the
            // restore.
            stand(0, reached, 200);
            restoreACopy();
            EXPECT_EQ(book.owed(), std::nullopt) << "restored at level " << reached;
        }
        // Below the first level of the restore's table, "Tutorial" stays as it was.
        if (course.level == 5) continue;
        // Restored one level short, the game must still owe this lesson once the level is reached,
        // so the restore may not skip ahead.
        stand(0, course.level - 1, 200);
        restoreACopy();
        store.SaveData(key::kAccountLevel, course.level);
        EXPECT_EQ(book.owed(), course.lesson);
    }
}

}  // namespace
}  // namespace kestrune::lobby
