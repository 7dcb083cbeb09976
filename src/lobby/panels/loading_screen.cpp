/*
 * Builds a layer with a dark backdrop, a spinning circle, a tip and a hero who speaks a line in a
 * bubble. The tip and the hero are drawn separately, so they combine freely.
 */
#include "lobby/panels/loading_screen.h"

#include <fmt/core.h>

#include "engine/time/actions.h"

namespace kestrune::lobby {
namespace {

constexpr int kTips = 59;
constexpr int kSpeakers = 4;
// The speaker stands at full size, so its bubble rides above the tallest head, the tail pointing down at it.
constexpr float kBubbleY = 571;
constexpr float kBubbleLineY = kBubbleY + 16;

}  // namespace

Layer& addLoadingScreen(Ui ui, Chance& chance) {
    // The draw counts from 0 and the text keys from 1, so a draw of 4 gives TipText05.
    const int tip = chance.below(kTips) + 1;
    // One number picks both the skeleton and the line in the bubble; separate draws would give a
    // hero another's words.
    const int hero = chance.below(kSpeakers) + 1;
    Layer& screen = ui.layer();
    ui = ui.in(screen);
    ui.image("Common_BgBlack100_2.png", kScreenCentre).scaled({20, 10});
    ui.image("Loading_Tip.png", {kMiddle, 77});
    // Half a turn takes 0.7 seconds, so the circle comes round every 1.4.
    ui.image("Loading_Circle.png", {kMiddle, 206}).running(act::forever(act::rotateBy(0.7f, -180)));
    ui.image("Loading_Laoding.png", {kMiddle, 288});
    ui.image("Loading_Bubble.png", {kMiddle, kBubbleY});
    ui.label(fmt::format("TipText{:02}", tip), 20, {kMiddle, 76})
        .boxed({686, 0})
        .aligned(Align::Centre)
        .tinted(kYellow)
        .outlined(2);
    ui.skeleton(fmt::format("CH_{:03}", hero), kScreenCentre, 1).playing("MV");
    ui.label(numbered("TipStoryText", hero), 20, {kMiddle, kBubbleLineY}).aligned(Align::Centre);
    return screen;
}

}  // namespace kestrune::lobby
