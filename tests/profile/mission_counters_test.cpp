/*
 * Checks which daily, lasting and event counters move for a given deed. Each test gets its
 * counters from during, which sets the running events and clears the event list first, so cases in
 * a loop can share one store. The deeds are then reported and the stored numbers compared as
 * lists.
 */
#include "profile/mission_counters.h"

#include <vector>

#include "profile/profile_fixture.h"

namespace kestrune {
namespace {

using Counts = std::vector<int>;

struct MissionCountersTest : ProfileFixture {
    MissionCounters during(RunningEvents events) {
        store.set(flag::kTwoDayEvent, events.twoDay);
        store.set(flag::kThreeDayEvent, events.threeDay);
        // Each separator closes an empty item that is stored as 0, so the seven of them clear
        // indices 0 to 6, which covers the four that eventCounts reads.
        store.LOAD_GAME_DATA_0("zzzzzzz", "DB_EventList");
        return MissionCounters(store);
    }
    Counts counts(key::Name name, int first, int last) const {
        Counts result;
        // Both ends are included: 3 to 6 gives four numbers.
        for (int index = first; index <= last; ++index) result.push_back(store.LoadData(name, index));
        return result;
    }
    Counts eventCounts() const { return counts("DB_EventList", 3, 6); }
};

TEST_F(MissionCountersTest, KillsCountForTheirPlaceUntilClaimed) {
    MissionCounters missions = during({});
    store.SaveData("ACHV_Lv", 1, 3);
    missions.monsterKilled(StageMode::progress(), false, 1);
    missions.monsterKilled(StageMode::chosen(41), false, 1);
    missions.monsterKilled(StageMode::progress(), true, 1);
    for (const int mode : {1001, 1002, 1005, 2003, 1000, 3000}) missions.monsterKilled({mode}, false, 1);
    missions.actionPointsSpent(8);
    // Of the nine kills only three reach the daily counts; the 8 is the action points. In the next
    // list index 1 stays 0, as its ACHV_Lv was set to 3.
    EXPECT_EQ(counts("AchvDay_Num", 0, 4), (Counts{0, 2, 1, 8, 0}));
    EXPECT_EQ(counts("ACHV_Num", 0, 7), (Counts{0, 0, 1, 0, 0, 0, 1, 1}));
    EXPECT_EQ(eventCounts(), Counts(4, 0));
}

TEST_F(MissionCountersTest, OnlyTheRunningEventCountsAFight) {
    const struct {
        RunningEvents events;
        int mode;
        bool training;
        Counts counts;
    } cases[] = {
        {{2, 1}, 0, false, {2, 0, 0, 0}},      {{3, 1}, 41, false, {20, 0, 0, 0}},
        {{3, 1}, 0, true, {0, 0, 0, 0}},       {{2, 4}, 1004, false, {0, 0, 2, 20}},
        {{3, 4}, 1003, false, {0, 0, 0, 0}},   {{1, 6}, 2002, false, {0, 0, 2, 20}},
        {{1, 7}, 1001, false, {0, 0, 1, 0}},   {{1, 7}, 1004, false, {0, 0, 0, 1}},
        {{1, 7}, 2001, false, {0, 0, 0, 0}},   {{1, 9}, 2004, false, {0, 0, 0, 1}},
        {{13, 10}, 1001, false, {0, 0, 0, 0}},
    };
    for (const auto& [events, mode, training, expected] : cases) {
        MissionCounters missions = during(events);
        missions.monsterKilled({mode}, training, 20);
        // The second, smaller number tells the ways of counting apart: 2 is one per kill, while 20
        // is the highest seen, being neither the sum 32 nor the latest 12. A 1 comes from the
        // single floor advance.
        missions.monsterKilled({mode}, training, 12);
        missions.floorAdvanced({mode});
        EXPECT_EQ(eventCounts(), expected) << events.twoDay << ' ' << events.threeDay << " in " << mode;
    }
}

TEST_F(MissionCountersTest, DeedsGoToTheMissionThatCountsThem) {
    const std::pair<int, Counts> cases[] = {
        {1, {115, 1, 0, 0}}, {4, {2, 0, 0, 0}}, {5, {8, 0, 0, 0}}, {6, {3, 0, 0, 0}}, {7, {0, 0, 0, 0}}};
    for (const auto& [kind, expected] : cases) {
        MissionCounters missions = during({.twoDay = kind});
        // The amounts 115, 1, 2, 3 and 8 all differ, so a number in the expected list shows which
        // deed was counted. Kind 7 takes none of them.
        missions.count(Deed::ExpGained, 115);
        missions.count(Deed::ItemPickedUp);
        missions.count(Deed::TrainingWaveCleared, 2);
        missions.count(Deed::ChapterCleared, 3);
        missions.actionPointsSpent(8);
        EXPECT_EQ(eventCounts(), expected) << kind;
    }
}

}  // namespace
}  // namespace kestrune
