/*
 * Looks up what a hero's kind, tier and star give it before any levels, servants or artifacts
 * count. Base figures come from plain arrays shared by every kind, and the perks from two tables,
 * one stepped by tier and one by star. knightPerks walks both tables and copies the matching
 * values into one KnightPerks.
 */
#include "profile/stats/knight_perks.h"

#include <algorithm>

namespace kestrune {
namespace {

/// One perk of one kind, with its value at each tier or star.
template <int steps>
struct PerkRow {
    KnightKind kind;
    // A pointer to the field that the row fills, so that one loop can serve every perk.
    float KnightPerks::*perk;
    // A row with too few values still compiles, and its missing end counts as 0.
    float values[steps];
};

// Tiers 0..10.
constexpr float kBaseHp[] = {10000, 12000, 14000, 16000, 18000, 20000, 22000, 24000, 26000, 28000, 30000};
constexpr float kBaseAttack[] = {300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300};
// The tier is the index itself, so each row has eleven values.
constexpr PerkRow<kMaxKnightTier + 1> kByTier[] = {
    {KnightKind::Wren, &KnightPerks::gaugeP, {50, 50, 75, 75, 100, 100, 125, 125, 150, 150, 175}},
    {KnightKind::Wren, &KnightPerks::attackP, {0, 0, 10, 10, 15, 15, 20, 20, 25, 25, 30}},
    {KnightKind::Wren, &KnightPerks::skillP, {0, 200, 200, 300, 300, 400, 400, 500, 500, 600, 600}},
    {KnightKind::Linnet, &KnightPerks::crit, {8, 8, 12, 12, 16, 16, 20, 20, 24, 24, 28}},
    {KnightKind::Linnet, &KnightPerks::moveP, {0, 0, 5, 5, 7.5, 7.5, 10, 10, 12.5, 12.5, 15}},
    {KnightKind::Linnet, &KnightPerks::skillTimeP, {0, 30, 30, 45, 45, 60, 60, 75, 75, 90, 90}},
    {KnightKind::Shrike, &KnightPerks::skillGaugeP, {0, 30, 30, 45, 45, 60, 60, 75, 75, 90, 90}},
    {KnightKind::Shrike, &KnightPerks::lifeSteal, {3, 3, 4.5, 4.5, 6, 6, 7.5, 7.5, 9, 9, 10.5}},
    {KnightKind::Shrike, &KnightPerks::skillTimeP, {0, 0, 30, 30, 45, 45, 60, 60, 75, 75, 90}},
    {KnightKind::Robin, &KnightPerks::attackSpeed, {0, 10, 10, 15, 15, 20, 20, 25, 25, 30, 30}},
    {KnightKind::Robin, &KnightPerks::evasion, {0, 0, 8, 8, 12, 12, 16, 16, 20, 20, 24}},
    {KnightKind::Petrel, &KnightPerks::critDamageP, {0, 20, 20, 30, 30, 40, 40, 50, 50, 60, 60}},
    {KnightKind::Petrel, &KnightPerks::block, {10, 10, 15, 15, 20, 20, 25, 25, 30, 30, 35}},
    {KnightKind::Petrel, &KnightPerks::regenerationP, {0, 0, 2, 2, 3, 3, 4, 4, 5, 5, 6}},
};

// Stars 1..10.
constexpr float kSkillDamageP[] = {500, 550, 600, 650, 700, 750, 800, 850, 900, 1000};
// Star 1 is index 0. The aura rows share one field, whose meaning depends on the kind that gives
// it.
constexpr PerkRow<kMaxKnightStar> kByStar[] = {
    {KnightKind::Wren, &KnightPerks::buffAttackSpeed, {20, 20, 25, 25, 30, 30, 35, 35, 40, 40}},
    {KnightKind::Linnet, &KnightPerks::buffCritDamageP, {40, 40, 50, 50, 60, 60, 70, 70, 80, 80}},
    {KnightKind::Shrike, &KnightPerks::buffDamageP, {20, 20, 25, 25, 30, 30, 35, 35, 40, 40}},
    {KnightKind::Robin, &KnightPerks::buffCrit, {20, 20, 25, 25, 30, 30, 35, 35, 40, 40}},
    {KnightKind::Robin, &KnightPerks::moveP, {5, 5, 7.5, 7.5, 10, 10, 12.5, 12.5, 15, 17.5}},
    {KnightKind::Petrel, &KnightPerks::skillTime, {5, 5, 5.5, 5.5, 6, 6, 6.5, 6.5, 7, 7}},
    {KnightKind::Wren, &KnightPerks::aura, {0, 60, 60, 90, 90, 120, 120, 150, 150, 180}},
    {KnightKind::Linnet, &KnightPerks::aura, {0, 3, 3, 4.5, 4.5, 6, 6, 7.5, 7.5, 9}},
    {KnightKind::Shrike, &KnightPerks::aura, {0, 1, 1, 1.5, 1.5, 2, 2, 2.5, 2.5, 3}},
    {KnightKind::Robin, &KnightPerks::aura, {0, 3, 3, 4.5, 4.5, 6, 6, 7.5, 7.5, 9}},
    {KnightKind::Petrel, &KnightPerks::aura, {0, 8, 8, 12, 12, 16, 16, 20, 20, 24}},
};

}  // namespace

KnightPerks knightPerks(KnightKind kind, int tier, int star) {
    const int tierStep = std::clamp(tier, 0, kMaxKnightTier);
    const int starStep = std::clamp(star, 1, kMaxKnightStar) - 1;
    // Fills the first three fields of KnightPerks by position, so those must stay first and in
    // this order. The others keep their defaults.
    KnightPerks perks{kBaseHp[tierStep], kBaseAttack[tierStep], kSkillDamageP[starStep]};
    const auto take = [&](const auto& table, int step) {
        for (const auto& row : table) {
            // This assigns and does not add, so a kind may have just one row per perk across both
            // tables. A perk without a row keeps its default, which is why skillTime stays 5 for
            // kinds other than Petrel.
            if (row.kind == kind) perks.*row.perk = row.values[step];
        }
    };
    take(kByTier, tierStep);
    // A Robin of tier 3 and star 5 ends up with attackSpeed 15 and evasion 8 from the first table,
    // and buffCrit 30, moveP 10 and aura 4.5 from this one.
    take(kByStar, starStep);
    return perks;
}

}  // namespace kestrune
