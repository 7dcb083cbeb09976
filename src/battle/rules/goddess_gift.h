#pragma once

#include "engine/core/numbers.h"

namespace kestrune::battle {

/// What the goddess's wooden box holds, in the order of its rotation; the value of the flag "GoddessBuff".
enum class GoddessGift { Gold, Experience, Honor, Keys };

inline constexpr int kGoddessGiftCount = 4;
/// The seconds of play between two boxes.
inline constexpr int kGoddessGiftInterval = 70;

/// The gift that a stored flag stands for; anything unknown starts the rotation again.
constexpr GoddessGift goddessGiftOf(int stored) {
    return stored >= 0 && stored < kGoddessGiftCount ? static_cast<GoddessGift>(stored) : GoddessGift::Gold;
}

constexpr GoddessGift nextGoddessGift(GoddessGift gift) {
    return goddessGiftOf(static_cast<int>(gift) + 1);
}

/// The amount of a gift at an account level; a video makes it five times as much.
constexpr int goddessGiftAmount(GoddessGift gift, int accountLevel, bool afterVideo) {
    const double level = accountLevel;
    const auto share = [afterVideo](double full) { return clampToInt(afterVideo ? full : full / 5); };
    switch (gift) {
        case GoddessGift::Gold: return share(level * (level - 1) * 300 + 10000);
        case GoddessGift::Experience: return share((level * level * 9000 + 45000) / 15);
        case GoddessGift::Honor: return share(level * (level - 1) * 100 + 1000);
        case GoddessGift::Keys: return share(5);
    }
    return 0;
}

}  // namespace kestrune::battle
