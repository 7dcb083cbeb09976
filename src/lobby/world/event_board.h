#pragma once

#include "lobby/panels/event_popup.h"

namespace kestrune::lobby {

class GameTitle;

/// All that the event popup holds: the two rotating events and the three ladders of gifts.
class EventBoard {
public:
    explicit EventBoard(GameTitle& lobby);

    void EventCallback(EventTag tag);
    void AttendanceGet() { claimGift(GiftLadder::Attendance); }

    /// Shows everything anew, and notes in the profile which events are counting.
    void changeEvent();
    void showTimesLeft(int secondsToMidnight);
    /// Opens the day's gifts, and turns over each event that has had its last day.
    void startDay();

private:
    void perform(EventTag tag);
    void open(EventTab tab);
    void close();
    void claimStep(EventMission mission);
    void claimGift(GiftLadder ladder);
    void showGifts();

    GameTitle& lobby_;
    EventPopup popup_;
};

}  // namespace kestrune::lobby
