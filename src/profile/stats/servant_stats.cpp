/*
 * Turns a servant into its own attack figures and the bonuses it gives its hero, and lists those
 * gifts for display. A row in kServants, found by id, names the mark and the abilities, while the
 * grade supplies base attack, critical damage and the size of the mark. Artifact bonuses must
 * already be summed when loadServantData runs, because they raise the servant's attack, speed and
 * critical chance.
 */
#include "profile/stats/servant_stats.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace kestrune {
namespace {

using Block = ServantBonusBlock;

constexpr float kBaseAttackSpeed = 50;
constexpr float kMaxAttackSpeed = 400;

struct GradeRow {
    int attack;
    int critDamageP;
    float mark;
    // Tiers count just for grades that set these; the others keep 0, so their tier changes neither
    // attack nor critical damage.
    int attackPerTier = 0;
    int critDamagePerTier = 0;
};

// Indexed by rowOf of the grade, so the order of the rows matters.
constexpr GradeRow kGrades[] = {{100, 20, 8}, {200, 30, 12}, {400, 40, 16}, {600, 50, 20, 120, 10}};

struct Ability {
    // The field of the block that the ability fills; null means the servant has no such ability.
    float Block::*bonus = nullptr;
    double base = 0;
    double perEnhanceLevel = 0;
};

struct ServantRow {
    ServantId id;
    // Chooses which of the three mark fields is filled; the amount comes from the grade.
    float Block::*mark;
    Ability first;
    Ability second;
};

// The order counts as well as the ids, since servantGifts numbers servants by their place here.
// The two abilities of one row need different fields, or the second would overwrite the first.
constexpr ServantRow kServants[] = {
    {1, &Block::abilitySV_mark1, {&Block::abilitySV_gaugePlusP, 18, 0.6}},
    {2, &Block::abilitySV_mark1, {&Block::abilitySV_markStat1P, 6, 0.2}},
    {3, &Block::abilitySV_mark3, {&Block::abilitySV_atkPlus, 200, 40}},
    {4, &Block::abilitySV_mark3, {&Block::abilitySV_critDmgPlusP, 6, 0.2}},
    {5, &Block::abilitySV_mark2, {&Block::abilitySV_hpPlus, 5000, 1000}},
    {6, &Block::abilitySV_mark2, {&Block::abilitySV_skillTimePlusP, 9, 0.3}},
    {31, &Block::abilitySV_mark1, {&Block::abilitySV_skillChargePlusP, 18, 0.6}},
    {32, &Block::abilitySV_mark2, {&Block::abilitySV_atkSpeedPlusP, 6, 0.2}},
    {33, &Block::abilitySV_mark2, {&Block::abilitySV_atkPlus, 500, 100}},
    {34, &Block::abilitySV_mark1, {&Block::abilitySV_skillDmgPlusP, 90, 3}},
    {35, &Block::abilitySV_mark3, {&Block::abilitySV_moveSpeedPlusP, 4.5, 0.15}},
    {36, &Block::abilitySV_mark3, {&Block::abilitySV_critPlusP, 6, 0.2}},
    {91, &Block::abilitySV_mark3, {&Block::abilitySV_atkMulP, 9, 0.3}},
    {92, &Block::abilitySV_mark1, {&Block::abilitySV_hpMulP, 18, 0.6}},
    {93, &Block::abilitySV_mark2, {&Block::abilitySV_skillTimePlusP, 27, 0.9}},
    {94, &Block::abilitySV_mark3, {&Block::abilitySV_critPlusP, 9, 0.3}},
    {95, &Block::abilitySV_mark1, {&Block::abilitySV_atkSpeedPlusP, 9, 0.3}},
    {96, &Block::abilitySV_mark2, {&Block::abilitySV_skillChargePlusP, 27, 0.9}},
    {151, &Block::abilitySV_mark2, {&Block::abilitySV_critDmgPlusP, 12, 0.4}, {&Block::abilitySV_atkMulP, 12, 0.4}},
    {152,
     &Block::abilitySV_mark3,
     {&Block::abilitySV_atkSpeedPlusP, 6, 0.2},
     {&Block::abilitySV_lifeStealP, 4.5, 0.15}},
    {153, &Block::abilitySV_mark1, {&Block::abilitySV_skillDmgPlusP, 180, 6}, {&Block::abilitySV_blockP, 6, 0.2}},
    {154, &Block::abilitySV_mark2, {&Block::abilitySV_critDmgPlusP, 24, 0.8}, {&Block::abilitySV_evadeP, 6, 0.2}},
    {155,
     &Block::abilitySV_mark1,
     {&Block::abilitySV_critPlusP, 12, 0.4},
     {&Block::abilitySV_moveSpeedPlusP, 4.5, 0.15}},
    {156,
     &Block::abilitySV_mark3,
     {&Block::abilitySV_skillChargePlusP, 36, 1.2},
     {&Block::abilitySV_skillTimePlusP, 18, 0.6}},
};

}  // namespace

ServantBonusBlock loadServantData(const Unit& servant, const ArtifactBonusBlock& artifacts) {
    const auto row = std::ranges::find(kServants, servant.id, &ServantRow::id);
    // An empty slot or unknown id gives a block of defaults instead of an error.
    if (row == std::end(kServants)) return {};
    const GradeRow& grade = kGrades[rowOf(servant.grade())];
    const int tier = std::clamp(servant.tier, 0, kMaxUnitTier);
    const int star = std::clamp(servant.star, 0, kMaxUnitStar);

    // In the last grade row, tier 2 makes 600 + 2 * 120 = 840 before growth; a growth of 0.5 would
    // raise that to 1260.
    const auto baseAttack = static_cast<float>((grade.attack + grade.attackPerTier * tier) * (1 + servant.growth()));
    const float attack = (100 + artifacts.abilityAF_servantAtkPlusP) * baseAttack / 100;
    // Critical chance gains half the grade number per star: grade number 2 with 3 stars gives 2 *
    // 2.5 = 5, plus the artifacts' points. Critical damage builds on the attack after the artifact
    // bonus, so 1000 attack with 70 per cent gives 1700.
    Block block{
        .abilitySV_attack = attack,
        .abilitySV_attackSpeed = std::min(kBaseAttackSpeed + artifacts.abilityAF_servantSpeedPlus, kMaxAttackSpeed),
        .abilitySV_critP = gradeNumber(servant.grade()) * (1 + star / 2.0f) + artifacts.abilityAF_servantCritPlusP,
        .abilitySV_critDamage = attack + attack * (grade.critDamageP + grade.critDamagePerTier * tier) / 100,
    };
    // Servant 1 at enhance level 10 gives 18 + 0.6 * 10 = 24 points of gauge.
    for (const auto& [bonus, base, perEnhanceLevel] : {row->first, row->second}) {
        if (bonus) block.*bonus = static_cast<float>(base + perEnhanceLevel * servant.enhanceLevel);
    }
    block.*row->mark = grade.mark;
    return block;
}

std::optional<UnitGifts> servantGifts(ServantId id) {
    const auto row = std::ranges::find(kServants, id, &ServantRow::id);
    if (row == std::end(kServants)) return {};
    // The number is the place in the table counted from 1, so id 31 is number 7. The marks are
    // whole numbers, so the cast loses nothing.
    UnitGifts gifts{
        .number = static_cast<int>(row - kServants) + 1,
        .element = elementOfMark(row->mark, &Block::abilitySV_mark1, &Block::abilitySV_mark2),
        .markP = static_cast<int>(kGrades[rowOf(gradeOf(id))].mark),
    };
    for (const auto& [bonus, base, perEnhanceLevel] : {row->first, row->second}) {
        // Tells plain amounts from per cents: HP and attack have both sorts of bonus, and just
        // these two fields are flat.
        const bool flat = bonus == &Block::abilitySV_hpPlus || bonus == &Block::abilitySV_atkPlus;
        if (bonus) gifts.abilities.push_back({base, perEnhanceLevel, flat});
    }
    return gifts;
}

}  // namespace kestrune
