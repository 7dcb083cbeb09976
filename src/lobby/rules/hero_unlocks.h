#pragma once

#include <array>

#include "lobby/rules/goods.h"
#include "profile/stage_mode.h"

namespace kestrune::lobby {

/// Any locked hero joins for some of its own souls.
constexpr Goods soulUnlockPrice(KnightKind hero) {
    return {soulsOf(hero), 10};
}

/// The other way to win a hero: to come so far in a dungeon or the adventure, and then to pay.
struct HeroTrial {
    KnightKind hero;
    key::Name progress;
    int index;
    int needed;
    Goods price;
};

inline constexpr std::array<HeroTrial, 3> kHeroTrials{{
    {KnightKind::Shrike, key::kDungeon2, 1, kDungeonCleared, {Good::Honor, 1'000'000}},
    {KnightKind::Robin, key::kDungeon3, 2, kDungeonCleared, {Good::TicketB, 100}},
    {KnightKind::Petrel, key::kProgress, 0, progressOf(3, 101), {Good::Topaz, 1000}},
}};

/// Null for the two heroes who join unasked.
constexpr const HeroTrial* trialOf(KnightKind hero) {
    for (const HeroTrial& trial : kHeroTrials) {
        if (trial.hero == hero) return &trial;
    }
    return nullptr;
}

}  // namespace kestrune::lobby
