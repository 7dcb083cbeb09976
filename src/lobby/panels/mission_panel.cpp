/*
 * Builds a hidden panel with a page for each mission list, then updates it through pointers kept
 * while building. The constructor draws the common header and calls addPage for each list, which
 * calls addRow for each mission; the show methods later change just text, visibility and whether a
 * claim can be pressed. rowOf(list) indexes the tab table, the tab bar and the pages alike, so
 * kMissionLists and kTabs must keep the same order.
 */
#include "lobby/panels/mission_panel.h"

#include "engine/core/numbers.h"
#include "lobby/panels/event_commands.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/reward_icons.h"

namespace kestrune::lobby {
namespace {

struct Tab {
    AchvTag tag;
    const char* caption;
    float x;
    const char* titleFamily;
    // A mission's claim button has this tag plus its row, so the tags that follow must stay free
    // for the rest of the list.
    AchvTag firstClaim;
};

constexpr Tab kTabs[] = {
    {AchvTag::DailyTab, "HomeButton12", 798, "DayMission", AchvTag::ClaimDaily},
    {AchvTag::AchievementTab, "HomeButton13", 944, "ReMission", AchvTag::ClaimAchievement},
};

}  // namespace

MissionPanel::MissionPanel(Ui ui) : achvPanel(ui.layer().hidden()) {
    ui = ui.in(achvPanel);
    ui.image("Main_Achievement_Out.png", {213, 518});
    ui.label("HomeButton2", 16, {213, 496});
    ui.image("Map_Clock.png", {500, 517});
    for (const MissionList list : kMissionLists) addPage(ui, list);
}

void MissionPanel::addPage(Ui ui, MissionList list) {
    const Tab& tab = kTabs[rowOf(list)];
    Page& page = pages_[rowOf(list)];
    achvTabButton.add(ui, "Main_White", {tab.x, 517}, {kAchvCallback, tab.tag});
    ui.label(tab.caption, 16, {tab.x, 523}).fitted(124);
    page.missionTabBadge = &badge(ui, "Main_Point02.png", {tab.x - 62, 539});
    page.achvTabLayer = &ui.layer();
    // From here on things go into the page's own layer. The tab's button, caption and badge were
    // added before this, outside it, so they stay in view when the page is hidden.
    ui = ui.in(*page.achvTabLayer);
    page.achvResetLabel = &ui.z(10).label(13, {397, 518}).anchored(anchor::kLeft).tinted(kGreen);
    for (int row = 0; row < kMissionsInList; ++row) page.rows[row] = addRow(ui, list, row);
}

MissionPanel::Row MissionPanel::addRow(Ui ui, MissionList list, int row) {
    const Tab& tab = kTabs[rowOf(list)];
    const Goods reward = missionAt(list, row).reward;
    // Even rows stand on the left and odd ones on the right, two to a line: row 5 lands at x 877
    // and y 412 - 114 * 2 = 184.
    ui = ui.in(ui.image("Main_Blank3.png", {row % 2 == 0 ? 403 : 877, 412 - 114 * (row / 2)}));
    ui.image("Greybox.png", {300, 32});
    Label& progress = ui.label(14, {300, 32}).fitted(104);
    ui.label("knightInfo47", 20, {46, 65}).fitted(76);
    ui.literal(std::to_string(row + 1), 20, {46, 35});
    ui.label(numbered(tab.titleFamily, row + 1), 14, {110, 50}).anchored(anchor::kLeft).tinted(kYellow).fitted(132);
    smallIcon(ui, reward.kind, {270, 72});
    ui.literal(timesText(reward.amount), 14, {290, 72}).anchored(anchor::kLeft);
    // Stays disabled until showRow finds that the reward can be claimed.
    Button& claim = ui.button("Common_Ysquare", {410, 50}, {kAchvCallback, tagAt(tab.firstClaim, row)}).disabled();
    ui.in(claim).label("MissionOK", 14, {45, 49});
    return {&progress, &claim, &claimedStamp(ui, {306, 50})};
}

void MissionPanel::showTab(MissionList list) {
    achvTabButton.choose(rowOf(list));
    // Building hides neither page, so this has to run before the panel is first shown, or the
    // pages would lie over each other.
    for (const MissionList each : kMissionLists) pages_[rowOf(each)].achvTabLayer->setVisible(each == list);
}

void MissionPanel::showRow(MissionList list, int row, const MissionProgress& progress) {
    const Row& nodes = pages_[rowOf(list)].rows[row];
    const std::string count = std::to_string(progress.count) + numbered(" / ", progress.mission.target);
    // A claimed mission loses its count and gets the stamp instead, so both are set from the same
    // flag on every call.
    nodes.progress->setText(progress.claimed ? "" : count);
    nodes.claim->setEnabled(progress.canClaim());
    nodes.done->setVisible(progress.claimed);
}

void MissionPanel::showBadge(MissionList list, bool shown) {
    pages_[rowOf(list)].missionTabBadge->setVisible(shown);
}

void MissionPanel::showResetTime(MissionList list, std::string text) {
    pages_[rowOf(list)].achvResetLabel->setText(std::move(text));
}

}  // namespace kestrune::lobby
