/*
 * Builds a page of gifts for one ladder and then marks how far the player has come on it. The
 * constructor picks the title and the claim command, lays out that ladder's cells and adds the
 * claim button. On the way each gift leaves one frame and one or more stamps, which are tied
 * together by the gift's number, counted from 0. show() only switches these and the button, so it
 * can be called again whenever the progress changes.
 */
#include "lobby/panels/gift_page.h"

#include "app/ui/widgets.h"
#include "engine/core/numbers.h"
#include "lobby/panels/event_commands.h"
#include "lobby/panels/reward_icons.h"
#include "lobby/rules/calendar.h"

namespace kestrune::lobby {
namespace {

constexpr int kCellsInLine = 5;
/// Above the frame of its cell.
constexpr int kAmountZ = 19;
/// Within its cell, above its amount.
constexpr float kTallestPrize = 56;

struct Heading {
    const char* title;
    Command claim;
};

// Picked by rowOf(ladder), so the rows must keep the order of the ladders: attendance, levels,
// newcomer.
constexpr Heading kHeadings[] = {
    {"eventTitle1", {kAttendanceGet}},
    {"Event1", {kEventCallback, EventTag::ClaimLevelReward}},
    {"Event3", {kEventCallback, EventTag::ClaimLoginReward}},
};

void addDayCell(Ui ui, Goods goods, Vec2 at) {
    ui.image("Main_ItemSlot.png", at);
    Sprite& icon = smallIcon(ui, goods.kind, at);
    if (goods.kind == Good::Topaz || goods.kind == Good::Gems) icon.setScale(1.5f);
    if (isServantItem(goods.kind) || isArtifactItem(goods.kind)) icon.setScale(0.85f);
    ui.z(kAmountZ).literal(timesText(goods.amount), 12, at - Vec2{0, 25});
}

/// A cell under a caption, of the ten that stand before a poster. Returns its place.
Vec2 addPosterCell(Ui ui, int place, std::string_view slot, std::string caption) {
    // Places 0 to 4 fill the upper line and 5 to 9 the lower one. Place 7 stands at x = 383 + 92 *
    // 2 = 567, y = 179.
    const Vec2 at{383 + 92 * (place % kCellsInLine), place < kCellsInLine ? 302 : 179};
    ui.image(slot, at);
    ui.image("Main_EventTitle.png", at + Vec2{0, 54});
    ui.literal(std::move(caption), 14, at + Vec2{0, 54}).tinted(kYellow);
    return at;
}

Vec2 addNewcomerCell(Ui ui, int place, std::string caption, Goods goods) {
    const Vec2 at = addPosterCell(ui, place, "Main_ItemSlot.png", std::move(caption));
    largeIcon(ui, goods.kind, at, kTallestPrize);
    ui.z(kAmountZ).literal(timesText(goods.amount), 12, at - Vec2{0, 31});
    return at;
}

void addPoster(Ui ui, std::string_view picture, std::string_view textKey, float textY) {
    ui.image(picture, {kPopupMiddle, 390});
    ui.label(textKey, 18, {668, textY}).aligned(Align::Centre).outlined(2).fitted(380);
}

}  // namespace

// The claim command is set before the cells are added, because addMarks() hands it to every frame.
GiftPage::GiftPage(Ui ui, GiftLadder ladder) : claim_(kHeadings[rowOf(ladder)].claim) {
    ui.label(kHeadings[rowOf(ladder)].title, 16, {kPopupMiddle, 568}).tinted(kYellow).fitted(250);
    switch (ladder) {
        case GiftLadder::Attendance: addAttendance(ui); break;
        case GiftLadder::Levels: addLevels(ui); break;
        case GiftLadder::Newcomer: addNewcomer(ui); break;
    }
    claimButton_ = &captionedButton(ui, "Common_SelectYes", {kPopupMiddle, 70}, claim_, "shop40", 24, 5);
}

void GiftPage::addAttendance(Ui ui) {
    ui.image("Main_AttendanceBg.png", {412, 328});
    ui.image("Main_AttendanceBg.png", {725, 328}).flipped();
    for (int day = 0; const Gift& gift : giftsOf(GiftLadder::Attendance)) {
        // Each week is a line: the first day stands at {317, 470} and the first day of the second
        // week at {317, 375}.
        const Vec2 at{317 + 70 * (day % kDaysPerWeek), 470 - 95 * (day / kDaysPerWeek)};
        addDayCell(ui, gift.main, at);
        ui.literal(std::to_string(day + 1), 12, at + Vec2{-30, 40}).anchored(anchor::kLeft);
        addMarks(ui, at);
        // The extra goes into a column of its own right of the week, which has one cell to a line.
        // Its stamp carries the same day, so both are stamped at once, but it gets no frame.
        if (gift.extra.kind != Good::None) {
            addDayCell(ui, gift.extra, {820, at.y});
            ui.label("shop39", 12, {820, at.y + 40}).tinted(kYellow);
            addStamp(ui, day, {820, at.y});
        }
        ++day;
    }
}

void GiftPage::addLevels(Ui ui) {
    addPoster(ui, "Main_EventLv.png", "Event2", 445);
    for (int place = 0; const auto& [stone, gems] : giftsOf(GiftLadder::Levels)) {
        // The slot's picture carries both icons.
        const char* slot = stone.kind == Good::TicketS ? "Main_EventLvSlot02.png" : "Main_EventLvSlot01.png";
        const Vec2 at = addPosterCell(ui, place, slot, numbered("Lv.", kLevelsPerGift * (place + 1)));
        // Both gifts of a level share one slot, so their two amounts are one text, spaced to fall
        // under the two icons.
        ui.z(kAmountZ).literal(timesText(stone.amount) + "   " + timesText(gems.amount), 12, at - Vec2{0, 31});
        addMarks(ui, at).faded(180);
        ++place;
    }
}

void GiftPage::addNewcomer(Ui ui) {
    addPoster(ui, "Main_EventNewbie.png", "Event4", 470);
    for (int day = 0; const Gift& gift : giftsOf(GiftLadder::Newcomer)) {
        addMarks(ui, addNewcomerCell(ui, day, std::to_string(day + 1) + " Day", gift.main));
        // The bonus takes the place after its day, where the next day would stand, so only the
        // last gift can have one.
        if (gift.extra.kind != Good::None) addStamp(ui, day, addNewcomerCell(ui, day + 1, "Bonus", gift.extra));
        ++day;
    }
}

void GiftPage::addStamp(Ui ui, int gift, Vec2 at) {
    stamps_.push_back({gift, &claimedStamp(ui, at, 0.5f)});
}

// The gift's number is the count of frames so far, so the stamp must be added before the frame,
// and this must be called once for each gift, in the ladder's order.
Button& GiftPage::addMarks(Ui ui, Vec2 at) {
    addStamp(ui, static_cast<int>(frames_.size()), at);
    return *frames_.emplace_back(&ui.button({.normal = "Main_ItemSlotSelect.png"}, at, claim_));
}

void GiftPage::show(GiftProgress progress) {
    // With 3 claimed and 5 reached, gifts 0 to 2 are stamped and gifts 3 and 4 are framed.
    for (const auto& [gift, sprite] : stamps_) sprite->setVisible(gift < progress.claimed);
    for (int gift = 0; gift < std::ssize(frames_); ++gift) {
        frames_[gift]->setVisible(gift >= progress.claimed && gift < progress.reached);
    }
    claimButton_->setEnabled(progress.canClaim());
}

}  // namespace kestrune::lobby
