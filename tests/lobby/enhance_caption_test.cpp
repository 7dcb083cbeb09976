/*
 * Plays the servants lesson up to the enhance step once per language and checks that the pointing
 * hand never overlaps the caption Servant17. The hand moves, so its drawn area is gathered over
 * sixty frames into one rectangle, which is then compared with the caption's box on screen.
 */
#include <fmt/core.h>

#include "app/text/language.h"
#include "drive/game/screen.h"
#include "support/played_lobby.h"

namespace kestrune::lobby {
namespace {

/// The servants lesson, brought to the step where its hand points from above at the enhance button, in a language.
class EnhanceCaptionTest : public PlayedLobby, public testing::WithParamInterface<Language> {
protected:
    // Flags and balances are set before launch so that the lobby starts with them. The buttons
    // after it depend on each other's screens, so their order and the waits between them matter.
    void reachEnhanceStep() {
        ASSERT_TRUE(passes(fmt::format(R"(flag Language {}
flag STORY 49
flag Tutorial 1
flag REVIEW 0
profile DB_Tutorial 0 0
profile DB_Knightage_Lv 0 5
profile DB_Ticket 2 1
profile DB_GOLD 0 5000
profile DB_HONOR 0 5000
launch
wait 4
button menuCallback 900
wait 4
back
button ServantBuy 2
wait 4
button menuCallback 1002
until 8 button ServantCallback 4446
back
wait 4
button menuCallback 20
wait 4
button ServantChoiceCallback 0
wait 4
button ServantCallback 80
wait 4
back
button ServantCallback 100
wait 4
button ServantEnchantCallback 0
wait 4
button ServantUpChoiceCallback 0
wait 1)",
                                       GetParam().flagValue)));
    }

    /// All that the hand covers as it bobs, over a whole cycle.
    Rect handsReach() {
        Rect reach;
        for (int frame = 0; frame < 60; ++frame) {
            const std::vector<const Sprite*> hands = drive::shownPictures(game, "Common_Touch.png");
            EXPECT_EQ(hands.size(), 1u);
            for (const Sprite* hand : hands) {
                // The ink box is mapped to screen coordinates, the same space as the label's
                // screenBox.
                const Rect ink = hand->toScreen()(hand->inkBox());
                // The first frame seeds the union, so the default rectangle does not widen it.
                if (frame == 0) reach = ink;
                const float left = std::min(reach.x, ink.x);
                const float bottom = std::min(reach.y, ink.y);
                // Width comes from the outer edges: spans 10 to 30 and 14 to 34 join to x 10,
                // width 24.
                reach = {left, bottom, std::max(reach.right(), ink.right()) - left,
                         std::max(reach.top(), ink.top()) - bottom};
            }
            game.wait(1.0 / 60);
        }
        return reach;
    }
};

TEST_P(EnhanceCaptionTest, TheLessonsHandCoversNoneOfTheEnhanceLevelsCaption) {
    reachEnhanceStep();
    // Read after the launch in the chosen language, so the comparison with the label text fits
    // each translation.
    const std::string& caption = lobby().texts["Servant17"];
    const Rect reach = handsReach();
    int found = 0;
    for (const Label* label : drive::readableLabels(game)) {
        if (label->text() != caption) continue;
        ++found;
        const Rect box = label->screenBox();
        EXPECT_FALSE(box.intersects(reach))
            << fmt::format("{} at ({}, {}, {}, {}) under the hand at ({}, {}, {}, {})", caption, box.x, box.y,
                           box.width, box.height, reach.x, reach.y, reach.width, reach.height);
    }
    // Without this count, a caption that is not on screen would pass with nothing compared.
    EXPECT_EQ(found, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, EnhanceCaptionTest, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::to_string(info.param.flagValue); });

}  // namespace
}  // namespace kestrune::lobby
