/*
 * Draws an event's two missions as two rows, each with a ladder of steps and a claim button. The
 * constructor builds the lasting nodes and keeps pointers to them in rows_; show() then rewrites
 * their texts and states, and redraws on the layer of art_ the pictures that depend on the kind.
 * The same class serves two pages, which differ only by their EventPageStyle.
 */
#include "lobby/panels/event_page.h"

#include <fmt/core.h>

#include "app/ui/widgets.h"
#include "lobby/panels/reward_icons.h"
#include "lobby/rules/calendar.h"

namespace kestrune::lobby {
namespace {

/// Places are given for the upper row.
constexpr Vec2 inRow(int row, float x, float y) {
    // The lower row lies 202 below the upper, so a y of 389 becomes 187.
    return {x, y - 202.f * static_cast<float>(row)};
}

constexpr Vec2 inStep(int row, int step, float y) {
    return inRow(row, 322 + 93.f * static_cast<float>(step), y);
}

/// Within its cell, above its amount.
constexpr float kTallestPrize = 56;
/// The seal over a step's count stays on the count's plate.
constexpr float kStepStampScale = 0.6f;

}  // namespace

// The style is kept by reference and read again at each show(), so it must outlive the page. art_
// first holds the page's own pen and gets its real one at the end of the constructor.
EventPage::EventPage(Ui ui, const EventPageStyle& style) : style_(style), art_(ui) {
    ui.image(style.background, {kPopupMiddle, 328}).scaled({616, 1});
    eventTitleLabel = &ui.label(16, {kPopupMiddle, 568}).tinted(kYellow).fitted(250);
    eventTimeLabel = &ui.label(14, {870, 546}).anchored(anchor::kRight).tinted(kGreen);
    for (const int row : {0, 1}) addRow(ui, row);
    // Must be a layer of its own, since show() removes everything on it. Drawn on the page's layer
    // instead, the pictures would take the labels and buttons with them when cleared.
    art_ = ui.in(ui.layer());
}

void EventPage::addRow(Ui ui, int row) {
    Row& nodes = rows_[row];
    nodes.eventMissionLabel =
        &ui.label(16, inRow(row, 285, 505)).anchored(anchor::kLeft).tinted(kBlack).outlined(2, kWhite).fitted(455);
    for (int step = 0; step < kEventSteps; ++step) {
        ui.image("Main_EventTitle2.png", inStep(row, step, 454));
        ui.image("Main_EventLvSlot00.png", inStep(row, step, 389));
        // The amount gets a higher z because the prize pictures are drawn later, on a layer made
        // after it, and would otherwise cover it.
        nodes.steps[step] = {&ui.literal("0", 12, inStep(row, step, 462)).fitted(82),
                             &ui.literal("/ 0", 12, inStep(row, step, 446)).fitted(82),
                             &ui.z(19).literal(timesText(0), 12, inStep(row, step, 359)).fitted(82),
                             &claimedStamp(ui, inStep(row, step, 454), kStepStampScale)};
    }
    const Command claim{kEventCallback, style_.claims[row]};
    // Disabled until showRow() learns that there is something to claim.
    nodes.eventClaimButton =
        &captionedButton(ui, "Main_Yellowbutton", inRow(row, 805, 398), claim, "shop40", 20, 5).disabled();
}

// The old pictures are removed once, before both rows: clearing inside showRow() would wipe the
// upper row while drawing the lower.
void EventPage::show(int kind, const std::array<EventProgress, 2>& missions) {
    eventTitleLabel->setText(art_.texts().format(style_.titleKey, kind));
    art_.parent().removeChildren();
    for (const int row : {0, 1}) showRow(row, kind, missions[row]);
}

void EventPage::showRow(int row, int kind, const EventProgress& progress) {
    const Row& nodes = rows_[row];
    // Kinds count from 1 and own two missions each. Kind 3 in the lower row gives mission 5; with
    // a firstMissionText of 10 that is text 15 and picture 06.
    const int mission = 2 * (kind - 1) + row;
    nodes.eventMissionLabel->setText(art_.texts()[numbered("eventTitle", style_.firstMissionText + mission)]);
    nodes.eventClaimButton->setEnabled(progress.canClaim());
    art_.image(fmt::format("{}{:02}.png", style_.artFamily, mission + 1), {808, row == 0 ? 488 : 287});
    for (int step = 0; step < kEventSteps; ++step) {
        const auto& [count, target, reward, done] = nodes.steps[step];
        const EventPrize prize = progress.ladder.prizes[step];
        largeIcon(art_, shownGood(prize.kind), inStep(row, step, 389), kTallestPrize);
        count->setText(std::to_string(progress.count));
        // Red while the count is short of this step's target, yellow once it is reached. The same
        // count is repeated at each step.
        count->setColor(progress.count < progress.ladder.targets[step] ? kRed : kYellow);
        target->setText(numbered("/ ", progress.ladder.targets[step]));
        reward->setText(timesText(prize.amount));
        // Steps are claimed in order, so claimed is a count from the first: with 2, the seals lie
        // on steps 0 and 1.
        done->setVisible(step < progress.claimed);
    }
}

// Minutes are rounded down and hours are not split into days: 5430 seconds read 01h 30m, 90000
// read 25h 00m.
void EventPage::showTimeLeft(int seconds) {
    eventTimeLabel->setText(
        fmt::format("(UTC)  {:02}h {:02}m", seconds / kSecondsPerHour, seconds % kSecondsPerHour / 60));
}

}  // namespace kestrune::lobby
