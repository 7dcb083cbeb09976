#pragma once

#include <algorithm>
#include <limits>

#include "profile/amounts.h"
#include "profile/flags.h"
#include "profile/keys.h"
#include "profile/stage_mode.h"
#include "profile/stats/artifact_stats.h"
#include "profile/stats/blessings.h"
#include "profile/stats/experience.h"
#include "profile/stats/knight_perks.h"
#include "profile/stats/servant_stats.h"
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

/// What the game can hold in one value of a field: a range, and within it, where it has gaps, what a table knows.
struct Bounds {
    int least = 0;
    int most = std::numeric_limits<int>::max();
    bool (*isKnown)(int value) = nullptr;

    bool holds(long long value) const {
        return value >= least && value <= most && (!isKnown || isKnown(static_cast<int>(value)));
    }
};

/// A party place holds one of the kinds, or none.
inline bool isPartyKnight(int stored) {
    return stored == static_cast<int>(KnightKind::None) || knightKindOf(stored) != KnightKind::None;
}
/// A slot holds nothing, an enchant item, or a unit of its table.
inline bool isServantOrItem(int id) {
    return id == 0 || isEnchantItem(id) || servantGifts(id).has_value();
}
inline bool isArtifactOrItem(int id) {
    return id == 0 || isEnchantItem(id) || artifactGifts(id).has_value();
}

inline constexpr Bounds kServantIds{0, kLastEnchantItem, isServantOrItem};
inline constexpr Bounds kArtifactIds{0, kLastEnchantItem, isArtifactOrItem};
inline constexpr Bounds kDungeonFloor{0, kDungeonCleared};
inline constexpr Bounds kInventorySlot{0, kInventorySlots};
inline constexpr Bounds kUnitEnhanceLevel{0, unitEnhanceCap(kMaxUnitTier)};
/// Transcending stops below it, but a game kept elsewhere may hold the star that awakening asks for.
inline constexpr Bounds kUnitStar{0, kAwakenStar};
inline constexpr Bounds kUnitLevel{0, unitLevelCap(kUnitStar.most)};
inline constexpr Bounds kUnitTier{0, kMaxUnitTier};
inline constexpr Bounds kBlessingLevel{0, kMaxBlessingLevel};
/// The record's "STORY", which is not a name of the profile.
inline constexpr Bounds kStoryLine{0, flag::kLastStoryLine};

struct SaveField {
    key::Name name;
    SaveForm form = SaveForm::Integer;
    int first = 1;
    int last = 0;
    Bounds bounds{};
    int floorsEach = 1;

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
    {.name = key::kProgress, .bounds = {1, kFinishedProgress}},
    {.name = key::kGold, .bounds = {0, kBillion - 1}},
    {key::kGoldBillions},
    {key::kGems},
    {key::kDungeonKeys},
    {.name = key::kHonor, .bounds = {0, kBillion - 1}},
    {key::kHonorBillions},
    {key::kTopaz},
    {key::kStars},
    {key::kHeartPieces},
    {key::kElvaneSoul, SaveForm::List, 0, 5},
    {key::kMaterial, SaveForm::List, 1, 100},
    {key::kTicket, SaveForm::List, 0, 10},
    {key::kFirstVisit, SaveForm::List, 0, 10},
    {key::kDungeon1, SaveForm::List, 1, 4, kDungeonFloor},
    {key::kDungeon2, SaveForm::List, 1, 4, kDungeonFloor},
    {key::kDungeon3, SaveForm::List, 1, 4, kDungeonFloor},
    {key::kDungeon4, SaveForm::List, 1, 4, kDungeonFloor},
    {key::kDungeon5, SaveForm::List, 1, 4, kDungeonFloor},
    {key::kWeeklyDungeon1, SaveForm::List, 1, 4, kDungeonFloor},
    {key::kWeeklyDungeon2, SaveForm::List, 1, 4, kDungeonFloor},
    {key::kWeeklyDungeon3, SaveForm::List, 1, 4, kDungeonFloor},
    {key::kWeeklyDungeon4, SaveForm::List, 1, 4, kDungeonFloor},
    {key::kSoulStone, SaveForm::List, 0, 10},
    {key::kAttendanceDate},
    {key::kAttendanceDays},
    {key::kAttendanceClaimed},
    {key::kSummonMileage},
    {key::kSummonMileage2},
    {.name = key::kAccountLevel, .bounds = {1, kMaxAccountLevel}},
    {key::kAccountExp, SaveForm::Float},
    {key::kPartyKnight, SaveForm::List, 0, 3, {0, static_cast<int>(KnightKind::None), isPartyKnight}},
    {key::kKnightHonorTrack, SaveForm::List, 1, 8, {0, honorTrackCap(kMaxKnightTier)}},
    {key::kKnightTrack1, SaveForm::List, 1, 8, {0, kMaxTrackLevel}},
    {key::kKnightTrack2, SaveForm::List, 1, 8, {0, kMaxTrackLevel}},
    {key::kKnightLevel, SaveForm::List, 1, 8, {0, heroLevelCap(kMaxKnightStar)}},
    {key::kKnightStar, SaveForm::List, 1, 8, {0, kMaxKnightStar}},
    {key::kKnightTier, SaveForm::List, 1, 8, {0, kMaxKnightTier}},
    {key::kServantSlotLevel},
    {key::kPartyServant, SaveForm::List, 0, 3, kInventorySlot},
    {.name = key::kServantId, .form = SaveForm::Servants, .bounds = kServantIds},
    {.name = key::kServantLevel, .form = SaveForm::Servants, .bounds = kUnitLevel},
    {key::kServantExp, SaveForm::Servants},
    {.name = key::kServantEnhanceLevel, .form = SaveForm::Servants, .bounds = kUnitEnhanceLevel},
    {key::kServantEnhanceExp, SaveForm::Servants},
    {.name = key::kServantStar, .form = SaveForm::Servants, .bounds = kUnitStar},
    {.name = key::kServantPartyMark, .form = SaveForm::Servants, .bounds = {0, kPartySize}},
    {key::kServantLocked, SaveForm::Servants},
    {.name = key::kServantTier, .form = SaveForm::Servants, .bounds = kUnitTier},
    {key::kArtifactSlotLevel},
    {key::kPartyArtifact, SaveForm::List, 0, 8, kInventorySlot},
    {.name = key::kArtifactId, .form = SaveForm::Artifacts, .bounds = kArtifactIds},
    {.name = key::kArtifactLevel, .form = SaveForm::Artifacts, .bounds = kUnitLevel},
    {key::kArtifactExp, SaveForm::Artifacts},
    {.name = key::kArtifactEnhanceLevel, .form = SaveForm::Artifacts, .bounds = kUnitEnhanceLevel},
    {key::kArtifactEnhanceExp, SaveForm::Artifacts},
    {.name = key::kArtifactStar, .form = SaveForm::Artifacts, .bounds = kUnitStar},
    {.name = key::kArtifactPartyMark, .form = SaveForm::Artifacts, .bounds = {0, kArtifactPositions}},
    {key::kArtifactPositionOpen, SaveForm::List, 0, 8},
    {key::kArtifactLocked, SaveForm::Artifacts},
    {.name = key::kArtifactTier, .form = SaveForm::Artifacts, .bounds = kUnitTier},
    {key::kSaveTime},
    {key::kQuestTime, SaveForm::List, 0, 23, {kLeastQuestTime}},
    {key::kDailyClaimed, SaveForm::List, 0, 8},
    {key::kDailyCount, SaveForm::List, 0, 8},
    {key::kWeeklyClaimed, SaveForm::List, 0, 8},
    {key::kWeeklyCount, SaveForm::List, 0, 8},
    {key::kAchievements},
    {key::kKnightAchievements},
    {key::kBlessingB, SaveForm::List, 0, 5, kBlessingLevel},
    {key::kBlessingG, SaveForm::List, 0, 5, kBlessingLevel},
    {key::kBlessingV, SaveForm::List, 0, 6, kBlessingLevel},
    {key::kEventClaimed, SaveForm::List, 1, 15},
    {key::kEventCount, SaveForm::List, 1, 15},
    {key::kEventDay},
    {key::kPlayTime},
    {key::kShopPurchases, SaveForm::List, 1, 77},
    {key::kCouponUsed, SaveForm::List, 0, 15},
    {key::kDungeonCooldown, SaveForm::List, 0, 5},
    {.name = key::kStageTime, .form = SaveForm::Floors, .floorsEach = 10},
    {.name = key::kStageStar, .form = SaveForm::Floors, .bounds = {0, kMostStars}, .floorsEach = 1},
    {.name = key::kStageBox, .form = SaveForm::Floors, .bounds = {0, kStarBoxes}, .floorsEach = 5},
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
