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
constexpr int kFrontZ = 8;

}  // namespace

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
        const Vec2 at{480, (kQuestCount - place) * kRowHeight - kRowHeight / 2};
        rows.emplace_back(ui.in(ui.in(questScrollView.content()).image("Main_Blank2.png", at)), place, board[place]);
    }
}

void QuestPanel::setShown(bool shown) {
    questLayer.setVisible(shown);
    close_.setVisible(shown);
}

QuestRow::QuestRow(Ui ui, int place, const Quest& quest) : ui_(ui.z(kFrontZ)) {
    questIdleSkeleton = &ui_.skeleton("Zzz", {246, 80}).playing("MV");
    questLockCover = &ui_.image("Main_Blank_Lock.png", {465, 56});
    const std::string& servant = ui.texts()[numbered("ServantName", quest.servant)];
    ui_.in(*questLockCover).literal(ui.texts().format("MenuString20", servant), 18, {540, 56}).aligned(Align::Centre);
    ui.label("HomeButton1", 28, {54, 81}).fitted(90);
    ui.literal(std::to_string(place + 1), 40, {54, 36});
    ui.label(numbered("Quest", place + 1), 18, {540, 90}).tinted(kYellow).fitted(500);
    questLevelMark = &ui.oneOf(frameNames("Common_LevelS", 1, kMaxUnitStar + 1), {175, 97});
    questStartButton = &ui.button("Main_Redbutton", {876, 56}, {kQuestCallback, tagAt(QuestTag::Start, place)});
    questCompleteButton = &ui.button("Main_Yellowbutton", {876, 56}, {kQuestCallback, tagAt(QuestTag::Claim, place)});
    questButtonLabel = &ui.label(18, {876, 58}).fitted(88);
    addRewards(ui, quest);
}

/// The keys come with every claim, so they stand on the line of what the servant surely brings; only the currency
/// waits on luck.
void QuestRow::addRewards(Ui ui, const Quest& quest) {
    ui.label("MenuInfo31", 18, {458, 56}).anchored(anchor::kRight);
    ui.image(numbered("Material0", quest.materialGroup + 1) + ".png", {468, 56}).anchored(anchor::kLeft);
    questItemCountLabel = &ui.label(18, {653, 56}).anchored(anchor::kLeft);
    smallIcon(ui, Good::Keys, {712, 56}).anchored(anchor::kLeft).scaled(0.9f);
    ui.literal(timesText(quest.keys), 18, {747, 56}).anchored(anchor::kLeft);
    ui.label("MenuInfo32", 18, {458, 20}).anchored(anchor::kRight).tinted(kOrange);
    smallIcon(ui, quest.gi_questReward.kind, {483, 22});
    questRewardLabel = &ui.label(18, {503, 20}).anchored(anchor::kLeft);
}

void QuestRow::show(const Quest& quest, int timer, bool counting) {
    const bool live = quest.open && counting;
    questLockCover->setVisible(!quest.open);
    questLevelMark->choose(quest.open ? quest.gi_questLv : -1);
    questItemCountLabel->setText(timesText(quest.gi_questItemCount));
    questRewardLabel->setText(timesText(quest.gi_questReward.amount));
    questStartButton->setEnabled(live && timer == kQuestIdle);
    questCompleteButton->setVisible(live && timer == kQuestFinished);
    questButtonLabel->setText(live ? statusText(timer) : "");
    questIdleSkeleton->setVisible(quest.open && timer <= 0);
    if (quest.open) showServant(quest.servant, timer > 0);
    if (questServantSkeleton) questServantSkeleton->setVisible(quest.open);
}

void QuestRow::showServant(ServantId servant, bool atWork) {
    if (questServantSkeleton && atWork == atWork_) return;
    if (!questServantSkeleton) questServantSkeleton = &ui_.skeleton(servantSkeleton(servant), {176, 15}).scaled(0.7f);
    questServantSkeleton->playing(atWork ? "AK" : "ST");
    atWork_ = atWork;
}

std::string QuestRow::statusText(int timer) const {
    if (timer == kQuestIdle) return ui_.texts()["MenuInfo26"];
    if (timer == kQuestFinished) return ui_.texts()["MissionOK"];
    return fmt::format("{:02}:{:02}:{:02}", timer / kSecondsPerHour, timer % kSecondsPerHour / 60, timer % 60);
}

}  // namespace kestrune::lobby
