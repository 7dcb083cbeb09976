#pragma once

#include <array>
#include <optional>

#include "lobby/rules/dungeons.h"
#include "lobby/rules/goods.h"
#include "profile/stage_mode.h"

namespace kestrune::lobby {

/// Any locked hero joins for some of its own souls.
constexpr Goods soulUnlockPrice(KnightKind hero) {
    return {soulsOf(hero), 10};
}

/// The other way to win a hero: to win a dungeon at a difficulty, or to come so far in the adventure, and then to pay.
struct HeroTrial {
    KnightKind hero;
    std::optional<Dungeon> dungeon;  ///< None for the adventure.
    int needed;                      ///< The difficulty to win in the dungeon, or the adventure's progress.
    Goods price;
};

inline constexpr std::array<HeroTrial, 3> kHeroTrials{{
    {KnightKind::Shrike, Dungeon{.row = 1}, 1, {Good::Honor, 1'000'000}},
    {KnightKind::Robin, Dungeon{.row = 2}, 2, {Good::TicketB, 100}},
    {KnightKind::Petrel, std::nullopt, progressOf(3, 101), {Good::Topaz, 1000}},
}};

/// Null for the two heroes who join unasked.
constexpr const HeroTrial* trialOf(KnightKind hero) {
    for (const HeroTrial& trial : kHeroTrials) {
        if (trial.hero == hero) return &trial;
    }
    return nullptr;
}

}  // namespace kestrune::lobby
