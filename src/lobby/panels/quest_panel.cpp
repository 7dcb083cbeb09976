/*
 * Builds a scrolling list with one row for each quest on the board, and brings a row up to date
 * from its quest and timer. The timer steers nearly all of a row: one value stands for idle, one
 * for finished, and others are seconds left to run. `QuestRow` creates its pictures and labels
 * once and `show` then only changes them, save for the servant's figure, which is loaded at the
 * first `show` that finds the quest open.
 */
#include "lobby/panels/quest_panel.h"

#include <fmt/core.h>

#include "app/ui/motions.h"
#include "lobby/panels/depth.h"
#include "lobby/panels/event_commands.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/reward_icons.h"
#include "lobby/panels/unit_traits.h"
#include "lobby/panels/widgets.h"
#include "lobby/rules/calendar.h"

namespace kestrune::lobby {
namespace {

constexpr int kRowHeight = 120;
// Lifts the figures and the lock cover over what a row draws with its plain `ui`, such as texts,
// buttons and rewards.
constexpr int kFrontZ = 8;

// The two lines of what a claim brings start just right of their captions, which end at x 458.
constexpr float kGoodsLeft = 468;
constexpr float kSureLine = 56;
constexpr float kLuckyLine = 20;
/// A count stands this close after its own icon, and the next icon this far after the count, so that no count reads
/// as its neighbour's.
constexpr float kCountGap = 6;
constexpr float kGoodsGap = 30;

// An icon and the count that follows it; `lineUp` moves both and owns neither.
struct Amount {
    Sprite* icon;
    Label* count;
};

/// Lays goods out in a line from `kGoodsLeft`, by what their pictures and their counts fill.
void lineUp(std::initializer_list<Amount> goods) {
    // `x` is where the next visible edge belongs. Take an icon at scale 0.9 whose ink starts at 4
    // and is 40 wide: it is set at 464.4 so that its ink starts at 468, its count goes to 510, and
    // if that is 20 wide the next ink starts at 560.
    float x = kGoodsLeft;
    for (const Amount& good : goods) {
        const float scale = good.icon->scale().x;
        const Rect ink = good.icon->inkBox();
        good.icon->setPosition({x - ink.x * scale, good.icon->position().y});
        x += ink.width * scale + kCountGap;
        good.count->setPosition({x, good.count->position().y});
        x += good.count->size().width + kGoodsGap;
    }
}

}  // namespace

// The close button is made from the outer `ui`, before `ui` is turned to the layer, and so is no
// child of it.
QuestPanel::QuestPanel(Ui ui, const QuestBoard& board)
    : questLayer(fullScreenLayer(ui, {kMenu, MenuTag::CloseQuests})),
      close_(closeButton(ui.z(depth::kTopBar + 1), {1100, 595}, {kMenu, MenuTag::CloseQuests}).hidden()) {
    ui = ui.in(questLayer);
    ui.image("Map_Bg_B.png", {}).anchored(anchor::kBottomLeft).scaled(1.25f);
    ui.image("Main_Quest_Out.png", {60, 518});
    ui.label("HomeButton1", 16, {60, 496});
    ui.label("MapButton92", 20, {kMiddle, 565}).tinted(kYellow);
    ScrollView& questScrollView = ui.scrollView(Axis::Vertical, {112, 0, 960, 540}, {960, kQuestCount * kRowHeight});
    for (int place = 0; place < kQuestCount; ++place) {
        // Heights count from the bottom, so the first quest gets the greatest: with ten quests,
        // place 0 is centred at 1140 and place 9 at 60.
        const Vec2 at{480, (kQuestCount - place) * kRowHeight - kRowHeight / 2};
        rows.emplace_back(ui.in(ui.in(questScrollView.content()).image("Main_Blank2.png", at)), place, board[place]);
    }
}

// Both have to be switched, since hiding the layer does not hide the button.
void QuestPanel::setShown(bool shown) {
    questLayer.setVisible(shown);
    close_.setVisible(shown);
}

QuestRow::QuestRow(Ui ui, int place, const Quest& quest) : ui_(ui.z(kFrontZ)) {
    questIdleSkeleton = &ui_.skeleton("Zzz", {246, 80}).playing("MV");
    questLockCover = &ui_.image("Main_Blank_Lock.png", {465, 56});
    const std::string& servant = ui.texts()[numbered("ServantName", quest.servant)];
    ui_.in(*questLockCover).literal(ui.texts().format("MenuString20", servant), 18, {540, 56}).aligned(Align::Centre);
    ui.label("QuestHeading", 28, {54, 81}).fitted(90);
    ui.literal(std::to_string(place + 1), 40, {54, 36});
    ui.label(numbered("Quest", place + 1), 18, {540, 90}).tinted(kYellow).fitted(500);
    // One frame for each level from 0 to `kMaxUnitStar`.
    questLevelMark = &ui.oneOf(frameNames("Common_LevelS", 1, kMaxUnitStar + 1), {175, 97});
    // Both buttons share one spot and one label. The start button stays there, disabled, while the
    // claim button comes and goes over it.
    questStartButton = &ui.button("Main_Redbutton", {876, 56}, {kQuestCallback, tagAt(QuestTag::Start, place)});
    questCompleteButton = &ui.button("Main_Yellowbutton", {876, 56}, {kQuestCallback, tagAt(QuestTag::Claim, place)});
    questButtonLabel = &ui.label(18, {876, 58}).fitted(88);
    addRewards(ui, quest);
}

/// Every claim brings the materials and the keys, so both stand on the line of what is sure; only the currency waits
/// on luck. `show` lines them up.
void QuestRow::addRewards(Ui ui, const Quest& quest) {
    // Left at x 0, as `lineUp` sets x later and keeps only the height.
    const auto onLine = [](Sprite& icon, float line) -> Sprite& { return icon.anchored(anchor::kLeft).at({0, line}); };
    const auto count = [&ui](float line) -> Label& { return ui.label(18, {0, line}).anchored(anchor::kLeft); };
    ui.label("MenuInfo31", 18, {458, kSureLine}).anchored(anchor::kRight);
    // Groups count from 0 and pictures from 1: group 0 takes "Material01.png".
    materialIcon_ = &onLine(ui.image(numbered("Material0", quest.materialGroup + 1) + ".png", {}), kSureLine);
    questItemCountLabel = &count(kSureLine);
    keyIcon_ = &onLine(smallIcon(ui, Good::Keys, {}).scaled(0.9f), kSureLine);
    keyCountLabel_ = &count(kSureLine);
    // Set only here: `show` renews the other two counts but not the keys.
    keyCountLabel_->setText(timesText(quest.keys));
    ui.label("MenuInfo32", 18, {458, kLuckyLine}).anchored(anchor::kRight).tinted(kOrange);
    questCurrencyIcon = &onLine(smallIcon(ui, quest.gi_questReward.kind, {}), kLuckyLine + 2);
    questRewardLabel = &count(kLuckyLine);
}

// Needs to run once before the row is seen, since the rewards have no place until then.
void QuestRow::show(const Quest& quest, int timer, bool counting) {
    const bool live = quest.open && counting;
    questLockCover->setVisible(!quest.open);
    // No frame is chosen for a locked quest.
    questLevelMark->choose(quest.open ? quest.gi_questLv : -1);
    questItemCountLabel->setText(timesText(quest.gi_questItemCount));
    questRewardLabel->setText(timesText(quest.gi_questReward.amount));
    // Only after the texts are set, because each count's width decides where the next icon goes.
    lineUp({{materialIcon_, questItemCountLabel}, {keyIcon_, keyCountLabel_}});
    lineUp({{questCurrencyIcon, questRewardLabel}});
    questStartButton->setEnabled(live && timer == kQuestIdle);
    questCompleteButton->setVisible(live && timer == kQuestFinished);
    questButtonLabel->setText(live ? statusText(timer) : "");
    // Above zero the servant is at work; at zero or below it rests.
    questIdleSkeleton->setVisible(quest.open && timer <= 0);
    if (quest.open) showServant(quest.servant, timer > 0);
    // Null until the quest has been seen open; after that the figure is kept and merely hidden if
    // the quest is locked.
    if (questServantSkeleton) questServantSkeleton->setVisible(quest.open);
}

void QuestRow::showServant(ServantId servant, bool atWork) {
    // Without this, each `show` would start the running animation over. The first call passes
    // whatever `atWork` is, as there is no figure yet.
    if (questServantSkeleton && atWork == atWork_) return;
    if (!questServantSkeleton) questServantSkeleton = &ui_.skeleton(servantSkeleton(servant), {176, 15}).scaled(0.7f);
    questServantSkeleton->playing(atWork ? "AK" : "ST");
    atWork_ = atWork;
}

// The two fixed values must be caught before the timer is read as seconds. 3725 gives 01:02:05,
// and the hours run on past a day: 90000 gives 25:00:00.
std::string QuestRow::statusText(int timer) const {
    if (timer == kQuestIdle) return ui_.texts()["MenuInfo26"];
    if (timer == kQuestFinished) return ui_.texts()["MissionOK"];
    return fmt::format("{:02}:{:02}:{:02}", timer / kSecondsPerHour, timer % kSecondsPerHour / 60, timer % 60);
}

}  // namespace kestrune::lobby
