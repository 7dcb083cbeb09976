/*
 * Carries a stored profile over format changes and clears party places that hold nothing usable.
 * upgradeProfile reads one version number and runs each step whose limit is not below it, so an
 * old profile takes several steps in one call and a present one returns at once. The steps share
 * only the store, and the star check comes last because earlier steps write the progress and stars
 * it compares.
 */
#include "lobby/shell/profile_upgrade.h"

#include <algorithm>

#include "engine/core/log.h"
#include "profile/account.h"
#include "profile/profile_store.h"
#include "profile/unit_inventory.h"

namespace kestrune::lobby {
namespace {

constexpr int kVersionIndex = 13;
constexpr int kPresentVersion = 6;
constexpr int kBlocks = kLastProgress / kFloorsPerBlock;
constexpr int kMissions = 8;

void setNewPlayerDefaults(ProfileStore& profile) {
    profile.SaveData(key::kProgress, 1);
    profile.SaveData(key::kActionPoints, kFullActionPoints);
    for (int retired = kMissions; retired < kMissions + 4; ++retired) {
        for (const key::Name name : {key::kWeeklyClaimed, key::kWeeklyCount}) profile.SaveData(name, 0, retired);
    }
    profile.SaveData(key::kTrainingFloors, 500);
    profile.set(flag::kGoddessBuff, 3);
}

void resetMissions(ProfileStore& profile) {
    for (int mission = 0; mission < kMissions; ++mission) {
        for (const key::Name name : {key::kDailyClaimed, key::kDailyCount, key::kWeeklyClaimed, key::kWeeklyCount}) {
            profile.SaveData(name, 0, mission);
        }
    }
}

void starFinishedBlocks(ProfileStore& profile) {
    // Progress is the floor being played, so one comes off: on the first floor of block 3, two
    // blocks are finished. A stored 0 counts as 1.
    const int finished = std::min((std::max(profile.LoadData(key::kProgress), 1) - 1) / kFloorsPerBlock, kBlocks);
    for (int block = 1; block <= finished; ++block) profile.SaveData(key::kStageStar, 1, block);
}

/// Best times used to be kept under the first floor of their block.
void indexTimesByBlock(ProfileStore& profile) {
    for (int block = 0; block < kBlocks; ++block) {
        // Going upward, a write to entry block + 1 never lands on an old entry still to be read,
        // since those lie higher.
        const int seconds = profile.LoadData(key::kStageTime, block * kFloorsPerBlock + 1);
        if (seconds > 0) profile.SaveData(key::kStageTime, seconds, block + 1);
    }
}

bool restoreProgressFromStars(ProfileStore& profile) {
    int floorsDone = 0;
    for (int block = 1; block <= kBlocks; ++block) {
        const int stars = profile.LoadData(key::kStageStar, block);
        if (stars <= 0) continue;
        logLine("{} DB_StageStar = {}", block, stars);
        floorsDone += kFloorsPerBlock;
    }
    logLine("_reStage = {}", floorsDone);
    // With three starred blocks, any progress up to the last floor of a third block is too low and
    // moves to the floor after it.
    if (profile.LoadData(key::kProgress) > floorsDone) return false;
    profile.SaveData(key::kProgress, floorsDone + 1);
    return true;
}

/// A hero with a level but no star was never unlocked.
void lockIfStarless(ProfileStore& profile, KnightKind hero) {
    if (profile.LoadData(key::kKnightStar, knightNumber(hero)) == 0)
        profile.SaveData(key::kKnightLevel, 0, knightNumber(hero));
}

}  // namespace

bool upgradeProfile(ProfileStore& profile) {
    const int gi_dataVersion = profile.LoadData(key::kEventClaimed, kVersionIndex);
    if (gi_dataVersion >= kPresentVersion) return false;
    // The writes of one frame reach the disk together, so no profile is left half way.
    profile.SaveData(key::kEventClaimed, kPresentVersion, kVersionIndex);
    // The limits add up: version 1 takes every step, version 3 only the times and the star check,
    // version 5 the star check alone. Defaults come first, because a progress of 0 would look
    // lost.
    if (gi_dataVersion <= 1) setNewPlayerDefaults(profile);
    if (gi_dataVersion <= 2) {
        resetMissions(profile);
        starFinishedBlocks(profile);
    }
    if (gi_dataVersion <= 3) indexTimesByBlock(profile);
    return restoreProgressFromStars(profile);
}

void repairParty(ProfileStore& profile) {
    for (const KnightKind hero : {KnightKind::Linnet, KnightKind::Shrike}) lockIfStarless(profile, hero);
    for (int slot = 0; slot < kPartySize; ++slot) {
        const KnightKind hero = knightKindOf(profile.LoadData(key::kPartyKnight, slot));
        if (hero != KnightKind::None) lockIfStarless(profile, hero);
        // The star test above may just have set this level to 0, so a starless hero leaves the
        // party in the same pass.
        if (hero == KnightKind::None || profile.LoadData(key::kKnightLevel, knightNumber(hero)) <= 0) {
            profile.SaveData(key::kPartyKnight, static_cast<int>(KnightKind::None), slot);
        }
        const int servantSlot = checkedSlot(profile.LoadData(key::kPartyServant, slot));
        if (profile.LoadData(key::kServantLevel, servantSlot) <= 0) profile.SaveData(key::kPartyServant, kNoSlot, slot);
    }
}

}  // namespace kestrune::lobby
