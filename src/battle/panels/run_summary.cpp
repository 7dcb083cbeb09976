/*
 * Fills the pause and result popups with the same summary: the way out, an optional button to the
 * next stage, the currencies and the items won. Each popup owns a hidden cover with its summary
 * inside, and open() writes the current loot before showing it. Button presses leave as commands
 * whose tag names the choice, so the popups decide nothing themselves. The currency table and the
 * labels made from it share their row numbers.
 */
#include "battle/panels/run_summary.h"

#include "app/ui/colors.h"
#include "app/ui/motions.h"
#include "app/ui/widgets.h"
#include "battle/panels/floor_hud.h"
#include "battle/rules/stars.h"
#include "engine/scene/cover.h"
#include "engine/time/actions.h"

namespace kestrune::battle {
namespace {

struct Currency {
    LootIndex index;
    const char* icon;
    float offset;
};

constexpr std::array<Currency, 5> kCurrencies{{
    {kLootEmerald, "Common_Top_Icon03_Emerald.png", -412},
    {kLootSapphire, "Common_Top_Icon08Sapphire.png", -232},
    {kLootTopaz, "Common_Top_Icon02Topaz.png", -50},
    {kLootHonor, "Common_Top_Icon05Soulstone.png", 131},
    {kLootGold, "Common_Top_Icon06Coin.png", 312},
}};

constexpr int kColumns = 15;
constexpr int kSlots = 2 * kColumns;
constexpr Vec2 kPortal{kMiddle, 445};

// Fills the upper row from the left, then the lower one. Slot 17 is column 2 of the lower row: x
// is kMiddle - 365 and y is 52.
Vec2 slotPlace(int slot) {
    return {kMiddle - 511 + static_cast<float>(73 * (slot % kColumns)), slot < kColumns ? 127 : 52};
}

}  // namespace

// currencyMiddle shifts the currency row alone; the rest stays centred on kMiddle.
RunSummary::RunSummary(Ui ui, float currencyMiddle) : ui_(ui) {
    backdrop(ui, 100).scaled(22).faded(180);
    ui.image("Common_WhiteLine.png", {kMiddle, 352}).scaled({kWidth, 1});
    ui.image("Play_SanctuaryP.png", kPortal).scaled(2);
    leaveButton = &ui.button("Play_SanctuaryP", kPortal, {kMenuCallback2, MenuTag::Leave});
    ui.label("playInfo4", 24, {kMiddle, 535}).tinted(kYellow);
    ui.label("playInfo5", 16, {kMiddle, 247}).tinted(kGreen);
    for (std::size_t row = 0; row < kCurrencies.size(); ++row) {
        const Currency& currency = kCurrencies[row];
        currencyLabels_[row] = &iconWithAmount(ui, currency.icon, {currencyMiddle + currency.offset, 210}, 18);
    }
    for (int slot = 0; slot < kSlots; ++slot) ui.image("Main_ItemSlot.png", slotPlace(slot));
    // Added after the slot frames so that the items lie over them, and kept apart so that
    // showLoot() can clear the items without touching the frames.
    items_ = &ui.add<Group>();
}

// The tag tells from which popup the press came. Popups that offer no next stage skip this call,
// which is why users of the button and its label check for null.
void RunSummary::addNextButton(MenuTag tag) {
    nextButton_ = &ui_.button("Play_NextStage", {kMiddle + 261, 442}, {kMenuCallback2, tag});
    nextLabel = &ui_.label("playInfo91", 14, {kMiddle + 271, 428}).tinted(kYellow);
    ui_.image("Common_Act.png", {kMiddle + 254, 512});
    ui_.literal("x " + std::to_string(kBattleActionPoints), 16, {kMiddle + 280, 510}).tinted(kGreen);
}

void RunSummary::disableNext() {
    if (nextButton_) nextButton_->setEnabled(false);
}

void RunSummary::showLoot(const LootTally& loot) {
    for (std::size_t row = 0; row < kCurrencies.size(); ++row) {
        const int amount = loot[kCurrencies[row].index];
        // A currency of which nothing was won shows its 0 in red.
        currencyLabels_[row]->tinted(amount > 0 ? kWhite : kRed).setText(std::to_string(amount));
    }
    // The summary can be shown again with newer loot, so the old pictures go first.
    items_->removeChildren();
    const Ui ui = ui_.in(*items_);
    int slot = 0;
    for (const auto& [index, count] : loot.entries()) {
        // Currencies have their own row above. The slot number moves on for drawn items alone, so
        // skipped entries leave no gaps; once the 30 slots are full, further items are not shown.
        if (isCurrency(index) || slot == kSlots) continue;
        const Vec2 place = slotPlace(slot++);
        ui.image(lootIcon(index), place);
        ui.literal("x" + std::to_string(count), 14, place - Vec2{0, 27});
    }
}

// The summary and labels are built inside pauseLayer, so it must be declared before them. The back
// key sends the same command as the close button.
PausePopup::PausePopup(Ui scene, bool offersNext)
    : pauseLayer(scene.add<Cover>().onBack({kMenuCallback2, MenuTag::Resume}).hidden()),
      summary_(scene.in(pauseLayer), kPopupMiddle),
      pauseStageLabel(scene.in(pauseLayer).label(28, {kMiddle, 314}).tinted(kYellow)),
      pauseMapLabel(scene.in(pauseLayer).label(14, {kMiddle, 285}).tinted(kOrange)) {
    if (offersNext) summary_.addNextButton(MenuTag::NextFromPause);
    closeButton(scene.in(pauseLayer), {kWidth - 258, 572}, {kMenuCallback2, MenuTag::Resume});
}

// Title and loot are written at each opening, as both may have changed since the last pause.
void PausePopup::open(std::string floorTitle, const LootTally& loot) {
    pauseStageLabel.setText(std::move(floorTitle));
    summary_.showLoot(loot);
    pauseLayer.show();
}

ResultPopup::ResultPopup(Ui scene, bool offersNext)
    // The back key on the result pauses, as it does in play, and the pause opens over the result.
    : resultLayer(scene.add<Cover>().onBack(Cover::Back::PassOn).hidden()),
      ui_(scene.in(resultLayer)),
      summary_(ui_, kMiddle) {
    // Leaving pulses here; in the pause popup the same button stays still.
    summary_.leaveButton->run(pulse(0.9f, 1, 0.3f));
    if (offersNext) summary_.addNextButton(MenuTag::NextFromResult);
    ui_.label("playInfo24", 50, {kMiddle, 305});
}

void ResultPopup::open(const LootTally& loot, bool goesOn) {
    // When the run goes on, the next button gets another caption; without that button there is no
    // label to change.
    if (goesOn && summary_.nextLabel) summary_.nextLabel->setText(ui_.texts()["playInfo90"]);
    summary_.showLoot(loot);
    descendingGoddess(ui_);
    resultLayer.show();
}

// The number of stars picks the animation. It plays once, stays for 4.5 seconds from the start and
// has faded out by 4.8.
void ResultPopup::showStars(int stars) {
    ui_.skeleton("Play_Victory", {kMiddle, 453})
        .playing(starFanfare(stars).animation, Play::Once)
        .run(act::sequence(act::delay(4.5f), act::fadeOut(0.3f)));
}

void ResultPopup::showClearTime(int seconds) {
    ui_.literal(clockText(seconds), 30, {kMiddle, 569}).tinted(kOrange);
    ui_.label("playInfo25", 18, {kMiddle, 600}).tinted(kOrange);
}

}  // namespace kestrune::battle
