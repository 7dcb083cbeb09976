#include <fmt/core.h>

#include "drive/game/screen.h"
#include "lobby/panels/menu_commands.h"
#include "support/played_lobby.h"

namespace kestrune::lobby {
namespace {

class QuestPanelTest : public PlayedLobby {};

/// Every claim pays the keys, so each row shows them on the line of what its servant surely brings, and leaves the
/// line of luck to the currency.
TEST_F(QuestPanelTest, TheKeysStandOnTheLineOfWhatIsSure) {
    ASSERT_TRUE(passes(fmt::format("button menuCallback {}\nwait 0.5", static_cast<int>(MenuTag::OpenQuests))));
    const auto heightsOf = [this](const std::string& text) {
        std::vector<float> heights;
        for (const Label* label : drive::readableLabels(game)) {
            if (label->text() == text) heights.push_back(label->screenBox().centre().y);
        }
        return heights;
    };
    const std::vector<float> sure = heightsOf(lobby().texts["MenuInfo31"]);
    const std::vector<float> lucky = heightsOf(lobby().texts["MenuInfo32"]);
    const std::vector<const Sprite*> keys = drive::shownPictures(game, "Common_Top_Icon07Key.png");
    ASSERT_FALSE(keys.empty());
    const auto near = [](const std::vector<float>& heights, float y) {
        return std::ranges::any_of(heights, [y](float height) { return std::abs(height - y) < 5; });
    };
    for (const Sprite* key : keys) {
        const float y = key->screenBox().centre().y;
        EXPECT_TRUE(near(sure, y)) << y;
        EXPECT_FALSE(near(lucky, y)) << y;
    }
}

}  // namespace
}  // namespace kestrune::lobby
