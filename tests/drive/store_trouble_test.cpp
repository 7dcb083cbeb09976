#include <fstream>

#include "played_game.h"

namespace kestrune::drive {
namespace {

class StoreTrouble : public testing::Test, public PlayedGame {
protected:
    void endAndDamageStore() {
        game.back();
        std::ofstream(folder.path() / "store.db") << "What a failing disk left of it.";
    }
};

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
    const auto other = KeyValueStore::open(folder.path());
    EXPECT_EQ(run("launch"), Status::Failed);
    EXPECT_THAT(output, testing::HasSubstr("another Kestrune"));
}

}  // namespace
}  // namespace kestrune::drive
