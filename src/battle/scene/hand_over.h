#pragma once

#include "battle/rules/stage.h"

namespace kestrune {
class ProfileStore;
}

namespace kestrune::battle {

/// The battle that the flags ask for, at the floor where the saved progress stands.
Stage handedOverStage(const ProfileStore& profile);

/// Saves `stage.floor` as the next to play, in the modes that keep their progress. The adventure never goes back.
void saveProgress(ProfileStore& profile, const Stage& stage);

/// Whether the player could pay for another battle of this kind.
bool offersNextBattle(const ProfileStore& profile, const Stage& stage);

}  // namespace kestrune::battle
