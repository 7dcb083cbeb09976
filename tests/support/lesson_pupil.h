#pragma once

#include <algorithm>

#include "app/ui/story_player.h"
#include "lobby/guide/steps.h"
#include "profile/ids.h"
#include "support/played_profile.h"

namespace kestrune {

/// A lobby lesson and the account level at which it is prompted.
struct LessonLevel {
    const char* name;
    lobby::Lesson lesson;
    int level;
};

inline constexpr LessonLevel kLessonLevels[]{
    {"HeroLevel", lobby::Lesson::HeroLevel, 2},
    {"Servants", lobby::Lesson::Servants, 5},
    {"SecondHero", lobby::Lesson::SecondHero, 7},
    {"Quests", lobby::Lesson::Quests, 9},
    {"Mine", lobby::Lesson::Mine, 12},
    {"Barrow", lobby::Lesson::Barrow, 16},
    {"Foundry", lobby::Lesson::Foundry, 20},
    {"HeroStars", lobby::Lesson::HeroStars, 21},
    {"Grotto", lobby::Lesson::Grotto, 24},
    {"Skyreach", lobby::Lesson::Skyreach, 28},
    {"Arena", lobby::Lesson::Arena, 29},
    {"TranscendServant", lobby::Lesson::TranscendServant, 33},
    {"TranscendArtifact", lobby::Lesson::TranscendArtifact, 35},
};

/// The row of a lobby lesson.
inline const LessonLevel& pupilOf(lobby::Lesson lesson) {
    return *std::ranges::find(kLessonLevels, lesson, &LessonLevel::lesson);
}

/// A signed-in player at the level of a lobby lesson, who has learnt every lesson before it and is not yet prompted
/// for it: with the ticket and the gold that the lessons before have given, an empty second party slot, and an
/// artifact to transcend.
inline void writeLessonPupil(ProfileStore& profile, lobby::Lesson lesson, int level) {
    constexpr int kTicketB = 2;
    writePlayedProfile(profile);
    profile.set(flag::kStory, lesson == lobby::Lesson::HeroLevel ? story::kArrival : lobby::kArrivalEnd);
    profile.set(flag::kTutorial, static_cast<int>(lesson));
    profile.set(flag::kSignedIn, 1);
    profile.SaveData(key::kAccountLevel, level);
    profile.SaveData(key::kFirstVisit, lesson > lobby::Lesson::Mine);
    profile.SaveData(key::kPartyKnight, static_cast<int>(KnightKind::None), 1);
    profile.SaveData(key::kTicket, 1, kTicketB);
    profile.SaveData(key::kGold, 5000);
    profile.SaveData(key::kArtifactId, 151, 1);
    profile.SaveData(key::kArtifactLevel, 1, 1);
}

}  // namespace kestrune
