/*
 * Shows the daily missions and the achievements, pays their rewards and clears a list when its
 * reset comes. Both lists run through the same code, with keysOf() choosing where each row's count
 * and claimed mark lie in the profile. No progress is held here between calls.
 */
#include "lobby/world/missions.h"

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/panels/home_screen.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {
namespace {

struct ListKeys {
    key::Name claimed;
    key::Name count;
};

constexpr ListKeys keysOf(MissionList list) {
    return list == MissionList::Daily ? ListKeys{key::kDailyClaimed, key::kDailyCount}
                                      : ListKeys{key::kWeeklyClaimed, key::kWeeklyCount};
}

}  // namespace

Missions::Missions(GameTitle& lobby) : panel(lobby.ui(depth::kScreen).in(lobby.screens.missionLayer)), lobby_(lobby) {
    lobby.bind<AchvTag>(kAchvCallback, [this](AchvTag tag) { AchvCallback(tag); });
}

// Depends on the order of AchvTag: daily claims lie from ClaimDaily up to DailyTab, achievement
// claims above it. The tabs are tested first, or AchievementTab could be taken for a claim.
void Missions::AchvCallback(AchvTag tag) {
    if (tag == AchvTag::DailyTab || tag == AchvTag::AchievementTab) {
        playEffect(sfx::kConfirm);
        panel.showTab(tag == AchvTag::DailyTab ? MissionList::Daily : MissionList::Achievements);
    } else if (tag > AchvTag::DailyTab) {
        claim(MissionList::Achievements, placeOf(tag, AchvTag::ClaimAchievement));
    } else if (tag >= AchvTag::ClaimDaily) {
        claim(MissionList::Daily, placeOf(tag, AchvTag::ClaimDaily));
    }
    logLine("AchvCallback = {}", static_cast<int>(tag));
}

MissionProgress Missions::progressOf(MissionList list, int row) const {
    return {missionAt(list, row), lobby_.profile.LoadData(keysOf(list).count, row),
            lobby_.profile.LoadData(keysOf(list).claimed, row) > 0};
}

void Missions::claim(MissionList list, int row) {
    // A tag past a list's last claim gives a row outside the list, and the row is tested first
    // because progressOf() looks it up.
    if (row >= kMissionsInList || !progressOf(list, row).canClaim()) return;
    if (!lobby_.treasury.grant({missionAt(list, row).reward})) return;
    playEffect(sfx::kConfirm);
    lobby_.profile.SaveData(keysOf(list).claimed, 1, row);
    if (list == MissionList::Achievements) return lobby_.count(Achievement::AchievementsClaimed);
    // Claiming is itself a mission, so one daily claim counts towards both lists.
    lobby_.count(DailyMission::MissionsClaimed);
    lobby_.count(Achievement::DailyMissionsClaimed);
}

void Missions::changeAchv() {
    bool anyWaits = false;
    for (const MissionList list : kMissionLists) {
        bool waits = false;
        for (int row = 0; row < kMissionsInList; ++row) {
            const MissionProgress progress = progressOf(list, row);
            panel.showRow(list, row, progress);
            // The loop goes on after a reward is found waiting, as the remaining rows still have
            // to be redrawn.
            waits |= progress.canClaim();
        }
        panel.showBadge(list, waits);
        anyWaits |= waits;
    }
    lobby_.home->homeBadge[HomeScreen::kMissions]->setVisible(anyWaits);
}

void Missions::reset(MissionList list) {
    for (int row = 0; row < kMissionsInList; ++row) {
        lobby_.profile.SaveData_D(keysOf(list).claimed, 0, row);
        lobby_.profile.SaveData_D(keysOf(list).count, 0, row);
    }
    lobby_.profile.flush();
    changeAchv();
}

}  // namespace kestrune::lobby
