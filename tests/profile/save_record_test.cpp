/*
 * Checks the upload record and the way back from it: the text's layout, the lengths of its lists,
 * which replies count as a whole saved game, and what a restore writes. Most tests take a good
 * reply built from the fixture's own store, change one value and ask isWhole about it. The restore
 * tests take the reply first and then fill the store with a late game, so that anything left
 * behind can be seen.
 */
#include "profile/save_record.h"

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "platform/server/form.h"
#include "profile/profile_fixture.h"
#include "profile/save_fields.h"
#include "profile/saved_game.h"
#include "support/late_game.h"

namespace kestrune {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

struct SaveRecord : ProfileFixture {
    /// The least of a game that a lobby uploads.
    SaveRecord() {
        store.SaveData(key::kProgress, 1);
        store.SaveData(key::kAccountLevel, 1);
    }
    std::string record() const { return buildSaveRecord(store, "P 1", 26030412); }
    /// The record as a server hands it back.
    Json::Value reply() const {
        // A record that cannot be read back throws here and fails the test. BLOCK is added because
        // isWhole refuses a reply without it.
        Json::Value fields = readRecord(record()).value();
        fields["BLOCK"] = 0;
        return fields;
    }
    int valuesIn(const char* list) const {
        // Separators stand between values, so two of them mean three values.
        return static_cast<int>(std::ranges::count(reply()[list].asString(), 'z')) + 1;
    }
    void restore(const Json::Value& fields) {
        // A failed ASSERT leaves only this helper: the test is marked as failed, but its remaining
        // lines still run.
        ASSERT_TRUE(SavedGame::isWhole(fields));
        SavedGame(fields).restore(store);
    }
};

TEST_F(SaveRecord, HasTheLayoutThatServersExpect) {
    store.SaveData(key::kEmeralds, -4);
    // Three values are stored and six expected, so the record pads the list with zeros up to its
    // fixed length.
    store.LOAD_GAME_DATA_0("3z0z1", key::kElvaneSoul);
    store.Save_float_Data(key::kAccountExp, 70.75f);
    EXPECT_THAT(record(), StartsWith("DB_ID=P%201&Nickname='a'&DB_Emerald=-4&DB_Apple=0&"));
    EXPECT_THAT(record(), HasSubstr("&DB_HeartPiece=0&DB_ElvaneSoul='3z0z1z0z0z0'&DB_material='0z"));
    // 70.75 is sent as 71: the record rounds experience to a whole number.
    EXPECT_THAT(record(), HasSubstr("&DB_Knightage_Exp=71&DB_Choice_Knight='0z0z0z0'&"));
    // 99 separators join 100 fields.
    EXPECT_EQ(std::ranges::count(record(), '&'), 99);

    store.set(flag::kNickname, "a&b='c'");
    store.set(flag::kInstallId, "x/y");
    // Separators, equals signs and quotes in a nickname must be escaped, or they would end the
    // field early and shift those after it.
    EXPECT_THAT(record(), HasSubstr("&Nickname='a%26b%3D%27c%27'&"));
    EXPECT_THAT(record(), EndsWith("&DB_ServerEvent=0&STORY=0&SAVE_TIME=26030412&UUID='x%2Fy'"));
}

TEST_F(SaveRecord, ListsReachTheLastUnitAndFollowTheProgress) {
    store.SaveData(key::kServantId, 5, 2);
    store.SaveData(key::kServantId, 9, 7);
    // The list starts at index 1 and runs to the highest slot in use, with 0 for the gaps. The
    // servants' other lists take the same length of 7, even when they hold only zeros.
    EXPECT_EQ(reply()["DB_Servant"], "0z5z0z0z0z0z9");
    EXPECT_EQ(valuesIn("DB_ServantTiLv"), 7);
    EXPECT_EQ(valuesIn("DB_ArtifactSlotLock"), 1);

    // Times follow progress / 10, stars progress itself and boxes progress / 5, each at least 1:
    // 19 gives 1, 19 and 3. Progress counts up to 10000, which gives the lengths in the last row.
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

TEST_F(SaveRecord, OnlyARecordOfEveryFieldIsASavedGame) {
    const Json::Value whole = reply();
    ASSERT_TRUE(SavedGame::isWhole(whole));
    // These three are required too, and are checked beside the names from the table.
    std::vector<std::string> names{"Nickname", "STORY", "BLOCK"};
    for (const SaveField& field : kSaveFields) names.emplace_back(field.name);
    for (const std::string& name : names) {
        // A fresh copy for each name keeps a single field absent at a time.
        Json::Value fields = whole;
        fields.removeMember(name);
        EXPECT_FALSE(SavedGame::isWhole(fields)) << name << " absent";
    }
    // Each value has the wrong type for its field. Text is refused for gold even when it reads as
    // a number, and a list may not be a bare number.
    for (const auto& [name, wrong] : {std::pair<const char*, Json::Value>{"DB_GOLD", "7"},
                                      {"DB_Knightage_Exp", true},
                                      {"STORY", ""},
                                      {"BLOCK", 1.5},
                                      {"Nickname", 1},
                                      {"DB_ServantLv", 1},
                                      {"DB_Ticket", 3}}) {
        Json::Value fields = whole;
        fields[name] = wrong;
        EXPECT_FALSE(SavedGame::isWhole(fields)) << name;
    }
}

TEST_F(SaveRecord, OnlyValuesThatTheGameCanHoldAreASavedGame) {
    // Progress 30 allows 30 stars and 6 boxes, so the cases with 31 and 7 are one too many.
    store.SaveData(key::kProgress, 30);
    // Gives a list of exactly count values. Cutting off its first character leaves room for
    // another first value: "-7" before zeros(11).substr(1) is still eleven values long, so only
    // the value can be at fault.
    const auto zeros = [](int count) {
        std::string list = "0";
        for (int more = 1; more < count; ++more) list += "z0";
        return list;
    };
    // Numbers go in as doubles, so a whole number in that form must pass for an integer field,
    // while 12.5 passes only where fractions are kept.
    const auto numbers = [](const char* name, double value) {
        return std::pair<std::string, Json::Value>(name, value);
    };
    const auto list = [](const char* name, std::string text) {
        return std::pair<std::string, Json::Value>(name, text);
    };
    struct Case {
        std::pair<std::string, Json::Value> change;
        bool whole;
    };
    // The element type is deduced from the first entry alone, which therefore has to name Case;
    // the others are bare braces.
    for (const auto& [change, whole] : {
             // Cases come in near pairs, so that a refusal can be laid to one limit. Eleven
             // tickets pass, even with a closing separator, but ten or twelve do not. Quest times
             // may be -2 or -1 but not -3. Servant 7 is refused although 156 passes, so an id must
             // meet more than an upper limit.
             Case{numbers("DB_GOLD", 999'999'999), true},
             {numbers("DB_GOLD", 1e9), false},
             {numbers("DB_GOLD", -5), false},
             {numbers("DB_GOLD", 1099511627776.0), false},
             {numbers("DB_GOLD2", kIntMax), true},
             {numbers("DB_CASH", 1e308), false},
             {numbers("DB_ACTNUM", -100), false},
             {numbers("DB_Knightage_Exp", 12.5), true},
             {numbers("DB_Knightage_Exp", -1), false},
             {numbers("DB_Knightage_Exp", 1e39), false},
             {numbers("STORY", -1), false},
             {list("DB_Ticket", "-7" + zeros(11).substr(1)), false},
             {list("DB_Ticket", "2147483647" + zeros(11).substr(1)), true},
             {list("DB_Ticket", "2147483648" + zeros(11).substr(1)), false},
             {list("DB_Ticket", zeros(11) + "z"), true},
             {list("DB_Ticket", zeros(10)), false},
             {list("DB_Ticket", zeros(12)), false},
             {list("DB_Ticket", zeros(300'000)), false},
             {list("DB_Ticket", ""), false},
             {list("DB_QuestTime", "-2z-1" + zeros(23).substr(1)), true},
             {list("DB_QuestTime", "-3" + zeros(24).substr(1)), false},
             {list("DB_Servant", zeros(100)), true},
             {list("DB_Servant", zeros(101)), false},
             {list("DB_StageStar", zeros(30)), true},
             {list("DB_StageStar", zeros(31)), false},
             {list("DB_StageBox", zeros(6)), true},
             {list("DB_StageBox", zeros(7)), false},
             // Each past what the game holds, and a neighbour within it.
             {numbers("DB_Stage", kIntMax), false},
             {numbers("DB_Stage", 2001), true},
             {list("DB_Choice_Knight", "7z999z999z0"), false},
             {list("DB_Choice_Knight", "4z999z999z0"), true},
             {numbers("DB_Knightage_Lv", 2e9), false},
             {numbers("STORY", 2e9), false},
             {list("DB_Knight_Lv", "2000000000" + zeros(8).substr(1)), false},
             {list("DB_Knight_Lv", "1000" + zeros(8).substr(1)), true},
             {list("DB_Servant", "9999"), false},
             {list("DB_Servant", "7"), false},
             {list("DB_Servant", "156"), true},
             {list("DB_Artifact", "5000"), false},
             {list("DB_Artifact", "1002"), true},
             {list("DB_ServantStar", "99"), false},
             {list("DB_ServantStar", "10"), true},
             {list("DB_Choice_Servent", "500z0z0z0"), false},
             {list("DB_Choice_Servent", "100z0z0z0"), true},
             {list("DB_StageStar", "9"), false},
             {list("DB_StageStar", "3"), true},
         }) {
        // Every case starts from a new reply, so no earlier change carries over.
        Json::Value fields = reply();
        fields[change.first] = change.second;
        EXPECT_EQ(SavedGame::isWhole(fields), whole) << change.first << " " << change.second.toStyledString();
    }
}

/// The record with one value changed: a number, or the first of a list.
Json::Value withValue(Json::Value fields, const SaveField& field, long long value) {
    if (field.isNumber()) {
        // A 64-bit value keeps a number one past the int range as it is; narrowed to int it would
        // wrap and could land within the bounds.
        fields[std::string(field.name)] = Json::Int64{value};
        return fields;
    }
    const std::string list = fields[std::string(field.name)].asString();
    // Puts the value before the first separator: 9 on "3z0z1" gives "9z0z1". A list of one value
    // has no separator, and the minimum then yields an empty rest, where substr from npos would
    // throw.
    fields[std::string(field.name)] = std::to_string(value) + list.substr(std::min(list.find('z'), list.size()));
    return fields;
}

TEST_F(SaveRecord, EachFieldRestoresFromItsLeastToItsMostAndNotOnePast) {
    // The story line is tested with its own bounds, since it is added beside the table's fields.
    std::vector<SaveField> fields{{.name = flag::kStory.name, .bounds = kStoryLine}};
    for (const SaveField& field : kSaveFields) {
        // Fields with fractions are left out, as the next whole number is not the edge of their
        // range.
        if (field.form != SaveForm::Float) fields.push_back(field);
    }
    const Json::Value whole = reply();
    for (const SaveField& field : fields) {
        const auto [least, most, _] = field.bounds;
        EXPECT_TRUE(SavedGame::isWhole(withValue(whole, field, least))) << field.name << " " << least;
        EXPECT_TRUE(SavedGame::isWhole(withValue(whole, field, most))) << field.name << " " << most;
        // The long long 1 widens the sum. In plain int, stepping past a bound at the limit of int
        // would overflow.
        EXPECT_FALSE(SavedGame::isWhole(withValue(whole, field, least - 1LL))) << field.name << " " << least - 1LL;
        EXPECT_FALSE(SavedGame::isWhole(withValue(whole, field, most + 1LL))) << field.name << " " << most + 1LL;
    }
}

TEST_F(SaveRecord, AnEarlyGameLeavesNothingOfALateOne) {
    store.SaveData(key::kAccountLevel, 26);
    store.LOAD_GAME_DATA_0("3zz4", key::kTicket);
    // The reply is taken before the late game is written, so it holds only the early state.
    Json::Value early = reply();
    early["BLOCK"] = 3;
    writeLateGame(store);
    // These three entries differ from what the early record gives, so each must be overwritten by
    // the restore.
    store.SaveData(key::kTicket, 8, 2);
    store.SaveData(key::kSaveDate, 20270101);
    store.set(flag::kGameLoad, 1);

    restore(early);
    for (const key::Name name :
         {key::kServantId, key::kArtifactLocked, key::kStageStar, key::kStageTime, key::kStageBox}) {
        // The early lists hold one value each, so the rest of the late game's entries have to be
        // cleared and not just skipped. ASSERT stops at the first leftover, where EXPECT could
        // print up to a thousand.
        for (int index = 1; index <= 200; ++index) ASSERT_EQ(store.LoadData(name, index), 0) << name << index;
    }
    EXPECT_EQ(store.LoadData(key::kTicket, 0), 3);
    EXPECT_EQ(store.LoadData(key::kTicket, 2), 4);
    EXPECT_EQ(store.LoadData(key::kTicket, 10), 0);
    // The record's own time dates the latest time that comes back with it.
    EXPECT_EQ(store.LoadData(key::kSaveDate), 20260304);
    EXPECT_EQ(store.get(flag::kNickname), "a");
    // The flag holds 1 although the reply said 3.
    EXPECT_EQ(store.get(flag::kBlocked), 1);
    EXPECT_EQ(store.get(flag::kGameLoad), 0);
    EXPECT_EQ(store.get(flag::kTutorial), 10);

    // Between the levels of the table, the lessons of the one below are behind the player.
    early["DB_Knightage_Lv"] = 31;
    // A reply without this field still passes as whole, and the date falls back to 0 instead of
    // keeping the one from the restore before.
    early.removeMember("SAVE_TIME");
    restore(early);
    EXPECT_EQ(store.get(flag::kTutorial), 13);
    EXPECT_EQ(store.LoadData(key::kSaveDate), 0);
}

TEST_F(SaveRecord, ARefusedRecordWritesNothing) {
    Json::Value damaged = reply();
    // Twelve tickets are one more than the list may hold, and this alone makes the record unfit.
    damaged["DB_Ticket"] = "1z1z1z1z1z1z1z1z1z1z1z1";
    writeLateGame(store);
    // Both records are built with the same time, so they can differ only by something the restore
    // wrote.
    const std::string before = buildSaveRecord(store, "P 1", 0);
    // Called directly, because the fixture's helper would stop at its own check before reaching
    // the refusal.
    SavedGame(damaged).restore(store);
    EXPECT_EQ(buildSaveRecord(store, "P 1", 0), before);
}

}  // namespace
}  // namespace kestrune
