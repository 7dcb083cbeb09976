/*
 * Answers the event popup's buttons, pays what the player claims, and moves the events and gift
 * ladders on when a day begins. Progress lives in the profile and is loaded afresh for every claim
 * or redraw. A claim loads it, asks canClaim(), has the treasury pay, saves the raised count and
 * redraws. startDay() only writes to the profile, so changeEvent() must follow to show the result
 * and showTimesLeft() to renew the countdowns.
 */
#include "lobby/world/event_board.h"

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/guide/guide.h"
#include "lobby/panels/home_screen.h"
#include "lobby/panels/popup_motions.h"
#include "lobby/rules/event_calendar.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {
namespace {

using enum EventMission;

/// One of the two events that run side by side.
struct Event {
    EventCycle cycle;
    EventTab tab;
    std::array<EventMission, 2> missions;
    Flag<int> kind, level, difficulty;
    std::string_view difficultyLogName;
};

// loadMission() picks a row by position, so the two-day event must stay first, and both of its
// missions must come before ThreeDayFirst in EventMission.
constexpr Event kEvents[] = {
    {kTwoDayCycle,
     EventTab::TwoDay,
     {TwoDayFirst, TwoDaySecond},
     flag::kTwoDayEvent,
     flag::kEventGoddessLv1,
     flag::kEventDifficulty1,
     "_Event_Difficulty"},
    {kThreeDayCycle,
     EventTab::ThreeDay,
     {ThreeDayFirst, ThreeDaySecond},
     flag::kThreeDayEvent,
     flag::kEventGoddessLv2,
     flag::kEventDifficulty2,
     "_Event_Difficulty2"},
};

struct Counter {
    key::Name name;
    int index = 0;
};

/// Where the profile keeps a ladder of gifts. The level gifts are reached by the account's level instead of by days.
struct GiftKeys {
    Counter claimed;
    Counter days;
};

// Rows follow rowOf(). The level gifts have no days counter, so theirs stays empty and must not be
// loaded or saved. The missions share kEventClaimed and kEventCount, so the slots given here must
// differ from those of eventIndex().
constexpr GiftKeys kGiftKeys[] = {
    {{key::kAttendanceClaimed}, {key::kAttendanceDays}},
    {{key::kEventClaimed, 1}, {}},
    {{key::kEventClaimed, 2}, {key::kEventCount, 2}},
};

// The division drops the remainder, so a level gift is reached only at full multiples of
// kLevelsPerGift.
GiftProgress loadGifts(const GameTitle& lobby, GiftLadder ladder) {
    const auto& [claimed, days] = kGiftKeys[rowOf(ladder)];
    const int reached = ladder == GiftLadder::Levels ? lobby.accountLevel() / kLevelsPerGift
                                                     : lobby.profile.LoadData(days.name, days.index);
    return {ladder, lobby.profile.LoadData(claimed.name, claimed.index), reached};
}

// The reach of the level ladder is worked out from the account level on each load, so only its
// claimed count is written.
void saveGifts(ProfileStore& profile, GiftLadder ladder, GiftProgress progress) {
    const auto& [claimed, days] = kGiftKeys[rowOf(ladder)];
    profile.SaveData(claimed.name, progress.claimed, claimed.index);
    if (ladder != GiftLadder::Levels) profile.SaveData(days.name, progress.reached, days.index);
}

int kindOf(const Event& event, const ProfileStore& profile) {
    return event.cycle.kindOn(profile.LoadData(key::kEventDay));
}

/// An event without a scale takes the player's present one, and keeps it.
EventScale settleScale(const Event& event, GameTitle& lobby) {
    // Zero or less means not settled yet. Once stored, the scale stays as the player levels up,
    // which keeps a running event's ladder from shifting between two claims. Level and difficulty
    // are tested apart, so one that is already set survives.
    ProfileStore& profile = lobby.profile;
    const EventScale present = eventScaleFor(lobby.accountLevel(), profile.LoadData(key::kProgress));
    if (profile.get(event.level) <= 0) profile.set(event.level, present.level);
    if (profile.get(event.difficulty) <= 0) profile.set(event.difficulty, present.difficulty);
    return {profile.get(event.level), profile.get(event.difficulty)};
}

// Loading can write too, as settleScale() stores a scale if the event has none. The claimed count
// is held within 0 to kEventSteps because claimStep() uses it as an index into the prizes.
EventProgress loadMission(GameTitle& lobby, EventMission mission) {
    const Event& event = kEvents[mission < ThreeDayFirst ? 0 : 1];
    return {eventLadder(mission, kindOf(event, lobby.profile), settleScale(event, lobby)),
            lobby.profile.LoadData(key::kEventCount, eventIndex(mission)),
            std::clamp(lobby.profile.LoadData(key::kEventClaimed, eventIndex(mission)), 0, kEventSteps)};
}

// The zeros must be written before settleScale(), which leaves a scale above zero as it is;
// without them the next run would keep the old one.
void turnOver(const Event& event, GameTitle& lobby) {
    for (const EventMission mission : event.missions) {
        lobby.profile.SaveData(key::kEventClaimed, 0, eventIndex(mission));
        lobby.profile.SaveData(key::kEventCount, 0, eventIndex(mission));
    }
    lobby.profile.set(event.level, 0);
    lobby.profile.set(event.difficulty, 0);
    settleScale(event, lobby);
}

}  // namespace

// Only the gifts are shown here; the events wait for changeEvent(). showGifts() sets a badge on
// the home screen, so lobby.home must exist before the board is built.
EventBoard::EventBoard(GameTitle& lobby) : lobby_(lobby), popup_(lobby.ui(depth::kDialog)) {
    lobby.bind<EventTag>(kEventCallback, [this](EventTag tag) { EventCallback(tag); });
    lobby.bind(kAttendanceGet, [this] { AttendanceGet(); });
    showGifts();
}

void EventBoard::EventCallback(EventTag tag) {
    if (lobby_.guide->isStoryShown()) return;
    perform(tag);
    logLine("EventCallback = {}", static_cast<int>(tag));
}

void EventBoard::perform(EventTag tag) {
    switch (tag) {
        case EventTag::OpenLevelRewards: return open(EventTab::Levels);
        case EventTag::OpenLoginRewards: return open(EventTab::Newcomer);
        case EventTag::OpenTwoDayEvent: return open(EventTab::TwoDay);
        case EventTag::OpenThreeDayEvent: return open(EventTab::ThreeDay);
        case EventTag::Close: return close();
        case EventTag::ClaimLevelReward: return claimGift(GiftLadder::Levels);
        case EventTag::ClaimLoginReward: return claimGift(GiftLadder::Newcomer);
        case EventTag::ClaimTwoDayFirst: return claimStep(TwoDayFirst);
        case EventTag::ClaimTwoDaySecond: return claimStep(TwoDaySecond);
        case EventTag::ClaimThreeDayFirst: return claimStep(ThreeDayFirst);
        case EventTag::ClaimThreeDaySecond: return claimStep(ThreeDaySecond);
        case EventTag::AttendanceTab:
        case EventTag::TwoDayTab:
        case EventTag::ThreeDayTab:
        case EventTag::LevelTab:
        case EventTag::LoginTab:
            playEffect(sfx::kConfirm);
            // The tag's distance from AttendanceTab becomes the EventTab, so the tab tags must be
            // consecutive and in the order of EventTab.
            return popup_.showTab(static_cast<EventTab>(placeOf(tag, EventTag::AttendanceTab)));
    }
}

void EventBoard::open(EventTab tab) {
    playEffect(sfx::kOpen);
    popup_.showTab(tab);
    LayerInOutCallback(popup_.eventNoticePopup, Popup::In);
    lobby_.screens.hideHome();
}

void EventBoard::close() {
    playEffect(sfx::kClose);
    LayerInOutCallback(popup_.eventNoticePopup, Popup::Out);
    lobby_.returnHome();
}

// With two steps claimed, prizes[2] is paid and 3 is saved. The count is raised only after the
// treasury has accepted the prize, so a refusal leaves the step open to claim again.
void EventBoard::claimStep(EventMission mission) {
    const EventProgress progress = loadMission(lobby_, mission);
    if (!progress.canClaim()) return;
    const EventPrize prize = progress.ladder.prizes[progress.claimed];
    if (!lobby_.treasury.GetEventItem(prize.kind, prize.amount)) return;
    playEffect(sfx::kClaim);
    lobby_.profile.SaveData(key::kEventClaimed, progress.claimed + 1, eventIndex(mission));
    changeEvent();
}

void EventBoard::claimGift(GiftLadder ladder) {
    GiftProgress progress = loadGifts(lobby_, ladder);
    if (!progress.canClaim()) return;
    const auto& [main, extra] = giftsOf(ladder)[progress.claimed];
    if (!lobby_.treasury.grant({main, extra})) return;
    playEffect(sfx::kClaim);
    if (ladder == GiftLadder::Attendance) {
        for (const int amount : {main.amount, extra.amount}) logLine("gi_GetItemNum[i] = {}", amount);
    }
    ++progress.claimed;
    saveGifts(lobby_.profile, ladder, progress);
    showGifts();
}

void EventBoard::changeEvent() {
    for (const Event& event : kEvents) {
        const int kind = kindOf(event, lobby_.profile);
        const auto [first, second] = event.missions;
        popup_.showEvent(event.tab, kind, {loadMission(lobby_, first), loadMission(lobby_, second)});
        logLine("{} = {}", event.difficultyLogName, lobby_.profile.get(event.difficulty));
        lobby_.profile.set(event.kind, kind);
    }
    // Comes last, as it asks popup_.hasBadge() once both events have been handed to the popup.
    showGifts();
}

void EventBoard::showGifts() {
    for (const GiftLadder ladder : kGiftLadders) popup_.showGifts(ladder, loadGifts(lobby_, ladder));
    lobby_.home->homeBadge[HomeScreen::kEvents]->setVisible(popup_.hasBadge());
}

void EventBoard::showTimesLeft(int secondsToMidnight) {
    const int gi_EventDay = lobby_.profile.LoadData(key::kEventDay);
    for (const Event& event : kEvents) {
        popup_.showTimeLeft(event.tab, event.cycle.secondsLeft(gi_EventDay, secondsToMidnight));
    }
}

// One call moves on by one day. The level ladder is left out because it does not depend on days.
// endsWith() is asked about the day that is ending, so the event day is raised only after both
// events were tested; raising it first would turn an event over a day early.
void EventBoard::startDay() {
    for (const GiftLadder ladder : {GiftLadder::Attendance, GiftLadder::Newcomer}) {
        saveGifts(lobby_.profile, ladder, afterNewDay(ladder, loadGifts(lobby_, ladder)));
    }
    for (const Event& event : kEvents) {
        if (event.cycle.endsWith(lobby_.profile.LoadData(key::kEventDay))) turnOver(event, lobby_);
    }
    lobby_.profile.add(key::kEventDay, 1);
}

}  // namespace kestrune::lobby
