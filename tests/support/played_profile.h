#pragma once

#include "profile/first_profile.h"

namespace kestrune {

/// The story heard, every lesson learnt and no review asked for.
inline void writeStoryAndLessonsDone(ProfileStore& profile) {
    profile.set(flag::kStory, 200);
    profile.set(flag::kTutorial, 99);
    profile.set(flag::kReview, 5);
}

/// A new profile that has heard the story, learnt every lesson and reached level 40.
inline void writePlayedProfile(ProfileStore& profile) {
    writeFirstProfile(profile);
    writeStoryAndLessonsDone(profile);
    profile.SaveData(key::kFirstVisit, 1);
    profile.SaveData(key::kAccountLevel, 40);
}

}  // namespace kestrune
