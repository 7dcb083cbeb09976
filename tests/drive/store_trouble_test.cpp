/*
 * Damages the game's store.db between launches and checks what the player then meets: the saved
 * values and a notice that they were restored, or, where no copy exists, a warning before the game
 * starts afresh. The tests of damage first play so that a store exists, then replace its file
 * through endAndDamageStore and go on with a script. The last test instead has the folder held by
 * another open store.
 */
#include <fstream>

#include "engine/core/files.h"

#include "played_game.h"

namespace kestrune::drive {
namespace {

namespace fs = std::filesystem;

/// The store's file is made of pages of this size.
constexpr std::size_t kPageSize = 4096;

class StoreTrouble : public testing::Test, public PlayedGame {
protected:
    void endAndDamageStore(const std::function<std::string(std::string)>& damage = {}) {
        // This comes first because the app must have let go of the store before its file is
        // replaced.
        game.back();
        const fs::path file = folder.path() / "store.db";
        const std::string bytes = damage ? damage(readFile(file).value()) : "What a failing disk left of it.";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
};

std::string cut(std::string bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

/// Every seventh byte from the second page on turned over.
std::string garble(std::string bytes) {
    // The first page stays whole, so the damage lies behind a sound beginning. A file of a single
    // page would come back unchanged.
    for (std::size_t at = kPageSize; at < bytes.size(); at += 7) bytes[at] = static_cast<char>(~bytes[at]);
    return bytes;
}

std::string zeroHeader(std::string bytes) {
    // The file must hold at least 100 bytes, or this would write past its end.
    std::fill_n(bytes.begin(), 100, '\0');
    return bytes;
}

TEST_F(StoreTrouble, ThePlayerIsToldOfADamagedStoreAndPlaysOnFromItsCopy) {
    ASSERT_TRUE(passes("flag STORY 41\nprofile DB_GOLD 0 500\nlaunch"));
    endAndDamageStore();
    EXPECT_TRUE(passes(R"(
        expect profile DB_GOLD 0 == 500
        launch
        until 3 key LogoInfo2
        expect key SystemRestored
        shot shots/start/store_restored.png
        tap 100 100
        wait 1
        expect scene Logo
        button SystemClose 0
        expect not key SystemRestored
        launch
        until 3 key LogoInfo2
        expect not key SystemRestored)"));
}

TEST_F(StoreTrouble, ACutOrGarbledStoreIsToldOfAndItsCopyUsed) {
    ASSERT_TRUE(passes("flag STORY 41\nlaunch"));
    for (const auto& damage : {cut, garble, zeroHeader}) {
        // The launch follows the write so that the copy holds the 500 by the time the file is
        // damaged.
        ASSERT_TRUE(passes("profile DB_GOLD 0 500\nlaunch"));
        endAndDamageStore(damage);
        EXPECT_TRUE(
            passes("expect profile DB_GOLD 0 == 500\nlaunch\nuntil 3 key LogoInfo2\nexpect key SystemRestored"));
        // Back to 0, so that the 500 of the next round cannot be left over from this one.
        EXPECT_TRUE(passes("button SystemClose 0\nprofile DB_GOLD 0 0"));
    }
}

TEST_F(StoreTrouble, WithoutACopyThePlayerIsToldBeforeStartingAfresh) {
    ASSERT_TRUE(passes("launch"));
    endAndDamageStore();
    EXPECT_TRUE(passes(R"(
        launch
        wait 3
        expect key SystemDamaged
        expect not button Agreement 2
        back
        expect button Agreement 2)"));
}

TEST_F(StoreTrouble, AFolderInUseIsLeftAlone) {
    // It must live until the run is over, as it is what holds the folder.
    const auto other = KeyValueStore::open(folder.path());
    EXPECT_EQ(run("launch"), Status::Failed);
    EXPECT_THAT(output, testing::HasSubstr("another Kestrune"));
}

}  // namespace
}  // namespace kestrune::drive
