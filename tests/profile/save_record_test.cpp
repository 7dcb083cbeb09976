#include "profile/save_record.h"

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "platform/server/form.h"
#include "profile/profile_fixture.h"
#include "profile/saved_game.h"
#include "support/late_game.h"

namespace kestrune {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

struct SaveRecord : ProfileFixture {
    std::string record() const { return buildSaveRecord(store, "P 1", 26030412); }
    /// The record as a server hands it back.
    Json::Value reply() const {
        Json::Value fields = readRecord(record()).value();
        fields["BLOCK"] = 0;
        return fields;
    }
    int valuesIn(const char* list) const {
        return static_cast<int>(std::ranges::count(reply()[list].asString(), 'z')) + 1;
    }
    void restore(const Json::Value& fields) {
        ASSERT_TRUE(SavedGame::isWhole(fields));
        SavedGame(fields).restore(store);
    }
};

TEST_F(SaveRecord, HasTheLayoutThatServersExpect) {
    store.SaveData(key::kEmeralds, -4);
    store.LOAD_GAME_DATA_0("3z0z1", key::kElvaneSoul);
    store.Save_float_Data(key::kAccountExp, 70.75f);
    EXPECT_THAT(record(), StartsWith("DB_ID=P%201&Nickname='a'&DB_Emerald=-4&DB_Apple=0&"));
    EXPECT_THAT(record(), HasSubstr("&DB_HeartPiece=0&DB_ElvaneSoul='3z0z1z0z0z0'&DB_material='0z"));
    EXPECT_THAT(record(), HasSubstr("&DB_Knightage_Exp=71&DB_Choice_Knight='0z0z0z0'&"));
    EXPECT_EQ(std::ranges::count(record(), '&'), 99);

    store.set(flag::kNickname, "a&b='c'");
    store.set(flag::kInstallId, "x/y");
    EXPECT_THAT(record(), HasSubstr("&Nickname='a%26b%3D%27c%27'&"));
    EXPECT_THAT(record(), EndsWith("&DB_ServerEvent=0&STORY=0&SAVE_TIME=26030412&UUID='x%2Fy'"));
}

TEST_F(SaveRecord, ListsReachTheLastUnitAndFollowTheProgress) {
    store.SaveData(key::kServantId, 5, 2);
    store.SaveData(key::kServantId, 9, 7);
    EXPECT_EQ(reply()["DB_Servant"], "0z5z0z0z0z0z9");
    EXPECT_EQ(valuesIn("DB_ServantTiLv"), 7);
    EXPECT_EQ(valuesIn("DB_ArtifactSlotLock"), 1);

    for (const auto [progress, times, stars, boxes] : {std::array{0, 1, 1, 1},
                                                       {19, 1, 19, 3},
                                                       {20, 2, 20, 4},
                                                       {2001, 200, 2001, 400},
                                                       {kIntMax, 1000, 10000, 2000}}) {
        store.SaveData(key::kProgress, progress);
        EXPECT_EQ(valuesIn("DB_StageTime"), times);
        EXPECT_EQ(valuesIn("DB_StageStar"), stars);
        EXPECT_EQ(valuesIn("DB_StageBox"), boxes);
    }
}

TEST_F(SaveRecord, OnlyAWholeReplyIsASavedGame) {
    const auto parses = [](const Json::Value& fields) { return SavedGame::isWhole(fields); };
    struct Case {
        const char* name;
        Json::Value wrong;
        bool optional;
    };
    for (const Case& each : {Case{"DB_GOLD", "7", false},
                             {"DB_Knightage_Exp", true, false},
                             {"STORY", "", false},
                             {"BLOCK", {}, false},
                             {"DB_ServantLv", 1, false},
                             {"DB_ArtifactTiLv", {}, false},
                             {"DB_Ticket", 3, true},
                             {"DB_StageStar", {}, true},
                             {"Nickname", 1, true}}) {
        Json::Value fields = reply();
        fields[each.name] = each.wrong;
        EXPECT_FALSE(parses(fields)) << each.name;
        fields.removeMember(each.name);
        EXPECT_EQ(parses(fields), each.optional) << each.name;
    }
}

TEST_F(SaveRecord, AnEarlyGameLeavesNothingOfALateOne) {
    store.SaveData(key::kAccountLevel, 26);
    Json::Value early = reply();
    early["BLOCK"] = 3;
    early.removeMember("DB_Ticket");
    early.removeMember("Nickname");
    writeLateGame(store);
    store.SaveData(key::kTicket, 8, 2);
    store.set(flag::kGameLoad, 1);

    restore(early);
    for (const key::Name name :
         {key::kServantId, key::kArtifactLocked, key::kStageStar, key::kStageTime, key::kStageBox}) {
        for (int index = 1; index <= 200; ++index) ASSERT_EQ(store.LoadData(name, index), 0) << name << index;
    }
    EXPECT_EQ(store.LoadData(key::kTicket, 2), 8);
    EXPECT_EQ(store.get(flag::kNickname), "");
    EXPECT_EQ(store.get(flag::kBlocked), 1);
    EXPECT_EQ(store.get(flag::kGameLoad), 0);
    EXPECT_EQ(store.get(flag::kTutorial), 10);

    early["DB_Knightage_Lv"] = 29;
    restore(early);
    EXPECT_EQ(store.get(flag::kTutorial), 10);
}

}  // namespace
}  // namespace kestrune
