/*
 * Plays the cleared-floor banner as several timed actions that start together in show() and are
 * matched only by their delays. The line opens from 0.3 to 0.8 seconds, the words unfold from it
 * until 1.0, and the loot is shown from 1.0 to 3.3, when the words fold again. Line and words are
 * gone by 3.5, and the whole layer hides at 3.8, which is also when isShown() turns false. A
 * change to one duration therefore needs the others checked.
 */
#include "battle/panels/clear_banner.h"

#include "app/ui/motions.h"
#include "profile/amounts.h"

namespace kestrune::battle {
namespace {

using namespace act;

constexpr int kMostShown = 15;
// Full width and no height, so the words unfold vertically. The title is anchored at its bottom
// and the line below it at its top, so they open away from each other.
constexpr Vec2 kFlat{1, 0};

// Clears what is left of an earlier showing first, so that two sequences never pull at the same
// node.
void restart(Node& node, Action action) {
    node.stopActions();
    node.run(std::move(action));
}

}  // namespace

// The layer must be declared before `ui_`, and `ui_` before the parts, since each is built from
// the one before.
ClearBanner::ClearBanner(Ui ui)
    : stageClearLayer(ui.layer().hidden()),
      ui_(ui.in(stageClearLayer)),
      stageClearBg(ui_.image("StageClear_Bg.png", kScreenCentre).scaled(12).faded()),
      stageClearLine(ui_.image("Common_WhiteLine.png", {kMiddle, 352}).scaled({0, 1})),
      stageClearTitleLabel(ui_.label(72, {kMiddle, 357}).anchored(anchor::kBottom).scaled(kFlat)),
      stageClearSubLabel(ui_.label("playInfo27", 72, {kMiddle, 340}).anchored(anchor::kTop).scaled(kFlat)),
      clearLootLayer(ui_.layer().hidden()) {
    stageClearSubLabel.setColor(kGrey);
}

void ClearBanner::show(const std::string& title, const LootTally& loot) {
    stageClearTitleLabel.setText(title);
    fillStrip(loot);

    const Action unfold = sequence(delay(0.8f), scaleTo(0.2f, 1), delay(2.3f), scaleTo(0.2f, kFlat));
    restart(stageClearLayer, showFor(3.8f));
    restart(stageClearBg, fadeThrough(0.3f, 3.2f));
    restart(stageClearLine, sequence(delay(0.3f), scaleTo(0.5f, {1200, 1}), delay(2.2f), scaleTo(0.5f, {0, 1})));
    restart(stageClearTitleLabel, unfold);
    restart(stageClearSubLabel, unfold);
    restart(clearLootLayer, sequence(delay(1), showFor(2.3f)));
}

void ClearBanner::hide() {
    // Stopping the layer's own action also drops the rest of its 3.8 seconds.
    stageClearLayer.hidden().stopActions();
}

void ClearBanner::fillStrip(const LootTally& loot) {
    // The strip is rebuilt at each showing, so the last floor's loot has to go first, even when
    // the new tally is empty.
    clearLootLayer.removeChildren();
    const auto entries = loot.entries();
    // Of 20 entries the first 15 are shown, in the tally's order, and the rest are left out.
    const int count = std::min(static_cast<int>(entries.size()), kMostShown);
    if (count == 0) return;

    const Ui layer = ui_.in(clearLootLayer);
    layer.label("playInfo5", 16, {kMiddle, 247}).tinted(kGreen);
    // A rich floor's strip shrinks to fit the screen.
    const float scale = std::min(1.f, kWidth / static_cast<float>(count * kLootStripSpacing));
    // Slots are placed around the group's own origin, so scaling the group shrinks pictures,
    // numbers and gaps together. A strip twice as wide as the screen gets a scale of 0.5.
    const Ui strip = layer.in(layer.add<Group>().at({kMiddle, 157}).scaled(scale));
    for (int place = 0; place < count; ++place) {
        const LootTally::Entry& entry = entries[static_cast<std::size_t>(place)];
        const int x = lootStripOffset(place, count);
        strip.image("Play_ItemSlot2.png", {x, 0});
        strip.image(lootIcon(entry.index), {x, 0}).scaled(1.5f);
        strip.literal("x " + commaNumber(entry.count), 18, {x, -62}).fitted(kLootStripSpacing);
    }
}

}  // namespace kestrune::battle
