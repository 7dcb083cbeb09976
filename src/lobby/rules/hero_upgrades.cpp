/*
 * Prices the next step of each way in which a hero grows and names the obstacle that blocks it.
 * Levels and honor follow a rate that climbs by the hundred, stars and tiers read fixed tables,
 * and skill tracks add materials by level. The ladders interlock: levels stop at the cap of the
 * star, and the next star asks for that cap, as the next tier does with honor. The hero is only
 * read; paying and raising happen elsewhere.
 */
#include "lobby/rules/hero_upgrades.h"

#include "engine/core/numbers.h"

namespace kestrune::lobby {
namespace {

// By the hundreds of the present value.
constexpr std::array kLevelRate{200, 250, 350, 500, 700, 950, 1250, 1600, 2000, 2450};
constexpr std::array kHonorRate{400, 500, 700, 1000, 1400, 1900, 2500, 3200, 4000, 4900, 5900};

// From star 1, and from tier 0.
constexpr std::array knightStarCost{200, 400, 800, 1400, 2200, 3200, 4400, 5800, 7400};
// Read with the same index as the row above, so both need an entry for each step.
constexpr std::array knightStarSoulCost{10, 10, 20, 20, 30, 30, 40, 40, 50};
constexpr std::array knightTierCost{200, 400, 800, 1400, 2200, 3200, 4400, 5800, 7400, 9200};
constexpr std::array knightTierSoulCost{50, 60, 60, 70, 70, 80, 80, 90, 90, 100};

/// The four materials of each hero's attack track, from the commonest.
constexpr MaterialId kTrackMaterials[kKnightKinds][4] = {
    {1, 23, 45, 61}, {2, 24, 41, 62}, {3, 25, 42, 63}, {4, 21, 43, 64}, {5, 22, 44, 65},
};
constexpr int kDefenseMaterialOffset = 5;

/// The levels at which each of the four is needed, and how much more of it with each level.
struct MaterialSpan {
    int from;
    // Not included: at level 40 the first material ends as the third begins.
    int until;
    int perLevel;
};
constexpr MaterialSpan kMaterialSpans[] = {{0, 40, 1}, {20, 60, 1}, {40, 100, 1}, {60, 100, 2}};

// Past the last hundred of the table the last rate holds. Returning `double` keeps the callers'
// products in floating point until `clampToInt`.
double rateAt(const auto& rates, int value) {
    return rates[std::clamp<int>(value / 100, 0, std::ssize(rates) - 1)];
}

}  // namespace

int knightLvCost(int level) {
    // At level 150 the rate is 250, so the step costs 250 * 149 + 100 = 37,350.
    return clampToInt(rateAt(kLevelRate, level) * (level - 1) + 100);
}

int knightUpCost(int honorTrack) {
    // At 120 the rate is 500, so the step costs 500 * 120 + 100,000 = 160,000.
    return clampToInt(rateAt(kHonorRate, honorTrack) * honorTrack + 100'000);
}

UpgradeStep levelStep(const Knight& hero) {
    return {.prices = {{Good::Gold, knightLvCost(hero.level)}},
            .obstacle = obstacleIf(hero.level >= heroLevelCap(hero.star), Message::LevelAtCap),
            .pricesFirst = true};
}

UpgradeStep honorStep(const Knight& hero) {
    return {.prices = {{Good::Honor, knightUpCost(hero.honorTrack)}},
            .obstacle = obstacleIf(hero.honorTrack >= honorTrackCap(hero.tier), Message::HonorTrackAtCap),
            .pricesFirst = true};
}

UpgradeStep starStep(const Knight& hero) {
    // Returns before the lookup, since the last star has no next step to price.
    if (hasAllStars(hero)) return {.obstacle = Message::HighestHeroStar};
    // The tables begin at star 1: star 3 reads index 2, which is 800 stars and 20 souls.
    const int step = hero.star - 1;
    return {.prices = {{Good::Stars, knightStarCost.at(step)}, {soulsOf(hero.kind), knightStarSoulCost.at(step)}},
            .obstacle = obstacleIf(hero.level < heroLevelCap(hero.star), Message::StarNeedsLevel)};
}

UpgradeStep tierStep(const Knight& hero) {
    if (hero.tier >= kMaxKnightTier) return {.obstacle = Message::HighestHeroTier};
    // Tiers begin at 0 and index the tables directly: tier 2 costs 800 heart pieces and 60 souls.
    return {.prices = {{Good::HeartPieces, knightTierCost.at(hero.tier)},
                       {soulsOf(hero.kind), knightTierSoulCost.at(hero.tier)}},
            .obstacle = obstacleIf(hero.honorTrack < honorTrackCap(hero.tier), Message::TierNeedsHonorTrack)};
}

UpgradeStep trackStep(const Knight& hero, SkillTrack track) {
    const int level = trackLevel(hero, track);
    if (level >= kMaxTrackLevel) return {.obstacle = Message::TrackAtCap};
    const bool attack = track == SkillTrack::Attack;
    // The division drops its remainder: level 25 costs 25 * 3 + 1 = 76.
    UpgradeStep step{.prices = {{attack ? Good::Emeralds : Good::Sapphires, level * (level / 10 + 1) + 1}}};
    for (int group = 0; const auto& [from, until, perLevel] : kMaterialSpans) {
        // `group` must advance for a span that is skipped too, so the id is read before the test.
        const MaterialId id = kTrackMaterials[rowOf(hero.kind)][group++] + (attack ? 0 : kDefenseMaterialOffset);
        // The + 1 makes the first level of a span cost one portion. At level 45 the second
        // material costs 45 - 20 + 1 = 26 and the third 6.
        if (level >= from && level < until) step.prices.push_back({material(id), (level - from + 1) * perLevel});
    }
    return step;
}

}  // namespace kestrune::lobby
