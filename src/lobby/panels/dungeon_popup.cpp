/*
 * Shows one dungeon at a time in a popup whose frame, enter and sweep buttons and info box are
 * built once. show() clears dungeonPage and redraws on it all that depends on the dungeon, then
 * sets the state and prices of the lasting buttons for the chosen difficulty. A new choice
 * therefore needs another call of show(). The info box is a separate layer over the page, filled
 * by showInfo() and left alone by show().
 */
#include "lobby/panels/dungeon_popup.h"

#include <fmt/core.h>

#include "lobby/panels/map_widgets.h"
#include "lobby/panels/widgets.h"
#include "lobby/panels/world_commands.h"

namespace kestrune::lobby {
namespace {

std::string nameKey(Dungeon dungeon) {
    return numbered("MapButton", 33 + dungeon.entrance());
}

// Cleared wins over a floor count, and a difficulty with no floor done yet gets no line at all.
void addFloor(Ui ui, Vec2 at, DungeonProgress progress, int difficulty) {
    if (progress.isCleared(difficulty)) {
        ui.literal("CLEAR", 16, at).tinted(kRed);
    } else if (progress.floor(difficulty) > 0) {
        ui.literal(fmt::format("{} STAGE", progress.floor(difficulty)), 16, at).tinted(kYellow);
    }
}

/// The chosen difficulty is the disabled button, which shows its colours.
void addDifficulty(Ui ui, Dungeon dungeon, DungeonProgress progress, int difficulty, bool chosen) {
    // Difficulties count from 1 but columns, pictures, texts and tags from 0: difficulty 3 is
    // column 2, at x = kMiddle + 74.
    const int column = difficulty - 1;
    const float x = kMiddle - 226 + 150 * column;
    const std::string grey = difficultyPicture(column, true);
    // A locked difficulty is a plain picture, not a button, so it sends no command. Its caption is
    // a child of the lock, and {24, -40} is a place within the lock.
    if (progress.isLocked(difficulty)) {
        ui.image(grey, {x, 313});
        Sprite& lock = ui.image("Common_Lock.png", {x, 313});
        ui.in(lock)
            .label(numbered("MapButton", 20 + column), 16, {24, -40})
            .aligned(Align::Centre)
            .tinted(kGreen)
            .fitted(140);
    } else {
        // The tag tells the handler both the entrance and the difficulty. Disabling the chosen one
        // also keeps it from being chosen again.
        const Command command{kMap, tagAt(firstDifficultyTag(dungeon.entrance()), column)};
        ui.button({grey, grey, difficultyPicture(column)}, {x, 313}, command).disabled(chosen);
    }
    ui.label(difficultyNameKey(column), 12, {x, 283}).tinted(kOrange);
    addFloor(ui, {x, 373}, progress, difficulty);
}

/// What a dungeon holds is what its first sweep gives.
void addTreasures(Ui ui, Dungeon dungeon) {
    // The row is centred by starting half its width to the left: three treasures stand 80 apart
    // from kMiddle - 80, four stand 60 apart from kMiddle - 90. With no treasures the loop never
    // runs, so the start is not used.
    const std::vector<Goods> treasures = dungeon.sweepReward(1);
    const float spacing = treasures.size() > 3 ? 60 : 80;
    float x = kMiddle - spacing * static_cast<float>(treasures.size() - 1) / 2;
    for (const Goods& treasure : treasures) {
        ui.image(infoOf(treasure.kind).priceIcon, {x, 162}).scaled(isTicket(treasure.kind) ? 1.3f : 1);
        x += spacing;
    }
    ui.image("Map_TextBlack.png", {kMiddle, 211});
    ui.label("MapButton6", 18, {kMiddle, 211}).tinted(kBlue);
}

}  // namespace

// The popup begins at scale 0, so it stays invisible until whoever opens it scales it up.
DungeonPopup::DungeonPopup(Ui ui)
    : dungeonPopup(modalLayer(ui, {kMap, MapTag::ClosePopup}).scaled(0)), ui_(ui.in(dungeonPopup)) {
    mapPopupFrame(ui_, 568, {kMap, MapTag::ClosePopup});
    // Made before the buttons, so that a page redrawn later still lies beneath them.
    dungeonPage = &ui_.layer();
    dungeonEnterButton = &ui_.button("Map_Enter", {kMiddle + 150, 60}, {kMap, MapTag::Enter});
    dungeonSweepButton = &ui_.button("Map_Clear", {kMiddle - 150, 60}, {kMap, MapTag::Sweep});
    ui_.in(*dungeonEnterButton).label("MapButton8", 30, {124, 43});
    ui_.in(*dungeonSweepButton).label("MapButton25", 30, {124, 43});
    dungeonEnterCostLabel = &ui_.label(18, {kMiddle + 155, 85}).anchored(anchor::kLeft);
    dungeonSweepCostLabel = &ui_.label(18, {kMiddle - 145, 85}).anchored(anchor::kLeft);
    ui_.button("Map_Info", {kMiddle - 278, 569}, {kMap, MapTag::ShowInfo});

    // Built last, to lie over the page and the buttons. Its box sends the same ClosePopup as the
    // popup itself, so a handler needs isInfoShown() to tell which of the two to close.
    dungeonInfoLayer = &ui_.layer().hidden();
    const Ui info = ui_.in(*dungeonInfoLayer);
    info.button({.normal = "Common_blankblack06.png"}, {kMiddle, 320}, {kMap, MapTag::ClosePopup}).scaled(2.5f);
    infoTitle_ = &info.label(20, {kMiddle, 474}).tinted(kYellow);
    dungeonInfoLabel = &info.label(16, {kMiddle, 270}).boxed({554, 325}).tinted(kGreen);
}

// Neither opens the popup nor hides the info box, so it can be called again while the popup is
// open.
void DungeonPopup::show(Dungeon dungeon, DungeonProgress progress, int chosenDifficulty) {
    dungeonPage->removeChildren();
    const Ui ui = ui_.in(*dungeonPage);
    ui.label(nameKey(dungeon), 12, {kMiddle, 568}).aligned(Align::Centre);
    ui.image(fmt::format("Map_SlotBattle{:02}.png", dungeon.kind()), {kMiddle, 461});
    if (dungeon.isWeekly()) ui.label(dungeon.noticeKey(1), 16, {kMiddle, 426}).tinted(kYellow);
    for (int difficulty = 1; difficulty <= kDifficultyCount; ++difficulty) {
        addDifficulty(ui, dungeon, progress, difficulty, difficulty == chosenDifficulty);
    }
    addTreasures(ui, dungeon);

    dungeonEnterButton->setEnabled(progress.canEnter(chosenDifficulty));
    dungeonSweepButton->setEnabled(progress.canSweep(chosenDifficulty));
    // The entry price is the same for every difficulty, while the sweep price follows the chosen
    // one.
    dungeonEnterCostLabel->setText(numbered("x ", dungeon.entryPrice().amount));
    dungeonSweepCostLabel->setText(numbered("x ", dungeon.sweepPrice(chosenDifficulty).amount));
}

void DungeonPopup::showInfo(Dungeon dungeon) {
    const TextTable& texts = ui_.texts();
    // The box keeps its own copy of the dungeon's texts, so it has to be filled again for another
    // dungeon. The cooldown is given in whole minutes, any remainder being dropped.
    infoTitle_->setText(texts[nameKey(dungeon)]);
    const std::string rules = texts.format("MapInfo7", kDungeonCooldownSeconds / 60);
    dungeonInfoLabel->setText(texts[numbered("MapInfo", dungeon.entrance() + 1)] + "\n\n" + rules);
    dungeonInfoLayer->show();
}

}  // namespace kestrune::lobby
