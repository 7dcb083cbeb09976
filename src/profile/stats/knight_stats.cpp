/*
 * Combines a hero's own perks and progress with the bonuses of its servant, artifacts, blessings
 * and party auras into the final fighting figures. loadDuvezadData starts from the values common
 * to all heroes and lets Formulas fill in one group after another. Bonuses of the same sort are
 * summed before they are applied, so they do not compound with each other. Auras have to be loaded
 * for the whole party before any hero is computed.
 */
#include "profile/stats/knight_stats.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace kestrune {
namespace {

// The ceiling for evasion, block and critical chance, so none of them can become a certainty.
constexpr float kMaxChance = 90;
constexpr float kMaxAttackSpeed = 400;
constexpr float kBaseMoveSpeed = 800;
constexpr float kMaxMoveSpeed = 1040;
constexpr float kCrawlSpeed = 10;
constexpr float kFullSkillGauge = 60000;
constexpr float kMaxSkillTime = 15;

/// What is the same for every hero.
constexpr KnightStatBlock kCommonStats{
    .knight_jumpHeight1 = 161,
    .knight_jumpHeight2 = 207,
    .knight_jumpTime1 = 0.8f,
    .knight_jumpTime2 = 0.65f,
    .knight_gaugeSkillCost = 100,
    .knight_range = 1200,
    .knight_skillGaugeMax = kFullSkillGauge,
    .knight_skillCost = kFullSkillGauge,
    .knight_gaugeRefill = 1,
    .knight_gaugeSkillSpeedP = 100,
    .knight_gaugeSkillTime = 1.5f,
    .knight_gaugeSkillCooldown = 8,
};

// Raises by a per cent: 200 at 50 gives 300, and at 500 gives 1200, six times the value.
constexpr float raised(float value, float percent) {
    return value * (1 + percent / 100);
}

constexpr float chance(float points) {
    return std::clamp(points, 0.0f, kMaxChance);
}

/// The sources of one hero's stats, under names short enough for the formulas.
struct Formulas {
    const Knight& knight;
    const KnightPerks own;
    // The bonus blocks are held by reference, so a Formulas must not outlive the arguments of
    // loadDuvezadData.
    const ServantBonusBlock& sv;
    const ArtifactBonusBlock& af;
    const MiracleBonusBlock& mi;
    const AuraBonus& auras;

    /// No hero takes its own kind's aura.
    float aura(KnightKind giver) const { return giver == knight.kind ? 0 : auras[rowOf(giver)]; }
    // The per cent that honor and level add to both HP and attack. Honor 10 at level 11 gives 500
    // + 200 = 700; level 1 adds nothing, and level 0 takes 20 off.
    float growthP() const { return 50.0f * knight.honorTrack + 20 * (knight.level - 1.0f); }

    void fillBody(KnightStatBlock& stats) const {
        const float hpP = growthP() + sv.abilitySV_hpPlusP + af.abilityAF_hpPlusP + mi.vMiracle_hpPlusP;
        // Flat HP comes after the growth and before the multiplier. A base of 10000 with 100 per
        // cent and 5000 flat makes 25000, and a multiplier of 10 per cent then makes 27500.
        const float hp = raised(own.baseHp, hpP) + sv.abilitySV_hpPlus + af.abilityAF_hpPlus;
        stats.knight_HPBase = own.baseHp;
        stats.knight_HPMax = raised(hp, sv.abilitySV_hpMulP + af.abilityAF_hpMulP + mi.vMiracle_hpMulP);
        // A share of the final maximum, so it has to follow knight_HPMax: 2 per cent of 27500 is
        // 550.
        stats.knight_HPRegen =
            stats.knight_HPMax * (own.regenerationP + sv.abilitySV_hpRegenP + af.abilityAF_hpRegenP) / 100;

        const float defense = 50.0f * knight.track2 + af.abilityAF_defPlus + mi.vMiracle_defPlus;
        stats.knight_defense = defense * (100 + af.abilityAF_defMulP) / 100;
        stats.knight_evadeP = chance(own.evasion + sv.abilitySV_evadeP + af.abilityAF_evadeP);
        stats.knight_blockP = chance(own.block + sv.abilitySV_blockP + af.abilityAF_blockP);
    }

    void fillMovement(KnightStatBlock& stats) const {
        // Each level of track2 adds 0.2 per cent: 50 levels and a perk of 15 give 25 per cent, or
        // 1000. The cap is reached at 30 per cent.
        const float speed = raised(kBaseMoveSpeed, own.moveP + sv.abilitySV_moveSpeedPlusP + 0.2f * knight.track2);
        // A sum below -100 per cent would make the speed negative; the hero crawls instead.
        stats.knight_moveSpeed = speed < 0 ? kCrawlSpeed : std::min(speed, kMaxMoveSpeed);
        stats.knight_gaugeMax =
            100 + own.gaugeP + sv.abilitySV_gaugePlusP + af.abilityAF_gaugePlusP + mi.vMiracle_gaugePlusP;
        stats.knight_gauge = stats.knight_gaugeMax;
    }

    void fillShots(KnightStatBlock& stats) const {
        // With level 1, no honor and no other bonuses, ten levels of track1 add 2000 per cent,
        // which turns a base attack of 300 into 6300.
        const float attackP = growthP() + 200.0f * knight.track1 + sv.abilitySV_atkPlusP + mi.vMiracle_atkPlusP;
        const float attack = raised(own.baseAttack, attackP) + sv.abilitySV_atkPlus + af.abilityAF_atkPlus;
        stats.knight_attackBase = own.baseAttack;
        stats.knight_attack =
            raised(attack, own.attackP + sv.abilitySV_atkMulP + af.abilityAF_atkMulP + mi.vMiracle_atkMulP);

        // Starts at 100 per cent and adds points, so the bonuses do not multiply one another.
        const float speed = 100 + 0.5f * knight.track1 + sv.abilitySV_atkSpeedPlusP + af.abilityAF_atkSpeedPlusP +
                            mi.vMiracle_atkSpeedPlusP + aura(KnightKind::Robin) + own.attackSpeed;
        stats.knight_attackSpeed = std::min(speed, kMaxAttackSpeed);

        const float critDamageP = 20 + own.critDamageP + sv.abilitySV_critDmgPlusP + af.abilityAF_critDmgPlusP +
                                  mi.vMiracle_critDmgPlusP + aura(KnightKind::Petrel);
        // Built on the final attack, so it includes the attack multipliers: 1000 attack with just
        // the basic 20 per cent gives 1200.
        stats.knight_critDamage = raised(stats.knight_attack, critDamageP);
        stats.knight_critP = chance(2 + own.crit + sv.abilitySV_critPlusP + af.abilityAF_critPlusP +
                                    mi.vMiracle_critPlusP + aura(KnightKind::Linnet));
        stats.knight_lifeStealP =
            own.lifeSteal + sv.abilitySV_lifeStealP + af.abilityAF_lifeStealP + aura(KnightKind::Shrike);
    }

    /// Needs the attack.
    void fillSkill(KnightStatBlock& stats) const {
        // Added on top of the attack itself: 500 per cent on an attack of 1000 deals 6000.
        const float damageP = own.skillDamageP + own.skillP + sv.abilitySV_skillDmgPlusP + af.abilityAF_skillDmgPlusP +
                              mi.vMiracle_skillDmgPlusP + aura(KnightKind::Wren);
        stats.knight_skillDamageP = own.skillDamageP;
        stats.knight_skillDamage = raised(stats.knight_attack, damageP);

        const float gain = 100 + own.skillGaugeP + sv.abilitySV_skillChargePlusP + af.abilityAF_skillChargePlusP +
                           mi.vMiracle_skillChargePlusP;
        // At 100 every 0.1 s the full gauge of 60000 takes 60 s, and at 300 it takes 20 s.
        stats.knight_skillGaugeGain = std::clamp(gain, 100.0f, 300.0f);

        const float timeP =
            own.skillTimeP + sv.abilitySV_skillTimePlusP + af.abilityAF_skillTimePlusP + mi.vMiracle_skillTimePlusP;
        const float shortest = knight.kind == KnightKind::Petrel ? 3 : 5;
        // A base of 5 s with 90 per cent lasts 9.5 s; the ceiling is met at 200 per cent.
        stats.knight_skillTime = std::clamp(raised(own.skillTime, timeP), shortest, kMaxSkillTime);

        // Each kind has at most one of these four, which is what lets buffValue() add them up.
        stats.knight_buffAttackSpeed = own.buffAttackSpeed;
        stats.knight_buffCritDamageP = own.buffCritDamageP;
        stats.knight_buffDamageP = own.buffDamageP;
        stats.knight_buffCritP = own.buffCrit;
    }

    void fillMarks(KnightStatBlock& stats) const {
        // Marks that do not suit the hero's kind are ignored. The two unset fields stay 0, so
        // markP() yields the one that counts.
        switch (markOf(knight.kind)) {
            case Mark::Experience: stats.knight_mark1P = sv.abilitySV_mark1 + af.abilityAF_mark1; break;
            case Mark::Gold: stats.knight_mark2P = sv.abilitySV_mark2 + af.abilityAF_mark2; break;
            case Mark::Third: stats.knight_mark3P = sv.abilitySV_mark3 + af.abilityAF_mark3; break;
        }
        // Reads the mark set by the switch above, so it must stay below it.
        stats.knight_expPlusP = sv.abilitySV_markStat1P + af.abilityAF_markStat1P + stats.knight_mark1P;
        stats.knight_goldPlusP = af.abilityAF_markStat2P + stats.knight_mark2P;
        stats.knight_markStat3P = stats.knight_mark3P;
    }
};

}  // namespace

void loadElvaneAuraData(AuraBonus& auras, KnightKind kind, int star) {
    // The tier passed does not matter, since auras depend on kind and star. An empty slot changes
    // nothing.
    if (kind != KnightKind::None) auras[rowOf(kind)] = knightPerks(kind, 0, star).aura;
}

KnightStatBlock loadDuvezadData(const Knight& knight, const KnightBonuses& bonuses) {
    if (knight.kind == KnightKind::None) return {};
    const KnightPerks perks = knightPerks(knight.kind, knight.tier, knight.star);
    const Formulas formulas{knight, perks, bonuses.servant, bonuses.artifacts, bonuses.miracles, bonuses.auras};
    KnightStatBlock stats = kCommonStats;
    formulas.fillBody(stats);
    formulas.fillMovement(stats);
    // Has to run before fillSkill, which scales the attack set here.
    formulas.fillShots(stats);
    formulas.fillSkill(stats);
    formulas.fillMarks(stats);
    return stats;
}

}  // namespace kestrune
