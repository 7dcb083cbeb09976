/*
 * Starts the game on a profile with a cleared stage, walks through the menus to that stage's popup
 * and measures the caption on screen. It runs once for each language number, since the length of
 * the text changes with the language.
 */
#include <fmt/core.h>

#include "drive/game/screen.h"
#include "lobby/panels/world_commands.h"
#include "support/played_lobby.h"

namespace kestrune::lobby {
namespace {

class StagePopupTest : public PlayedLobby, public testing::WithParamInterface<int> {};

/// A cleared stage tells how its replay runs inside the popup's frame, in every language, over none of its words.
TEST_P(StagePopupTest, TheCaptionOfAClearedStageStandsInsideTheFrame) {
    // The profile and the language are set ahead of `launch`, so the game starts with them.
    ASSERT_TRUE(
        passes(fmt::format("profile DB_Stage 0 31\nflag Language {}\nlaunch\nwait 3\nbutton menuCallback {}\n"
                           "wait 0.5\nbutton AdventureMapCallback {}\nwait 0.3\nbutton AdventureMapCallback {}",
                           GetParam(), static_cast<int>(MenuTag::OpenAdventure),
                           static_cast<int>(AdventureTag::OpenStageList), static_cast<int>(AdventureTag::FirstStage))));
    Rect frame;
    for (const Sprite* corner : drive::shownPictures(game, "Main_RankBg.png")) {
        const Rect box = corner->screenBox();
        // The first box replaces the empty one; otherwise the union would stretch to the origin.
        if (frame.width == 0) frame = box;
        const float left = std::min(frame.x, box.x);
        const float bottom = std::min(frame.y, box.y);
        frame = {left, bottom, std::max(frame.right(), box.right()) - left, std::max(frame.top(), box.top()) - bottom};
    }
    ASSERT_GT(frame.width, 0);

    const std::string& caption = lobby().texts["MapButton91"];
    const std::vector<const Label*> labels = drive::readableLabels(game);
    const auto shown = std::ranges::find(labels, caption, &Label::text);
    ASSERT_NE(shown, labels.end()) << caption;
    const Rect box = (*shown)->screenBox();
    // Two opposite corners suffice, as the boxes are upright rectangles.
    EXPECT_TRUE(frame.contains({box.x, box.y}) && frame.contains({box.right(), box.top()})) << caption;
    for (const Label* other : labels) {
        if (other == *shown) continue;
        const Rect shared = box.overlap(other->screenBox());
        // Labels that merely touch share a box without width or height, which is allowed.
        EXPECT_TRUE(shared.width == 0 || shared.height == 0) << caption << " over " << other->text();
    }
}

// These numbers go to the `Language` flag; a new language needs its own here.
INSTANTIATE_TEST_SUITE_P(EachLanguage, StagePopupTest, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace kestrune::lobby
