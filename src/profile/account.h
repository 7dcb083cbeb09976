#pragma once

#include "profile/stats/experience.h"

namespace kestrune {

class ProfileStore;
struct Party;

/// A scene's copy of the account's level and experience. They reach the profile only through `MidSaveData`.
class Account {
public:
    /// Loads the account, with its level brought into 1..100.
    explicit Account(ProfileStore& store);

    int level() const { return progress_.gi_knightageLv; }
    float exp() const { return progress_.gf_knightageExp; }
    float percent() const { return progress_.percent(); }

    /// Rises one level at most. A level-up refills the action points.
    ExpOutcome credit(int gain);

    /// Saves the account and the levels of the party's units, and moves `battleTime` into the total play time, so that
    /// each second counts once however often a battle saves.
    void MidSaveData(const Party& party, int& battleTime);

private:
    ProfileStore& store_;
    AccountLevel progress_;
};

}  // namespace kestrune
