/*
 * Checks that old profiles are upgraded step by step, that a new one gets its defaults and that a
 * broken party is repaired. Each test writes raw stored values, runs one repair and reads the
 * store again, so the key names and indexes here are those of saved games.
 */
#include "lobby/shell/profile_upgrade.h"

#include "profile/party.h"
#include "profile/profile_fixture.h"

namespace kestrune::lobby {
namespace {

using ProfileUpgrade = ProfileFixture;

TEST_F(ProfileUpgrade, EachFormatGetsItsOwnStepsAndAllLaterOnes) {
    // The input is `version` alone; the other fields are the values expected after the upgrade. An
    // older version passes through more steps.
    struct Case {
        int version, progress, points, missionCount, thirdStar, secondTime;
        bool repaired;
    };
    // Each begins on floor 35, with stars on blocks 1, 2, 4 and 5.
    for (const Case& expected : {Case{0, 41, 50, 0, 0, 77, true},
                                 {1, 41, 50, 0, 0, 77, true},
                                 {2, 51, 7, 0, 1, 77, true},
                                 {3, 41, 7, 9, 0, 77, true},
                                 {4, 41, 7, 9, 0, 0, true},
                                 {5, 41, 7, 9, 0, 0, true},
                                 {6, 35, 7, 9, 0, 0, false}}) {
        SCOPED_TRACE(expected.version);
        KeyValueStore fresh;
        ProfileStore old(fresh);
        old.SaveData("DB_Event", expected.version, 13);
        old.SaveData("DB_Stage", 35);
        old.SaveData("DB_ACTNUM", 7);
        old.SaveData("AchvDay_Num", 9, 7);
        old.SaveData("DB_StageTime", 77, 11);
        // Block 3 is left without stars. Only version 2 is expected to fill that gap with one
        // star.
        for (const int block : {1, 2, 4, 5}) old.SaveData("DB_StageStar", 3, block);

        EXPECT_EQ(upgradeProfile(old), expected.repaired);
        EXPECT_EQ(old.LoadData("DB_Event", 13), 6);
        EXPECT_EQ(old.LoadData("DB_Stage"), expected.progress);
        EXPECT_EQ(old.LoadData("DB_ACTNUM"), expected.points);
        EXPECT_EQ(old.LoadData("AchvDay_Num", 7), expected.missionCount);
        EXPECT_EQ(old.LoadData("DB_StageStar", 3), expected.thirdStar);
        // The time stored at index 11 must turn up at index 2 for versions 0 to 3, and index 2
        // stays 0 from version 4 on.
        EXPECT_EQ(old.LoadData("DB_StageTime", 2), expected.secondTime);
        // The first run stored version 6, so a second must find nothing to do and leave the points
        // alone.
        EXPECT_FALSE(upgradeProfile(old));
    }
}

TEST_F(ProfileUpgrade, ANewPlayerGetsTheDefaultsAndNoCompensation) {
    // False means that nothing was repaired, although the defaults are written.
    EXPECT_FALSE(upgradeProfile(store));
    EXPECT_EQ(store.LoadData("DB_Stage"), 1);
    EXPECT_EQ(store.LoadData("DB_Training"), 500);
    EXPECT_EQ(store.get(flag::kGoddessBuff), 3);
}

TEST_F(ProfileUpgrade, ThePartyLosesLockedHeroesAndAbsentServants) {
    // The party names heroes by counting from 0, while levels and stars are stored from 1. The
    // first pick has level 5 and a star; the second has level 9 but no star, and the third a star
    // but level 0, so both must go.
    store.LOAD_GAME_DATA_0("0z3z4", "DB_Choice_Knight");
    store.LOAD_GAME_DATA_1("5z8z0z9z0", "DB_Knight_Lv");
    store.LOAD_GAME_DATA_1("1z0z0z0z1", "DB_Knight_Star");
    // Only servant 1 exists. Slot 2 holds nothing and 5000 has no unit stored, so both places must
    // become 0.
    store.LOAD_GAME_DATA_0("1z2z5000", "DB_Choice_Servent");
    store.SaveData("DB_Servant", 31, 1);
    store.SaveData("DB_ServantLv", 1, 1);

    repairParty(store);

    const Party party(store);
    EXPECT_EQ(party.knights[0].level, 5);
    EXPECT_EQ(party.member(0).servant.id, 31);
    for (const int slot : {1, 2}) {
        // An empty hero slot is stored as 999, because 0 is a hero.
        EXPECT_EQ(store.LoadData("DB_Choice_Knight", slot), 999);
        EXPECT_EQ(store.LoadData("DB_Choice_Servent", slot), 0);
    }
    // Heroes 2 and 4 had levels 8 and 9 without a star, and the repair takes those levels away.
    for (const int starless : {2, 4}) EXPECT_EQ(store.LoadData("DB_Knight_Lv", starless), 0);
}

}  // namespace

}  // namespace kestrune::lobby
