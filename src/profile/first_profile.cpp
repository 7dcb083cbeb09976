#include "profile/first_profile.h"

#include "profile/account.h"
#include "profile/ids.h"
#include "profile/profile_store.h"

namespace kestrune {
namespace {

constexpr int kNoKnight = static_cast<int>(KnightKind::None);

struct Entry {
    key::Name name;
    int index;
    int value;
};

constexpr Entry kFirstProfile[] = {
    {key::kAccountLevel, 0, 1},
    {key::kKnightLevel, 1, 1},
    {key::kKnightStar, 1, 1},
    {key::kPartyKnight, 0, 0},
    {key::kPartyKnight, 1, kNoKnight},
    {key::kPartyKnight, 2, kNoKnight},
    {key::kFreeSummonTime, 0, 259200},
    {key::kVideoSummonTime, 0, 0},
    {key::kVideoOffers, 0, 10},
    {key::kProgress, 0, 1},
    {key::kDungeon1, 1, 1},
    {key::kDungeon2, 1, 1},
    {key::kDungeon3, 1, 1},
    {key::kDungeon4, 1, 1},
    {key::kDungeon5, 1, 1},
    {key::kWeeklyDungeon1, 1, 1},
    {key::kWeeklyDungeon2, 1, 1},
    {key::kWeeklyDungeon3, 1, 1},
    {key::kWeeklyDungeon4, 1, 1},
    {key::kArtifactPositionOpen, 0, 1},
    {key::kArtifactPositionOpen, 3, 1},
    {key::kArtifactPositionOpen, 6, 1},
    {key::kDungeonKeys, 0, 1},
    {key::kTicket, 2, 1},
    {key::kHonor, 0, 5000},
    {key::kGold, 0, 3000},
    {key::kActionPoints, 0, kFullActionPoints},
    {key::kActionPointTime, 0, kSecondsPerActionPoint},
};

}  // namespace

void writeFirstProfile(ProfileStore& store) {
    for (const auto& [name, index, value] : kFirstProfile) store.SaveData(name, value, index);
}

}  // namespace kestrune
