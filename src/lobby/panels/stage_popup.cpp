/*
 * Shows a stage before battle, over a frame and start button that are built once. Everything that
 * depends on the stage lies on a separate page, which show empties and fills again. showCurrent
 * and showCleared both go through show, then use the pen it returns to add their own plate.
 */
#include "lobby/panels/stage_popup.h"

#include <fmt/core.h>

#include "lobby/panels/widgets.h"
#include "lobby/panels/world_commands.h"

namespace kestrune::lobby {
namespace {

constexpr Vec2 kPortraitPlace{kMiddle, 419};
// In seconds: 99 minutes, or 5940, shown when there is no best time.
constexpr int kNoBestTime = 99 * 60;

void addPlate(Ui ui, std::string_view picture, std::string text, Color color) {
    ui.image(picture, {kMiddle, 360});
    ui.literal(std::move(text), 14, {kMiddle + 18, 358}).tinted(color);
}

// The difficulty picks the combo needed for the second and third star; the first condition takes
// no number.
void addConditions(Ui ui, int difficulty, int stars) {
    const TextTable& texts = ui.texts();
    const std::array conditions{texts["MenuInfo37"], texts.format("MenuInfo38", kComboForTwoStars[difficulty]),
                                texts.format("MenuInfo38", kComboForThreeStars[difficulty])};
    for (int star = 0; star < kStarsPerStage; ++star) {
        const float x = kMiddle - 180 + 180 * star;
        ui.image("Stage_RedStar_Empty.png", {x, 294});
        // The red star lies over the empty one: with 2 stars, columns 0 and 1 are covered and
        // column 2 stays empty.
        if (star < stars) ui.image("RedStar2.png", {x, 294});
        ui.literal(conditions[star], 14, {x, 244}).aligned(Align::Centre).tinted(kGreen);
    }
}

}  // namespace

StagePopup::StagePopup(Ui ui) : stagePopup(modalLayer(ui, {kMap, MapTag::CloseStagePopup})), ui_(ui.in(stagePopup)) {
    mapPopupFrame(ui_, 560, {kMap, MapTag::CloseStagePopup});
    page_ = &ui_.layer();
    ui_.button("Stage_Battle2", {kMiddle, 125}, {kAdventureMap, AdventureTag::Start});
    ui_.image("Stage_Battle.png", {kMiddle, 165});
    ui_.label("MenuButton1", 30, {kMiddle, 115}).outlined(2);
    ui_.literal(numbered("x ", kBattleActionPoints), 14, {kMiddle + 2, 172}).anchored(anchor::kLeft).tinted(kGreen);
}

Ui StagePopup::show(Chapter chapter, int stage, int stars) {
    stagePopup.show();
    // Clears the last stage's title, portraits and plate. Only the page is emptied, so the frame
    // and start button remain.
    page_->removeChildren();
    const Ui ui = ui_.in(*page_);
    // Both numbers count from 0 in the code and from 1 on screen: chapter 0, stage 2 reads
    // "Chapter. 1 - 3".
    ui.literal(fmt::format("Chapter. {} - {}", chapter.number + 1, stage + 1), 22, {kMiddle, 560});
    for (const auto& [picture, offset] : stagePortraits(chapter, stage)) ui.image(picture, kPortraitPlace + offset);
    ui.image(stageRimPicture(stage), kPortraitPlace);
    addConditions(ui, chapter.difficulty, stars);
    return ui;
}

void StagePopup::showCurrent(Chapter chapter, int stage, int stars, int nextFloor) {
    addPlate(show(chapter, stage, stars), "Stage_StageBox.png", numbered("Stage ", nextFloor), kYellow);
}

void StagePopup::showCleared(Chapter chapter, int stage, int stars, int bestSeconds) {
    const Ui ui = show(chapter, stage, stars);
    addPlate(ui, "Stage_StageBox2.png", minutesAndSeconds(bestSeconds > 0 ? bestSeconds : kNoBestTime), kOrange);
    // Between the title and the portrait, the one place inside the frame where a line of that length fits.
    ui.label("MapButton91", 18, {kMiddle, 503}).fitted(580).tinted(kRed);
}

}  // namespace kestrune::lobby
