#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The names of the saved profile. A name that was never written reads 0.
namespace kestrune::key {

using Name = std::string_view;

// Wallet.
inline constexpr Name kGold = "DB_GOLD";  ///< Below a billion.
inline constexpr Name kGoldBillions = "DB_GOLD2";
inline constexpr Name kHonor = "DB_HONOR";  ///< Below a billion.
inline constexpr Name kHonorBillions = "DB_HONOR2";
inline constexpr Name kGems = "DB_CASH";
inline constexpr Name kDungeonKeys = "DB_KEY";
inline constexpr Name kTopaz = "DB_TOPAZ";
inline constexpr Name kStars = "DB_STAR";
inline constexpr Name kEmeralds = "DB_Emerald";
inline constexpr Name kSapphires = "DB_Sapphire";
inline constexpr Name kApples = "DB_Apple";
inline constexpr Name kAdamant = "DB_Adamant";
inline constexpr Name kHeartPieces = "DB_HeartPiece";
inline constexpr Name kMaterial = "DB_material";        ///< By material id.
inline constexpr Name kTicket = "DB_Ticket";            ///< By ticket kind 0..5.
inline constexpr Name kSoulStone = "DB_Compose_Stone";  ///< By stone kind 0..8.
inline constexpr Name kElvaneSoul = "DB_ElvaneSoul";    ///< 0 is generic, else by hero 1..5.

// Account and heroes. A hero's index is its kind + 1.
inline constexpr Name kAccountLevel = "DB_Knightage_Lv";
inline constexpr Name kAccountExp = "DB_Knightage_Exp";   ///< The one float.
inline constexpr Name kPartyKnight = "DB_Choice_Knight";  ///< By party slot 0..2; 999 is empty.
inline constexpr Name kKnightLevel = "DB_Knight_Lv";      ///< 0 while locked.
inline constexpr Name kKnightStar = "DB_Knight_Star";
inline constexpr Name kKnightTier = "DB_Knight_Tier";
inline constexpr Name kKnightHonorTrack = "DB_Knight_Up";
inline constexpr Name kKnightTrack1 = "DB_Knight_Up1";
inline constexpr Name kKnightTrack2 = "DB_Knight_Up2";
inline constexpr Name kBlessingB = "B_Miracle_Lv";  ///< 0..5.
inline constexpr Name kBlessingG = "G_Miracle_Lv";  ///< 0..10.
inline constexpr Name kBlessingV = "V_Miracle_Lv";  ///< 0..5; index 6 is 1 once unlocked.

// Stages and dungeons. A dungeon holds, by difficulty 1..4: 0 locked, 1..10 the next floor, 11 cleared.
inline constexpr Name kProgress = "DB_Stage";  ///< (difficulty - 1) * 500 + the next floor.
inline constexpr Name kDungeon1 = "DB_Stage1";
inline constexpr Name kDungeon2 = "DB_Stage2";
inline constexpr Name kDungeon3 = "DB_Stage3";
inline constexpr Name kDungeon4 = "DB_Stage4";
inline constexpr Name kDungeon5 = "DB_Stage5";
inline constexpr Name kWeeklyDungeon1 = "DB_Stage11";
inline constexpr Name kWeeklyDungeon2 = "DB_Stage12";
inline constexpr Name kWeeklyDungeon3 = "DB_Stage13";
inline constexpr Name kWeeklyDungeon4 = "DB_Stage14";
inline constexpr Name kStageStar = "DB_StageStar";          ///< By block 1..200.
inline constexpr Name kStageTime = "DB_StageTime";          ///< Best seconds, by block 1..200.
inline constexpr Name kStageBox = "DB_StageBox";            ///< Boxes claimed, by chapter 1..40.
inline constexpr Name kTrainingFloors = "DB_Training";      ///< Left today.
inline constexpr Name kFirstVisit = "DB_Tutorial";          ///< 0 the world map, 1..6 the dungeons.
inline constexpr Name kDungeonCooldown = "DB_DungeonTIME";  ///< Seconds, by entry 0..5.

// Servants, by inventory slot 1..100.
inline constexpr Name kServantId = "DB_Servant";  ///< 0 is empty.
inline constexpr Name kServantLevel = "DB_ServantLv";
inline constexpr Name kServantExp = "DB_ServantExp";
inline constexpr Name kServantEnhanceLevel = "DB_ServantUpLv";
inline constexpr Name kServantEnhanceExp = "DB_ServantUpExp";
inline constexpr Name kServantStar = "DB_ServantStar";
inline constexpr Name kServantPartyMark = "DB_ServantChose";
inline constexpr Name kServantLocked = "DB_ServantLock";
inline constexpr Name kServantTier = "DB_ServantTiLv";
inline constexpr Name kServantSlotLevel = "DB_ServantSlotLv";  ///< One value for the inventory.

// Artifacts, by inventory slot 1..100.
inline constexpr Name kArtifactId = "DB_Artifact";  ///< 0 is empty.
inline constexpr Name kArtifactLevel = "DB_ArtifactLv";
inline constexpr Name kArtifactExp = "DB_ArtifactExp";
inline constexpr Name kArtifactEnhanceLevel = "DB_ArtifactUpLv";
inline constexpr Name kArtifactEnhanceExp = "DB_ArtifactUpExp";
inline constexpr Name kArtifactStar = "DB_ArtifactStar";
inline constexpr Name kArtifactPartyMark = "DB_ArtifactChose";
inline constexpr Name kArtifactLocked = "DB_ArtifactSlotLock";
inline constexpr Name kArtifactTier = "DB_ArtifactTiLv";
inline constexpr Name kArtifactSlotLevel = "DB_ArtifactSlotLv";  ///< One value for the inventory.

// The party's units.
inline constexpr Name kPartyServant = "DB_Choice_Servent";        ///< A slot, by party slot 0..2.
inline constexpr Name kPartyArtifact = "DB_Choice_Artifact";      ///< A slot, by position 0..8.
inline constexpr Name kArtifactPositionOpen = "DB_ArtifactLock";  ///< By position 0..8.

// Missions, events and quests.
inline constexpr Name kDailyClaimed = "AchvDay_Lv";  ///< By mission 0..7.
inline constexpr Name kDailyCount = "AchvDay_Num";
inline constexpr Name kWeeklyClaimed = "ACHV_Lv";  ///< By achievement 0..7.
inline constexpr Name kWeeklyCount = "ACHV_Num";
inline constexpr Name kEventClaimed = "DB_Event";    ///< 1..6; index 13 is the format version.
inline constexpr Name kEventCount = "DB_EventList";  ///< 2..6.
inline constexpr Name kEventDay = "DB_EventDay";
inline constexpr Name kQuestTime = "DB_QuestTime";        ///< By quest 0..23.
inline constexpr Name kCouponUsed = "DB_COUPON";          ///< By family 0..10.
inline constexpr Name kAttendanceDate = "DB_Attendance";  ///< A day of the month.
inline constexpr Name kAttendanceDays = "DB_Attendance_Lv";
inline constexpr Name kAttendanceClaimed = "DB_Attendance_Get";
inline constexpr Name kSummonMileage = "DB_Servent_Mileage";
inline constexpr Name kSummonMileage2 = "DB_Servent_Mileage2";
inline constexpr Name kShopPurchases = "DB_VIPSHOP";  ///< Index 35: today's action-point refills.

// Timers, in seconds, and counters.
inline constexpr Name kActionPoints = "DB_ACTNUM";
inline constexpr Name kActionPointTime = "DB_ACTTIME";
inline constexpr Name kFreeSummonTime = "DB_ADTIME";
inline constexpr Name kVideoSummonTime = "DB_ADTIME2";
inline constexpr Name kSpareTime = "DB_ADTIME3";
inline constexpr Name kVideoOffers = "DB_ADCOUNT";  ///< Left today.
inline constexpr Name kSpareVideoOffers = "DB_ADCOUNT2";
inline constexpr Name kPlayTime = "DB_GooglePlay_Time";
inline constexpr Name kSaveTime = "DB_SaveTime";  ///< On the server's clock.
/// YYYYMMDD of `kSaveTime`, which knows no year. Not in the cloud, whose copy carries its own time instead.
inline constexpr Name kSaveDate = "DB_SaveDate";

// Reserved. The cloud save carries all but the last.
inline constexpr Name kAchievements = "DB_ACHV";
inline constexpr Name kKnightAchievements = "DB_AchvKnight";
inline constexpr Name kServerEvent = "DB_ServerEvent";
inline constexpr Name kGameState = "GameState";

/// The five dungeons, then the four weekly ones.
inline constexpr std::array kDungeons{kDungeon1,       kDungeon2,       kDungeon3,       kDungeon4,      kDungeon5,
                                      kWeeklyDungeon1, kWeeklyDungeon2, kWeeklyDungeon3, kWeeklyDungeon4};

/// The part of the `ProfileKeyList` that holds one value for each index. Every other name ignores its index.
inline constexpr std::array kIndexed{kMaterial,
                                     kTicket,
                                     kSoulStone,
                                     kElvaneSoul,
                                     kPartyKnight,
                                     kKnightLevel,
                                     kKnightStar,
                                     kKnightTier,
                                     kKnightHonorTrack,
                                     kKnightTrack1,
                                     kKnightTrack2,
                                     kBlessingB,
                                     kBlessingG,
                                     kBlessingV,
                                     kDungeon1,
                                     kDungeon2,
                                     kDungeon3,
                                     kDungeon4,
                                     kDungeon5,
                                     kWeeklyDungeon1,
                                     kWeeklyDungeon2,
                                     kWeeklyDungeon3,
                                     kWeeklyDungeon4,
                                     kStageStar,
                                     kStageTime,
                                     kStageBox,
                                     kFirstVisit,
                                     kDungeonCooldown,
                                     kServantId,
                                     kServantLevel,
                                     kServantExp,
                                     kServantEnhanceLevel,
                                     kServantEnhanceExp,
                                     kServantStar,
                                     kServantPartyMark,
                                     kServantLocked,
                                     kServantTier,
                                     kArtifactId,
                                     kArtifactLevel,
                                     kArtifactExp,
                                     kArtifactEnhanceLevel,
                                     kArtifactEnhanceExp,
                                     kArtifactStar,
                                     kArtifactPartyMark,
                                     kArtifactLocked,
                                     kArtifactTier,
                                     kPartyServant,
                                     kPartyArtifact,
                                     kArtifactPositionOpen,
                                     kDailyClaimed,
                                     kDailyCount,
                                     kWeeklyClaimed,
                                     kWeeklyCount,
                                     kEventClaimed,
                                     kEventCount,
                                     kQuestTime,
                                     kCouponUsed,
                                     kShopPurchases};

constexpr bool isIndexed(Name name) {
    return std::find(kIndexed.begin(), kIndexed.end(), name) != kIndexed.end();
}

}  // namespace kestrune::key
