/*
 * Holds three fixed tables of gifts and moves the progress through them forward by a day. The
 * length of a table is the limit of both counts, so a new day past the end opens nothing more.
 * Only the attendance table starts over.
 */
#include "lobby/rules/gifts.h"

namespace kestrune::lobby {
namespace {

using enum Good;

// clang-format off
constexpr Gift kAttendance[] = {
    {{TicketB, 1}}, {{ServantItemB, 1}}, {{Topaz, 100}}, {{Gems, 100}}, {{TicketA, 1}}, {{ArtifactItemB, 1}},
    {{CommonSouls, 1}, {TicketAA, 1}},
    {{TicketB, 1}}, {{ServantItemB, 1}}, {{Topaz, 200}}, {{Gems, 200}}, {{TicketA, 1}}, {{ArtifactItemB, 1}},
    {{CommonSouls, 2}, {TicketAA, 1}},
    {{TicketB, 1}}, {{ServantItemA, 1}}, {{Topaz, 300}}, {{Gems, 300}}, {{TicketA, 1}}, {{ArtifactItemA, 1}},
    {{CommonSouls, 3}, {TicketAA, 1}},
    {{TicketB, 1}}, {{ServantItemS, 1}}, {{Topaz, 400}}, {{Gems, 400}}, {{TicketA, 1}}, {{ArtifactItemS, 1}},
    {{CommonSouls, 4}, {TicketS, 1}},
};
// clang-format on

constexpr Gift kLevels[] = {
    {{TicketA, 1}, {Gems, 50}},  {{TicketA, 1}, {Gems, 60}},  {{TicketA, 1}, {Gems, 70}},  {{TicketA, 1}, {Gems, 80}},
    {{TicketA, 1}, {Gems, 90}},  {{TicketA, 1}, {Gems, 100}}, {{TicketA, 1}, {Gems, 110}}, {{TicketA, 1}, {Gems, 120}},
    {{TicketA, 1}, {Gems, 130}}, {{TicketS, 1}, {Gems, 140}},
};

constexpr Gift kNewcomer[] = {
    {{TicketBB, 1}},
    {{Stars, 300}},
    {{TicketA, 1}},
    {{ServantItemA, 1}},
    {{Emeralds, 500}},
    {{Sapphires, 500}},
    {{Gems, 500}, {TicketS, 1}},
};

int lengthOf(GiftLadder ladder) {
    return static_cast<int>(giftsOf(ladder).size());
}

}  // namespace

// The tables have static storage, so the span stays valid for the whole run.
std::span<const Gift> giftsOf(GiftLadder ladder) {
    if (ladder == GiftLadder::Attendance) return kAttendance;
    if (ladder == GiftLadder::Levels) return kLevels;
    return kNewcomer;
}

// Each count is clamped on its own, not against the other. If `claimed` comes out above `reached`,
// `canClaim` is simply false.
GiftProgress::GiftProgress(GiftLadder ladder, int giftsClaimed, int giftsReached)
    : claimed(std::clamp(giftsClaimed, 0, lengthOf(ladder))), reached(std::clamp(giftsReached, 0, lengthOf(ladder))) {}

GiftProgress afterNewDay(GiftLadder ladder, GiftProgress progress) {
    const bool finished = std::min(progress.claimed, progress.reached) == lengthOf(ladder);
    // A board at 28 claimed and 28 reached becomes 0 and 1, because the new day opens the first
    // gift at once. At 27 and 28 it stays there until the last gift is claimed.
    if (ladder == GiftLadder::Attendance && finished) return {ladder, 0, 1};
    return {ladder, progress.claimed, progress.reached + 1};
}

}  // namespace kestrune::lobby
