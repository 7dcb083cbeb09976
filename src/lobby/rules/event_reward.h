#pragma once

#include "engine/core/chance.h"
#include "lobby/rules/goods.h"

namespace kestrune::lobby {

/// The rewards of the event tables. A material is one of a group of five, drawn when it is paid.
enum class EventRewardKind {
    Gold = 1,
    Keys = 2,
    Honor = 3,
    Gems = 4,
    Emeralds = 5,
    Sapphires = 6,
    CommonSouls = 7,
    Topaz = 8,
    TicketB = 11,
    TicketA = 12,
    TicketBB = 13,
    TicketAA = 14,
    ServantItemB = 20,
    ServantItemA = 21,
    ServantItemS = 22,
    ArtifactItemB = 23,
    ArtifactItemA = 24,
    ArtifactItemS = 25,
    Materials1To5 = 31,
    Materials21To25 = 32,
    Materials41To45 = 33,
    Materials61To65 = 34,
    Materials6To10 = 35,
    Materials26To30 = 36,
    Materials46To50 = 37,
    Materials66To70 = 38,
};

/// What the reward is, or the first material of its group; `Good::None` for an unknown kind.
Good shownGood(EventRewardKind kind);
/// What is paid this time.
Good drawnGood(EventRewardKind kind, Chance& chance);

}  // namespace kestrune::lobby
