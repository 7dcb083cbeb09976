#pragma once

#include <array>

#include "lobby/rules/event_reward.h"
#include "profile/event_triggers.h"

namespace kestrune::lobby {

inline constexpr int kEventSteps = 5;

/// What an event's goals and rewards grow with. It is fixed when the event begins.
struct EventScale {
    int level;       ///< 15..100.
    int difficulty;  ///< 1..5; the fifth is the finished adventure.
};

EventScale eventScaleFor(int accountLevel, int progress);

struct EventPrize {
    EventRewardKind kind;
    int amount;

    constexpr bool operator==(const EventPrize&) const = default;
};

struct EventLadder {
    std::array<int, kEventSteps> targets;
    std::array<EventPrize, kEventSteps> prizes;
};

/// `kind` is one of the mission's cycle. A scale outside its range counts as the nearest within.
EventLadder eventLadder(EventMission mission, int kind, EventScale scale);

struct EventProgress {
    EventLadder ladder;
    int count;
    int claimed;  ///< Steps, 0..5.

    constexpr bool canClaim() const { return claimed < kEventSteps && count >= ladder.targets[claimed]; }
};

}  // namespace kestrune::lobby
