/*
 * Asks the server for the time, credits the time away, brings the resets and then counts the
 * lobby's seconds. onServerTime() is the hub: it takes the told time, compares it with the visit
 * saved in the profile, catches the timers up, starts the ticks and runs the resets. From then on
 * QustTime() moves the saved visit and the quests, while SumTime() moves the countdown and the
 * other timers. At midnight the lobby goes back to the start scene, since a reset comes only with
 * a server answer.
 */
#include "lobby/world/lobby_clock.h"

#include "app/server/reply.h"
#include "app/server/requests.h"
#include "app/server/server_time.h"
#include "engine/core/log.h"
#include "lobby/panels/home_screen.h"
#include "lobby/progression/forge.h"
#include "lobby/rules/refill.h"
#include "lobby/rules/timers.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/events.h"
#include "lobby/world/world.h"
#include "platform/platform.h"
#include "profile/play_time.h"

namespace kestrune::lobby {
namespace {

// Names the scheduled calls so that they can be cancelled. stopTicks() leaves AskAgain out, so a
// pending retry survives it.
enum class Tick { QustTime, SumTime, SumTimeMin, AskAgain };

constexpr int kDailyVideoOffers = 10;
constexpr int kDailySpareVideoOffers = 5;

/// Calls `visit` with each timer and its place in the profile.
void forEachTimer(Timers& timers, auto visit) {
    // Loading and saving both walk this list, so a timer added here is handled in both directions.
    visit(timers.gi_actNum, key::kActionPoints, 0);
    visit(timers.gi_actTime, key::kActionPointTime, 0);
    visit(timers.gi_freeSummonTime, key::kFreeSummonTime, 0);
    visit(timers.gi_adSummonTime, key::kVideoSummonTime, 0);
    visit(timers.gi_adTime3, key::kSpareTime, 0);
    for (int entrance = 0; entrance < kDungeonEntrances; ++entrance) {
        visit(timers.gi_dungeonTime[entrance], key::kDungeonCooldown, entrance);
    }
}

void changeTimers(ProfileStore& profile, auto change) {
    Timers timers;
    forEachTimer(timers, [&](int& timer, key::Name name, int index) { timer = profile.LoadData(name, index); });
    change(timers);
    forEachTimer(timers, [&](int timer, key::Name name, int index) { profile.SaveData_D(name, timer, index); });
    profile.flush();
}

LastVisit lastVisitOf(const ProfileStore& profile) {
    return {.preSumTime = profile.LoadData(key::kSaveTime),
            .dayOfMonth = profile.LoadData(key::kAttendanceDate),
            .date = profile.LoadData(key::kSaveDate),
            .advance = {.countedDate = profile.LoadData(key::kCountedDate),
                        .countedTime = profile.LoadData(key::kCountedTime),
                        .aheadDate = profile.LoadData(key::kAheadDate)}};
}

// Must write the same fields that lastVisitOf() reads; one left out would make the next absence be
// measured from an old value.
void saveVisit(ProfileStore& profile, const LastVisit& visit) {
    profile.SaveData_D(key::kSaveTime, visit.preSumTime);
    profile.SaveData_D(key::kSaveDate, visit.date);
    profile.SaveData_D(key::kAttendanceDate, visit.dayOfMonth);
    profile.SaveData_D(key::kCountedDate, visit.advance.countedDate);
    profile.SaveData_D(key::kCountedTime, visit.advance.countedTime);
    profile.SaveData_D(key::kAheadDate, visit.advance.aheadDate);
    profile.flush();
}

// One ticket of any kind is enough, and so is a free or video summon whose timer has run down to
// 0.
bool isSummonWaiting(const ProfileStore& profile) {
    for (TicketKind kind = 0; isTicket(ticket(kind)); ++kind) {
        if (profile.LoadData(key::kTicket, kind) > 0) return true;
    }
    return profile.LoadData(key::kFreeSummonTime) <= 0 || profile.LoadData(key::kVideoSummonTime) <= 0;
}

}  // namespace

int LobbyClock::gi_thisTime() const {
    if (!today_) return 0;
    // The date stays as told and only the hour runs on: 50,430 seconds into the day give 50,430 /
    // 3,600 = 14. QustTime() stops gi_sumTime before midnight, so the hour cannot fall back to 0
    // under the old date.
    ServerTime now = *today_;
    now.hour = gi_sumTime % kSecondsPerDay / kSecondsPerHour;
    return hourStampOf(now);
}

void LobbyClock::setTimeVerData() {
    lobby_.server.send(serverTimeRequest(lobby_.app.platform, request_tag::kTimeVerData),
                       [this](const Reply& reply) { onServerTime(reply); });
}

void LobbyClock::loseServer() {
    // Before the first time is known, onServerTime() does the asking again itself.
    if (!knowsTime()) return;
    lost_ = true;
    askWhetherHeard();
}

void LobbyClock::askWhetherHeard() {
    // The time is known and runs on: the answer only tells that the server can be reached.
    lobby_.server.send(serverTimeRequest(lobby_.app.platform, request_tag::kTimeVerData), [this](const Reply& reply) {
        lost_ = !reply.answer();
        if (lost_ && lobby_.isInPlay())
            lobby_.scheduleOnce(Tick::AskAgain, kAskAgainSeconds, [this] { askWhetherHeard(); });
    });
}

void LobbyClock::onServerTime(const Reply& reply) {
    if (!reply.answer()) {
        lobby_.server.gb_waitServer = false;
        // What waits for the server, or for the day that it tells, can then come in the same visit.
        if (lobby_.isInPlay() && !knowsTime()) {
            lobby_.scheduleOnce(Tick::AskAgain, kAskAgainSeconds, [this] { setTimeVerData(); });
        }
        return;
    }
    const ServerTime time = readServerTime(*reply.answer());
    adopt(time);

    // Read before catchUp(), which saves the new visit over it.
    const LastVisit last = lastVisitOf(lobby_.profile);
    const Absence absence = absenceSince(last, time);
    // catchUp() saves visit_, so it has to be set first.
    visit_ = absence.next;
    logLine("gi_sumTime({}) - preSumTime({}) = {}", gi_sumTime, last.preSumTime, absence.seconds);
    catchUp(absence.seconds);
    startTicks();
    // Follows the catch-up, as the reminders take their delays from the saved timers.
    lobby_.events->PushSet();
    if (absence.newDay) {
        logLine("_sumPreWeekDay = {}", last.preSumTime / kSecondsPerDay);
        logLine("_sumweekDay = {}", gi_sumTime / kSecondsPerDay);
        startDay();
    }
    if (absence.newWeek) startWeek();
    // Comes after the resets, so that the popup shows the new day's events.
    lobby_.events->initEvent();
    showTimes();
}

void LobbyClock::adopt(const ServerTime& time) {
    today_ = time;
    gi_sumTime = sumTimeOf(time);
    gi_resetCountdown = secondsToMidnight(time);
    lobby_.world->dungeons.showWeekGroup(weekGroupOf(time.weekDay));
    logLine("gi_weekTime2 = {}", time.weekDay);
    logLine("LOAD TIME : {}, {}, {}, {}, {}, {}", time.year, time.month, time.day, time.hour, time.minute, time.second);
    logLine("Time : {}  GAME VER: {}", time.text, time.version);
    logLine("gi_thisTime = {}", gi_thisTime());
    logLine("sum_day = {}", gi_sumTime / kSecondsPerDay);
}

void LobbyClock::catchUp(int secondsAway) {
    const int seconds = catchUpSeconds(secondsAway);
    lobby_.events->QustTimeSum(seconds);
    changeTimers(lobby_.profile, [seconds](Timers& timers) { timers.catchUp(seconds); });
    // Once this is saved, the next answer measures from here, and the same time away is not
    // credited twice.
    saveVisit(lobby_.profile, visit_);
}

void LobbyClock::startTicks() {
    lobby_.schedule(Tick::QustTime, 1, [this] { QustTime(); });
    lobby_.schedule(Tick::SumTime, 1, [this] { SumTime(); });
    lobby_.schedule(Tick::SumTimeMin, 60, [this] { lobby_.events->SumTimeMin(); });
}

void LobbyClock::stopTicks() {
    for (const Tick tick : {Tick::QustTime, Tick::SumTime, Tick::SumTimeMin}) lobby_.unschedule(tick);
}

void LobbyClock::QustTime() {
    // The saved times stay within the day that has had its reset, or the next return would count a day too few; what a
    // time told ahead gave is waited out only by time away, as the lobby's own seconds are given by its clock.
    Advance& advance = visit_.advance;
    for (int* count : {&gi_sumTime, &visit_.preSumTime, advance.countedDate != 0 ? &advance.countedTime : nullptr}) {
        // Each count stops at the last second of its day: 86,398 becomes 86,399 and stays there,
        // as 86,400 would be the next day. The null entry skips countedTime while no counted date
        // is set.
        if (count && (*count + 1) % kSecondsPerDay != 0) ++*count;
    }
    lobby_.events->QustTime();
    lobby_.profile.SaveData(key::kSaveTime, visit_.preSumTime);
    if (advance.countedDate != 0) lobby_.profile.SaveData(key::kCountedTime, advance.countedTime);
}

void LobbyClock::startDay() {
    ProfileStore& profile = lobby_.profile;
    // Sets the offers instead of adding to them, so unused ones do not carry over.
    profile.SaveData(key::kVideoOffers, kDailyVideoOffers);
    profile.SaveData(key::kSpareVideoOffers, kDailySpareVideoOffers);
    profile.SaveData(key::kShopPurchases, 0, kRefillsTodayIndex);
    lobby_.world->startDay();
    lobby_.events->startDay();
}

void LobbyClock::startWeek() {
    logLine("week Reset Ok!!");
    lobby_.events->startWeek();
}

void LobbyClock::SumTime() {
    if (lobby_.profile.get(flag::kOnPause)) {
        logLine("onPause");
        // Cleared at once, so one pause leads to one new request. The ticks stop until the answer
        // arrives, which counts the pause as time away; the rest of this second still runs.
        lobby_.profile.set(flag::kOnPause, false);
        stopTicks();
        setTimeVerData();
    }
    // A countdown of 1 drops to 0 in this second, and the next one leaves for the start scene.
    if (gi_resetCountdown < 1) {
        lobby_.switchTo(lobby_.app.scenes.start);
    } else if (knowsTime()) {
        --gi_resetCountdown;
    }
    changeTimers(lobby_.profile, [](Timers& timers) { timers.passSecond(); });
    showTimes();
    countPlayTime();
}

void LobbyClock::countPlayTime() {
    // Counted before the guest check, so a guest's seconds are added as well; the sign-in and the
    // achievements concern other players only.
    const int gi_googlePlayTime = lobby_.profile.add(key::kPlayTime, 1);
    if (lobby_.gb_guestMode()) return;
    GamesService& games = lobby_.app.platform.games();
    if (!games.isSignedIn()) {
        lobby_.profile.set(flag::kSignedIn, 0);
        lobby_.switchTo(lobby_.app.scenes.start);
    } else if (const auto achievement = playTimeAchievement(gi_googlePlayTime)) {
        games.unlockAchievement(std::string(*achievement));
    }
}

void LobbyClock::showTimes() {
    const auto countdown = [this](std::string_view textKey, auto... days) -> std::string {
        if (!knowsTime()) return "The network must be connected.";
        const int left = gi_resetCountdown;
        // 3,725 seconds give 1, 2 and 5. The days, where given, come before them in the text's
        // arguments.
        return lobby_.texts.format(textKey, days..., left / kSecondsPerHour, left % kSecondsPerHour / 60, left % 60);
    };
    // Day 2 of 7 leaves 5. The clamp keeps an unexpected week day from giving a negative or too
    // large number.
    const int daysLeftInWeek = knowsTime() ? kDaysPerWeek - std::clamp(today_->weekDay, 0, kDaysPerWeek) : 0;
    lobby_.world->showTimes(countdown("MenuInfo45"));
    lobby_.events->showResetTimes(countdown("MenuInfo46"), countdown("MenuInfo47", daysLeftInWeek));
    lobby_.forge->summoning.refresh();
    lobby_.home->summonBadge->setVisible(isSummonWaiting(lobby_.profile));
    lobby_.showActionPoints();
}

}  // namespace kestrune::lobby
