/*
 * Checks the text encoding, the keys and numbers built on it, the list loaders and the plain
 * flags. Tests write through ProfileStore and read the KeyValueStore beneath it, or plant raw text
 * beneath and read it through ProfileStore, so both the stored form and the reading of it are
 * pinned.
 */
#include <vector>

#include "profile/base64.h"
#include "profile/profile_fixture.h"

namespace kestrune {
namespace {

using ProfileStoreTest = ProfileFixture;

TEST(Base64, PadsAndRoundTrips) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(qeloSaveData(bytes), text);
        EXPECT_EQ(qeloParseData(text), bytes);
    }
    // Decoding stops at the first foreign character, and the two before it make one byte. Below,
    // the lone fifth character carries six bits, too few for a byte, and is dropped.
    EXPECT_EQ(qeloParseData("Zm!9v"), "f");
    EXPECT_EQ(qeloParseData("Zm9vY"), "foo");
}

TEST_F(ProfileStoreTest, KeepsEncodedPairsAndIndexesOnlyListedNames) {
    store.SaveData("DB_Ticket", 7, 2);
    EXPECT_EQ(values.getString("REJfVGlja2V0Mg=="), "Nw==");
    EXPECT_EQ(store.LoadData("DB_Ticket", 2), 7);
    EXPECT_EQ(store.LoadData("DB_Ticket", 1), 0);

    // DB_GOLD is not a listed name, so index 5 is ignored and the value is found without one.
    store.SaveData("DB_GOLD", -10, 5);
    EXPECT_EQ(store.LoadData("DB_GOLD"), -10);
    EXPECT_EQ(StorageKey("DB_Event", -1), "DB_Event-1");
    EXPECT_EQ(StorageKey("unlisted", 3), "unlisted");

    store.Save_float_Data(key::kAccountExp, 12.5f);
    EXPECT_EQ(qeloParseData(values.getString(qeloSaveData("DB_Knightage_Exp"))), "12.500000");
    EXPECT_EQ(store.Load_float_Data(key::kAccountExp), 12.5f);
}

TEST_F(ProfileStoreTest, ReadsDamagedValuesAsTheirLeadingNumber) {
    const struct {
        std::string text;
        int whole;
        float real;
    } cases[] = {{" +12.5ab", 12, 12.5f},
                 {"x1", 0, 0},
                 {"nan", 0, 0},
                 {"99999999999999999999", kIntMax, 1e20f},
                 {"-3000000000", -kIntMax - 1, -3e9f}};
    for (const auto& [text, whole, real] : cases) {
        // The text is encoded by hand because SaveData takes only numbers here and could not plant
        // such damage.
        values.setString(qeloSaveData("n"), qeloSaveData(text));
        EXPECT_EQ(store.LoadData("n"), whole) << text;
        EXPECT_EQ(store.Load_float_Data("n"), real) << text;
    }
}

TEST_F(ProfileStoreTest, SpreadsListsOverIndices) {
    constexpr int kUntouched = -1;
    const auto after = [&](auto load, std::string_view list) {
        // Filling with -1 tells an index that was written as 0 from one that was left alone.
        for (int index = 0; index < 3; ++index) store.SaveData(key::kTicket, kUntouched, index);
        (store.*load)(list, key::kTicket);
        std::vector<int> tickets;
        for (int index = 0; index < 3; ++index) tickets.push_back(store.LoadData(key::kTicket, index));
        return tickets;
    };
    // An empty item writes 0, and letters after a number are ignored. In the next list the closing
    // separator starts no third item.
    EXPECT_EQ(after(&ProfileStore::LOAD_GAME_DATA_0, "3zz4ab"), (std::vector{3, 0, 4}));
    EXPECT_EQ(after(&ProfileStore::LOAD_GAME_DATA_0, "5z7z"), (std::vector{5, 7, kUntouched}));
    EXPECT_EQ(after(&ProfileStore::LOAD_GAME_DATA_1, "z"), (std::vector{kUntouched, 0, kUntouched}));
    EXPECT_EQ(after(&ProfileStore::LOAD_GAME_DATA_1, ""), std::vector(3, kUntouched));
}

TEST_F(ProfileStoreTest, FlagsArePlainAndOnlyBatchWritesGoUnflushed) {
    store.SaveData_D(key::kStars, 1);
    EXPECT_EQ(values.flushCount(), 0);
    store.SaveData(key::kStars, 2);
    store.set(flag::kStory, 21);
    store.set(flag::kRepeatMode, true);
    store.set(flag::kNickname, "Wren");
    // One SaveData and three flags make four flushes; SaveData_D added none.
    EXPECT_EQ(values.flushCount(), 4);
    EXPECT_EQ(values.getInt("STORY"), 21);
    EXPECT_TRUE(values.getBool("RepeatMode"));
    EXPECT_EQ(values.getString("TaazmVi"), "Wren");
}

}  // namespace
}  // namespace kestrune
