/*
 * Works out from the stored profile which lobby lesson is due and how far its works have got, and
 * keeps no copy of its own. The lesson flag picks a row of the course table, the account level or
 * the story's line decides whether that row is due, and each work is a question put to the party,
 * the levels or the servants. The lesson flag is written by begin and pass, which only raise it.
 */
#include "lobby/guide/lesson_book.h"

#include <algorithm>

#include "lobby/rules/summon_draw.h"
#include "profile/flags.h"
#include "profile/ids.h"
#include "profile/keys.h"
#include "profile/profile_store.h"
#include "profile/unit_inventory.h"

namespace kestrune::lobby {
namespace {

/// Every hero joins at this level.
constexpr int kFirstLevel = 1;

// Slots count from 1 with the last one included, and a slot whose unit does not fight is skipped
// before the test sees it.
bool anyServant(const ProfileStore& profile, auto test) {
    const UnitInventory servants(profile, kServantTraits);
    for (int slot = 1; slot <= kInventorySlots; ++slot) {
        if (servants[slot].fights() && test(servants[slot])) return true;
    }
    return false;
}

bool hasReached(const ProfileStore& profile, const Course& course) {
    if (course.level == 0) return profile.get(flag::kStory) >= kArrivalEnd;
    return profile.LoadData(key::kAccountLevel) >= course.level;
}

}  // namespace

Lesson LessonBook::lesson() const {
    return static_cast<Lesson>(profile_.get(flag::kTutorial));
}

// Relies on the courses standing in rising lesson order: with the flag at 9, which has no course,
// the search lands on Skyreach, 11.
std::optional<Lesson> LessonBook::owed() const {
    const auto unpaid =
        std::ranges::find_if(courses(), [this](const Course& course) { return course.lesson >= lesson(); });
    if (unpaid == courses().end() || !hasReached(profile_, *unpaid)) return std::nullopt;
    return unpaid->lesson;
}

int LessonBook::worksDone(Lesson lesson) const {
    const Course* course = courseOf(lesson);
    if (!course) return 0;
    // Unused places are Work::None, which is never held, so the count stops there. A work held out
    // of turn, behind one that is missing, does not count.
    const auto undone = std::ranges::find_if(course->works, [&](Work work) { return !holds(lesson, work); });
    return static_cast<int>(undone - course->works.begin());
}

bool LessonBook::holds(Lesson lesson, Work work) const {
    const Course* course = courseOf(lesson);
    switch (work) {
        case Work::None: return false;
        case Work::LeaderLevelled: {
            const KnightKind leader = knightKindOf(profile_.LoadData(key::kPartyKnight, 0));
            return leader != KnightKind::None &&
                   profile_.LoadData(key::kKnightLevel, knightNumber(leader)) > kFirstLevel;
        }
        case Work::TwinsSummoned:
            return anyServant(profile_, [](const Unit& unit) { return unit.id == firstIdOf(UnitGrade::C); });
        case Work::ServantPlaced: return UnitInventory(profile_, kServantTraits).unitAt(0).fights();
        case Work::ServantLevelled:
            return anyServant(profile_, [](const Unit& unit) { return unit.level > kFirstLevel; });
        case Work::ServantEnhanced:
            // Experience counts too, so a feeding that gains no level is still seen.
            return anyServant(profile_, [](const Unit& unit) { return unit.enhanceLevel > 0 || unit.enhanceExp > 0; });
        case Work::SecondHeroPlaced: {
            // In the second slot or the third: once she is in the party, her choice is not offered again.
            const KnightKind leader = knightKindOf(profile_.LoadData(key::kPartyKnight, 0));
            for (int slot = 1; slot < kPartySize; ++slot) {
                const KnightKind other = knightKindOf(profile_.LoadData(key::kPartyKnight, slot));
                if (other != KnightKind::None && other != leader) return true;
            }
            return false;
        }
        case Work::DungeonTold: return course && profile_.LoadData(key::kFirstVisit, course->entrance + 1) >= 1;
    }
    return false;
}

bool LessonBook::hasSummoned() const {
    return profile_.get(flag::kLessonSummoned);
}

void LessonBook::noteSummon() {
    profile_.set(flag::kLessonSummoned, true);
}

void LessonBook::begin(Lesson lesson) {
    if (lesson > this->lesson()) profile_.set(flag::kTutorial, static_cast<int>(lesson));
}

// With the flag at 4, passing to 5 writes 5; at 6 it writes nothing, and at 3 it fails. The
// numbers have gaps: from 9, Skyreach must first be begun, which writes 11, before passing to 12
// succeeds.
bool LessonBook::pass(Lesson next) {
    const auto ended = static_cast<Lesson>(static_cast<int>(next) - 1);
    if (lesson() < ended) return false;
    if (lesson() < next) profile_.set(flag::kTutorial, static_cast<int>(next));
    return true;
}

}  // namespace kestrune::lobby
