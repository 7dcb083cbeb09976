#pragma once

#include <optional>
#include <string_view>

#include "lobby/rules/absence.h"
#include "lobby/rules/calendar.h"

namespace kestrune {
class Reply;
}

namespace kestrune::lobby {

class GameTitle;

/// The lobby's seconds, which run once the server has told the time. Each answer catches up the time away and brings
/// the daily and the weekly reset.
class LobbyClock {
public:
    explicit LobbyClock(GameTitle& lobby) : lobby_(lobby) {}

    void SumTime();
    /// Asks the server for the time.
    void setTimeVerData();
    /// Until the server tells the time again.
    void stopTicks();

    bool knowsTime() const { return today_.has_value(); }
    /// Whether the server has told the time, and no call has found it out of reach since, unless it answered again.
    bool hearsServer() const { return knowsTime() && !lost_; }
    /// A call has found the server out of reach: it is asked again, until it answers.
    void loseServer();
    /// Seconds to the server's midnight; more than a day until the time is known.
    int resetCountdown() const { return gi_resetCountdown; }
    /// The server's present hour as YYMMDDHH; 0 until the time is known.
    int gi_thisTime() const;

private:
    static constexpr int kNoTimeYet = 90'000;
    /// While the server has not told the time, or has been lost since, it is asked again this often.
    static constexpr float kAskAgainSeconds = 10;

    void onServerTime(const Reply& reply);
    void askWhetherHeard();
    void adopt(const ServerTime& time);
    void catchUp(int secondsAway);
    void startTicks();
    void QustTime();
    void startDay();
    void startWeek();
    void countPlayTime();
    void showTimes();

    GameTitle& lobby_;
    std::optional<ServerTime> today_;  ///< As last told.
    int gi_sumTime = 0;                ///< Runs on from the time told.
    /// What is saved as the last visit: the time told, or a later last visit, which a clock set back cannot undo, with
    /// what a time told ahead gave.
    LastVisit visit_;
    int gi_resetCountdown = kNoTimeYet;
    bool lost_ = false;
};

}  // namespace kestrune::lobby
