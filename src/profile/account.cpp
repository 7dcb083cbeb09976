/*
 * Keeps a working copy of the account's level and experience, which `credit` changes and
 * `MidSaveData` writes to the store.
 */
#include "profile/account.h"

#include <algorithm>
#include <utility>

#include "profile/party.h"
#include "profile/profile_store.h"

namespace kestrune {

Account::Account(ProfileStore& store)
    : store_(store),
      progress_{std::clamp(store.LoadData(key::kAccountLevel), 1, kMaxAccountLevel),
                std::max(store.Load_float_Data(key::kAccountExp), 0.0f)} {}

ExpOutcome Account::credit(int gain) {
    const ExpOutcome outcome = progress_.credit(gain);
    if (outcome == ExpOutcome::LevelUp) {
        // The refill is saved at once, while the new level waits for `MidSaveData`.
        store_.SaveData(key::kActionPoints, kFullActionPoints);
        store_.SaveData(key::kActionPointTime, kSecondsPerActionPoint);
    }
    return outcome;
}

void Account::MidSaveData(const Party& party, int& battleTime) {
    store_.Save_float_Data(key::kAccountExp, progress_.gf_knightageExp);
    store_.SaveData(key::kAccountLevel, progress_.gi_knightageLv);
    party.servants.savePartyLevels(store_);
    party.artifacts.savePartyLevels(store_);
    // The exchange sets the caller's counter to 0. Saving after 90 seconds and again 30 later adds
    // 90 + 30 = 120, not 90 + 120.
    store_.add(key::kPlayTime, std::exchange(battleTime, 0));
}

}  // namespace kestrune
