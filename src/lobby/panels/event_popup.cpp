/*
 * Holds five tabs, each with a button, a caption, a badge and a layer for its page. Three pages
 * show gift ladders and two show running events; all are built at once, and showTab() only
 * switches which layer is visible. showGifts() and showEvent() refresh a page together with its
 * badge, whether or not its tab is open. hasBadge() then sums up the badges, so it is only as
 * fresh as the last of those calls.
 */
#include "lobby/panels/event_popup.h"

#include "engine/core/numbers.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/widgets.h"

namespace kestrune::lobby {
namespace {

// EventPage keeps a reference to its style, so the two styles live at namespace scope and not in
// the constructor.
constexpr EventPageStyle kTwoDayStyle{"Main_EventBg01.png",
                                      "Event_TwoDays",
                                      "eventTitle2",
                                      10,
                                      {EventTag::ClaimTwoDayFirst, EventTag::ClaimTwoDaySecond}};
constexpr EventPageStyle kThreeDayStyle{"Main_EventBg02.png",
                                        "Event_ThreeDays",
                                        "eventTitle3",
                                        40,
                                        {EventTag::ClaimThreeDayFirst, EventTag::ClaimThreeDaySecond}};

constexpr std::size_t tabOf(GiftLadder ladder) {
    // Listed in the order of the GiftLadder values, which serve as the index: a change to that
    // enum must be matched here.
    constexpr std::array kTabs{EventTab::Attendance, EventTab::Levels, EventTab::Newcomer};
    return rowOf(kTabs[rowOf(ladder)]);
}

std::string captionKey(std::size_t tab) {
    return numbered("eventMenu", static_cast<int>(tab) + 1);
}

}  // namespace

EventPopup::EventPopup(Ui ui)
    : eventNoticePopup(modalLayer(ui, {kEventCallback, EventTag::Close}).scaled(0)), texts_(ui.texts()) {
    ui = ui.in(eventNoticePopup);
    titledFrame(ui, kPopupMiddle, 568);
    ui.skeleton("CH_000b", {1050, 200}, 0.25f).playing("ST");
    closeButton(ui, {1091, 594}, {kEventCallback, EventTag::Close});
    // The tabs come first, as the pages below are built on their layers and the captions are set
    // on their labels.
    for (int tab = 0; tab < kEventTabs; ++tab) addTab(ui, tab);
    for (const GiftLadder ladder : kGiftLadders) {
        // showGifts() finds a page by the row of its ladder, so kGiftLadders has to run in the
        // order of the enum.
        giftPages_.emplace_back(ui.in(*eventTabLayer[tabOf(ladder)]), ladder);
        eventTabLabel[tabOf(ladder)]->setText(texts_[captionKey(tabOf(ladder))]);
    }
    // The captions of these two tabs contain the kind of the event, so they are not set until
    // showEvent().
    eventPages_.emplace_back(ui.in(*eventTabLayer[rowOf(EventTab::TwoDay)]), kTwoDayStyle);
    eventPages_.emplace_back(ui.in(*eventTabLayer[rowOf(EventTab::ThreeDay)]), kThreeDayStyle);
    showTab(EventTab::Attendance);
}

void EventPopup::addTab(Ui ui, int tab) {
    const int y = 501 - 76 * tab;
    // The tags follow AttendanceTab one by one, so tab 3 sends 103, LevelTab. EventTab must keep
    // the same order as these tags.
    ui.button("Common_Event", {129, y}, {kEventCallback, tagAt(EventTag::AttendanceTab, tab)});
    // Made after the button but before the icon, caption and badge, so that the pressed look
    // covers the button and leaves those three on top.
    eventTabLayer[tab] = &ui.layer();
    // The open page makes its own tab look pressed.
    ui.in(*eventTabLayer[tab]).image("Common_Event_In.png", {129, y});
    ui.image(numbered("Common_EventIcon0", tab + 1) + ".png", {55, y});
    eventTabLabel[tab] = &ui.label(16, {92, y}).anchored(anchor::kLeft).tinted(kYellow).fitted(140);
    eventTabBadge[tab] = &badge(ui, "Main_Point02.png", {55, y});
}

void EventPopup::showTab(EventTab tab) {
    // Exactly one layer stays visible, and with it the pressed look of its tab.
    for (Layer* page : eventTabLayer) page->setVisible(page == eventTabLayer[rowOf(tab)]);
}

void EventPopup::showGifts(GiftLadder ladder, GiftProgress progress) {
    giftPages_[rowOf(ladder)].show(progress);
    eventTabBadge[tabOf(ladder)]->setVisible(progress.canClaim());
}

void EventPopup::showEvent(EventTab tab, int kind, const std::array<EventProgress, 2>& missions) {
    eventPage(tab).show(kind, missions);
    eventTabLabel[rowOf(tab)]->setText(texts_.format(captionKey(rowOf(tab)), kind));
    // One claimable mission of the two is enough for the badge.
    eventTabBadge[rowOf(tab)]->setVisible(std::ranges::any_of(missions, &EventProgress::canClaim));
}

bool EventPopup::hasBadge() const {
    return std::ranges::any_of(eventTabBadge, &Sprite::isVisible);
}

}  // namespace kestrune::lobby
