#pragma once

#include <algorithm>
#include <limits>

#include "profile/amounts.h"
#include "profile/keys.h"
#include "profile/unit_inventory.h"

namespace kestrune {

/// How a name of the profile travels in the save record.
enum class SaveForm {
    Integer,
    Float,
    List,       ///< The indices `first` to `last`.
    Servants,   ///< A list of the slots up to the last occupied one.
    Artifacts,  ///< Likewise.
    Floors,     ///< A list with one value for every `floorsEach` floors of progress.
};

/// Far past the adventure's end. A damaged progress must not ask for a list of billions.
inline constexpr int kMostFloors = 10'000;
/// Below 0 a quest's time marks it idle (-1) or finished (-2).
inline constexpr int kLeastQuestTime = -2;

struct SaveField {
    key::Name name;
    SaveForm form = SaveForm::Integer;
    int first = 1;
    int last = 0;
    int floorsEach = 1;
    /// What the game can hold, in each value.
    int least = 0;
    int most = std::numeric_limits<int>::max();

    constexpr bool isNumber() const { return form == SaveForm::Integer || form == SaveForm::Float; }
    constexpr bool isInventory() const { return form == SaveForm::Servants || form == SaveForm::Artifacts; }
    /// Whether the list always runs from `first` to `last`.
    constexpr bool isFixedList() const { return form == SaveForm::List; }
    /// The last index that the list can reach in a game at `progress`. An inventory's lists end at its last occupied
    /// slot.
    constexpr int lastIndexAt(int progress) const {
        if (isInventory()) return kInventorySlots;
        if (form == SaveForm::Floors) return std::clamp(progress, 0, kMostFloors) / floorsEach;
        return last;
    }
};

/// The profile's part of the record, in its order. Servers rely on the ranges, even where they run past the indices
/// that are in use.
inline constexpr SaveField kSaveFields[] = {
    {key::kEmeralds},
    {key::kApples},
    {key::kAdamant},
    {key::kSapphires},
    {key::kProgress},
    {.name = key::kGold, .most = kBillion - 1},
    {key::kGoldBillions},
    {key::kGems},
    {key::kDungeonKeys},
    {.name = key::kHonor, .most = kBillion - 1},
    {key::kHonorBillions},
    {key::kTopaz},
    {key::kStars},
    {key::kHeartPieces},
    {key::kElvaneSoul, SaveForm::List, 0, 5},
    {key::kMaterial, SaveForm::List, 1, 100},
    {key::kTicket, SaveForm::List, 0, 10},
    {key::kFirstVisit, SaveForm::List, 0, 10},
    {key::kDungeon1, SaveForm::List, 1, 4},
    {key::kDungeon2, SaveForm::List, 1, 4},
    {key::kDungeon3, SaveForm::List, 1, 4},
    {key::kDungeon4, SaveForm::List, 1, 4},
    {key::kDungeon5, SaveForm::List, 1, 4},
    {key::kWeeklyDungeon1, SaveForm::List, 1, 4},
    {key::kWeeklyDungeon2, SaveForm::List, 1, 4},
    {key::kWeeklyDungeon3, SaveForm::List, 1, 4},
    {key::kWeeklyDungeon4, SaveForm::List, 1, 4},
    {key::kSoulStone, SaveForm::List, 0, 10},
    {key::kAttendanceDate},
    {key::kAttendanceDays},
    {key::kAttendanceClaimed},
    {key::kSummonMileage},
    {key::kSummonMileage2},
    {key::kAccountLevel},
    {key::kAccountExp, SaveForm::Float},
    {key::kPartyKnight, SaveForm::List, 0, 3},
    {key::kKnightHonorTrack, SaveForm::List, 1, 8},
    {key::kKnightTrack1, SaveForm::List, 1, 8},
    {key::kKnightTrack2, SaveForm::List, 1, 8},
    {key::kKnightLevel, SaveForm::List, 1, 8},
    {key::kKnightStar, SaveForm::List, 1, 8},
    {key::kKnightTier, SaveForm::List, 1, 8},
    {key::kServantSlotLevel},
    {key::kPartyServant, SaveForm::List, 0, 3},
    {key::kServantId, SaveForm::Servants},
    {key::kServantLevel, SaveForm::Servants},
    {key::kServantExp, SaveForm::Servants},
    {key::kServantEnhanceLevel, SaveForm::Servants},
    {key::kServantEnhanceExp, SaveForm::Servants},
    {key::kServantStar, SaveForm::Servants},
    {key::kServantPartyMark, SaveForm::Servants},
    {key::kServantLocked, SaveForm::Servants},
    {key::kServantTier, SaveForm::Servants},
    {key::kArtifactSlotLevel},
    {key::kPartyArtifact, SaveForm::List, 0, 8},
    {key::kArtifactId, SaveForm::Artifacts},
    {key::kArtifactLevel, SaveForm::Artifacts},
    {key::kArtifactExp, SaveForm::Artifacts},
    {key::kArtifactEnhanceLevel, SaveForm::Artifacts},
    {key::kArtifactEnhanceExp, SaveForm::Artifacts},
    {key::kArtifactStar, SaveForm::Artifacts},
    {key::kArtifactPartyMark, SaveForm::Artifacts},
    {key::kArtifactPositionOpen, SaveForm::List, 0, 8},
    {key::kArtifactLocked, SaveForm::Artifacts},
    {key::kArtifactTier, SaveForm::Artifacts},
    {key::kSaveTime},
    {.name = key::kQuestTime, .form = SaveForm::List, .first = 0, .last = 23, .least = kLeastQuestTime},
    {key::kDailyClaimed, SaveForm::List, 0, 8},
    {key::kDailyCount, SaveForm::List, 0, 8},
    {key::kWeeklyClaimed, SaveForm::List, 0, 8},
    {key::kWeeklyCount, SaveForm::List, 0, 8},
    {key::kAchievements},
    {key::kKnightAchievements},
    {key::kBlessingB, SaveForm::List, 0, 5},
    {key::kBlessingG, SaveForm::List, 0, 5},
    {key::kBlessingV, SaveForm::List, 0, 6},
    {key::kEventClaimed, SaveForm::List, 1, 15},
    {key::kEventCount, SaveForm::List, 1, 15},
    {key::kEventDay},
    {key::kPlayTime},
    {key::kShopPurchases, SaveForm::List, 1, 77},
    {key::kCouponUsed, SaveForm::List, 0, 15},
    {key::kDungeonCooldown, SaveForm::List, 0, 5},
    {.name = key::kStageTime, .form = SaveForm::Floors, .floorsEach = 10},
    {.name = key::kStageStar, .form = SaveForm::Floors, .floorsEach = 1},
    {.name = key::kStageBox, .form = SaveForm::Floors, .floorsEach = 5},
    {key::kFreeSummonTime},
    {key::kVideoSummonTime},
    {key::kSpareTime},
    {key::kVideoOffers},
    {key::kSpareVideoOffers},
    {key::kActionPoints},
    {key::kActionPointTime},
    {key::kTrainingFloors},
    {key::kServerEvent},
};

}  // namespace kestrune
