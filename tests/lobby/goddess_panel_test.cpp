/*
 * Opens the goddess panel's info box in each of four languages and measures whether its close
 * button covers the title.
 */
#include <fmt/core.h>

#include "drive/game/screen.h"
#include "lobby/panels/menu_commands.h"
#include "support/played_lobby.h"

namespace kestrune::lobby {
namespace {

class GoddessPanelTest : public PlayedLobby, public testing::WithParamInterface<int> {};

/// The info box opens over the panel's title; in no language may its close button hide the title's end.
TEST_P(GoddessPanelTest, TheInfoBoxLeavesTheTitleToBeRead) {
    // The language is set before the launch, so that the lobby starts in it. The waits let panel
    // and box open before anything is measured.
    ASSERT_TRUE(passes(
        fmt::format("flag Language {}\nlaunch\nwait 3\nbutton menuCallback {}\nwait 0.5\n"
                    "button menuCallback {}\nwait 0.3",
                    GetParam(), static_cast<int>(MenuTag::OpenGoddess), static_cast<int>(MenuTag::OpenGoddessInfo))));
    const Button* close = drive::pressableButton(game, {kMenu, MenuTag::CloseGoddessInfo});
    ASSERT_NE(close, nullptr);
    const std::string& title = lobby().texts["knightInfo22"];
    const std::vector<const Label*> labels = drive::readableLabels(game);
    // The label is found by its whole text, so the title must be readable as a single label.
    const auto shown = std::ranges::find(labels, title, &Label::text);
    ASSERT_NE(shown, labels.end()) << title;
    // Zero width means that the two boxes share no strip of the screen.
    EXPECT_EQ((*shown)->screenBox().overlap(close->screenBox()).width, 0) << title;
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, GoddessPanelTest, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace kestrune::lobby
