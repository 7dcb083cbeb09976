#pragma once

#include <array>
#include <span>

#include "lobby/rules/goods.h"

namespace kestrune::lobby {

/// The three rows of gifts that come by themselves, and are claimed in order.
enum class GiftLadder { Attendance, Levels, Newcomer };
inline constexpr std::array kGiftLadders{GiftLadder::Attendance, GiftLadder::Levels, GiftLadder::Newcomer};

inline constexpr int kLevelsPerGift = 5;

struct Gift {
    Goods main;
    Goods extra;  ///< Paid with it, unless it is `Good::None`.
};

std::span<const Gift> giftsOf(GiftLadder ladder);

/// How far a ladder has come. Both numbers lie within the ladder, whatever they were made from.
struct GiftProgress {
    GiftProgress(GiftLadder ladder, int giftsClaimed, int giftsReached);

    bool canClaim() const { return claimed < reached; }

    int claimed;
    int reached;
};

/// A new day opens one more gift. The attendance board begins again once all of it is claimed.
GiftProgress afterNewDay(GiftLadder ladder, GiftProgress progress);

}  // namespace kestrune::lobby
