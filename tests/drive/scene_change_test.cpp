/*
 * Checks that a change of scene releases the textures of the scene that was left. A script brings
 * the game to a first scene, the test keeps weak pointers to what that scene draws, a second
 * script moves on to GameScene2, and the pointers then tell which textures are still alive.
 */
#include "drive/played_game.h"
#include "engine/draw/texture.h"
#include "engine/scene/director.h"

namespace kestrune::drive {
namespace {

/// Each texture that the screen shows now, held weakly.
std::vector<std::weak_ptr<Texture>> shownTextures() {
    DrawList list;
    director().draw(list);
    std::vector<std::weak_ptr<Texture>> shown;
    for (const DrawList::Batch& batch : list.batches()) {
        // A texture drawn in several batches is listed once for each, so the share below counts
        // batches and not distinct textures.
        if (batch.texture) shown.push_back(batch.texture->weak_from_this());
    }
    return shown;
}

TEST(SceneChange, LetsGoOfWhatTheSceneThatWasLeftRead) {
    PlayedGame played;
    ASSERT_TRUE(played.passes(R"(flag STORY 200
        flag Tutorial 99
        flag REVIEW 5
        profile DB_Tutorial 0 1
        profile DB_Event 13 6
        profile DB_Knightage_Lv 0 40
        profile DB_Knight_Lv 1 1
        profile DB_Knight_Star 1 1
        profile DB_Stage 0 1
        profile DB_ACTNUM 0 50
        profile DB_Choice_Knight 0 0
        profile DB_Choice_Knight 1 999
        profile DB_Choice_Knight 2 999
        profile DB_Training 0 5
        launch
        until 3 key LogoInfo2
        tap 640 320
        until 5 log "START storyNum"
        wait 0.5)"));
    const std::vector<std::weak_ptr<Texture>> lobby = shownTextures();
    ASSERT_GT(lobby.size(), 5u);

    ASSERT_TRUE(
        played.passes("button menuCallback 40\nwait 0.5\nbutton menuCallback 50\nuntil 10 scene GameScene2\nwait 1"));
    const auto gone = std::ranges::count_if(lobby, [](const auto& texture) { return texture.expired(); });
    // More than half must be gone: of 10 entries, 6 pass (12 > 10) and 5 do not.
    EXPECT_GT(gone * 2, std::ssize(lobby)) << gone << " of " << lobby.size() << " were let go";
}

}  // namespace
}  // namespace kestrune::drive
