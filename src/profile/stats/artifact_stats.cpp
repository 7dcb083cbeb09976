/*
 * Holds the bonus table of the artifacts and reads it in two ways. loadArtefactData adds to a
 * block what one artifact gives at its level, enhancement, star and tier, while artifactGifts
 * describes an id without needing a unit. Both find the id in kArtifacts and take the grade's
 * share from kGrades, so an id without a row gives nothing in either.
 */
#include "profile/stats/artifact_stats.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace kestrune {
namespace {

using Block = ArtifactBonusBlock;

struct GradeRow {
    int defense;
    int defensePerLevel;
    float mark;
    float hpPerStar;
};

// Indexed by rowOf of the grade, so the rows must keep that order.
constexpr GradeRow kGrades[] = {{20, 1, 4, 0.5f}, {40, 2, 6, 1}, {80, 4, 8, 1.5f}, {140, 7, 10, 2}};

// The member pointers name the block's fields that a row raises, so one formula serves every
// artifact.
struct ArtifactRow {
    ArtifactId id;
    float Block::*ability;
    double base;
    double perEnhanceLevel;
    float Block::*mark;
};

// The order counts, since artifactGifts numbers artifacts by position: id 31 is the sixth row and
// gets 6. Restoring checks ids here too, so a record holding an artifact whose row was removed is
// refused.
constexpr ArtifactRow kArtifacts[] = {
    {1, &Block::abilityAF_gaugePlusP, 9, 0.3, &Block::abilityAF_mark2},
    {2, &Block::abilityAF_servantAtkPlusP, 3, 0.1, &Block::abilityAF_mark1},
    {3, &Block::abilityAF_markStat2P, 3, 0.1, &Block::abilityAF_mark2},
    {4, &Block::abilityAF_critPlusP, 1.5, 0.05, &Block::abilityAF_mark3},
    {5, &Block::abilityAF_atkPlus, 100, 20, &Block::abilityAF_mark1},
    {31, &Block::abilityAF_markStat1P, 6, 0.2, &Block::abilityAF_mark3},
    {32, &Block::abilityAF_skillChargePlusP, 12, 0.4, &Block::abilityAF_mark2},
    {33, &Block::abilityAF_hpPlus, 5000, 1000, &Block::abilityAF_mark1},
    {34, &Block::abilityAF_blockP, 3, 0.1, &Block::abilityAF_mark3},
    {35, &Block::abilityAF_skillTimePlusP, 9, 0.3, &Block::abilityAF_mark2},
    {36, &Block::abilityAF_markStat2P, 6, 0.2, &Block::abilityAF_mark1},
    {91, &Block::abilityAF_servantAtkPlusP, 9, 0.3, &Block::abilityAF_mark2},
    {92, &Block::abilityAF_atkSpeedPlusP, 6, 0.2, &Block::abilityAF_mark1},
    {93, &Block::abilityAF_skillTimePlusP, 18, 0.6, &Block::abilityAF_mark2},
    {94, &Block::abilityAF_skillChargePlusP, 18, 0.6, &Block::abilityAF_mark3},
    {95, &Block::abilityAF_critDmgPlusP, 12, 0.4, &Block::abilityAF_mark3},
    {96, &Block::abilityAF_hpMulP, 12, 0.4, &Block::abilityAF_mark1},
    {97, &Block::abilityAF_evadeP, 6, 0.2, &Block::abilityAF_mark2},
    {151, &Block::abilityAF_hpRegenP, 1.8, 0.06, &Block::abilityAF_mark3},
    {152, &Block::abilityAF_critPlusP, 9, 0.3, &Block::abilityAF_mark3},
    {153, &Block::abilityAF_atkMulP, 9, 0.3, &Block::abilityAF_mark2},
    {154, &Block::abilityAF_skillDmgPlusP, 120, 4, &Block::abilityAF_mark1},
    {155, &Block::abilityAF_skillChargePlusP, 24, 0.8, &Block::abilityAF_mark2},
    {156, &Block::abilityAF_servantAtkPlusP, 12, 0.4, &Block::abilityAF_mark1},
    {157, &Block::abilityAF_lifeStealP, 3, 0.1, &Block::abilityAF_mark3},
    {158, &Block::abilityAF_atkSpeedPlusP, 9, 0.3, &Block::abilityAF_mark2},
};

}  // namespace

// Adds to what the block already holds, so several artifacts can share one block, and loading the
// same one twice counts it twice.
void loadArtefactData(ArtifactBonusBlock& block, const Unit& artifact) {
    const auto row = std::ranges::find(kArtifacts, artifact.id, &ArtifactRow::id);
    if (row == std::end(kArtifacts)) return;
    const GradeRow& grade = kGrades[rowOf(artifact.grade())];

    // Growth 1 gives the base alone; in the first row, growth 11 gives 20 + 1 * 10 = 30.
    block.abilityAF_defPlus += static_cast<float>(grade.defense + grade.defensePerLevel * (artifact.growth() - 1));
    // Artifact 1 at enhance level 10 adds 9 + 0.3 * 10 = 12.
    block.*row->ability += row->base + row->perEnhanceLevel * artifact.enhanceLevel;
    block.*row->mark += grade.mark;
    // Stars past kMaxUnitStar earn nothing more. Artifact 96 raises this same field through its
    // ability, and the two add up.
    block.abilityAF_hpMulP += grade.hpPerStar * std::clamp(artifact.star, 0, kMaxUnitStar);
    // Tier counts for grade S alone: tier 3 adds 3 to the block chance and 6 to the defense
    // multiplier.
    if (artifact.grade() == UnitGrade::S) {
        const int tier = std::clamp(artifact.tier, 0, kMaxUnitTier);
        block.abilityAF_blockP += tier;
        block.abilityAF_defMulP += 2 * tier;
    }
}

std::optional<UnitGifts> artifactGifts(ArtifactId id) {
    const auto row = std::ranges::find(kArtifacts, id, &ArtifactRow::id);
    if (row == std::end(kArtifacts)) return {};
    // True for artifacts 5 and 33 only. An ability on another field that is no percentage has to
    // be added to this test.
    const bool flat = row->ability == &Block::abilityAF_hpPlus || row->ability == &Block::abilityAF_atkPlus;
    return UnitGifts{
        .number = static_cast<int>(row - kArtifacts) + 1,
        .element = elementOfMark(row->mark, &Block::abilityAF_mark1, &Block::abilityAF_mark2),
        .markP = static_cast<int>(kGrades[rowOf(gradeOf(id))].mark),
        .abilities = {{row->base, row->perEnhanceLevel, flat}},
    };
}

}  // namespace kestrune
