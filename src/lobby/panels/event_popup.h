#pragma once

#include "lobby/panels/event_page.h"
#include "lobby/panels/gift_page.h"

namespace kestrune::lobby {

enum class EventTab { Attendance, TwoDay, ThreeDay, Levels, Newcomer };
inline constexpr int kEventTabs = 5;

/// The popup of the attendance board, the two events, the level gifts and the newcomer's gifts.
class EventPopup {
public:
    explicit EventPopup(Ui ui);

    void showTab(EventTab tab);
    void showGifts(GiftLadder ladder, GiftProgress progress);
    // These two take the tab of an event.
    void showEvent(EventTab tab, int kind, const std::array<EventProgress, 2>& missions);
    void showTimeLeft(EventTab tab, int seconds) { eventPage(tab).showTimeLeft(seconds); }

    /// Whether any tab has something to claim.
    bool hasBadge() const;

    Layer& eventNoticePopup;

private:
    void addTab(Ui ui, int tab);
    EventPage& eventPage(EventTab tab) { return eventPages_[tab == EventTab::TwoDay ? 0 : 1]; }

    const TextTable& texts_;
    std::array<Layer*, kEventTabs> eventTabLayer{};
    std::array<Label*, kEventTabs> eventTabLabel{};
    std::array<Sprite*, kEventTabs> eventTabBadge{};
    std::vector<GiftPage> giftPages_;
    std::vector<EventPage> eventPages_;
};

}  // namespace kestrune::lobby
