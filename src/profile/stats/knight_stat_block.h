#pragma once

namespace kestrune {

/// A hero's fighting figures. Names that end in P are per cents and times are seconds. The gauge is the one that the
/// dash spends; the skill has a gauge of its own.
struct KnightStatBlock {
    float knight_HPBase = 0;
    float knight_attackBase = 0;
    float knight_skillDamageP = 0;
    float knight_HPMax = 0;
    float knight_jumpHeight1 = 0;
    float knight_jumpHeight2 = 0;  ///< Of the last jump left.
    float knight_jumpTime1 = 0;
    float knight_jumpTime2 = 0;
    float knight_gauge = 0;  ///< Full after a load.
    float knight_gaugeMax = 0;
    float knight_gaugeSkillCost = 0;
    float knight_range = 0;
    float knight_attack = 0;
    float knight_attackSpeed = 0;  ///< Per cent.
    float knight_skillDamage = 0;
    float knight_skillGaugeMax = 0;
    float knight_skillGaugeGain = 0;  ///< Every 0.1 s.
    float knight_skillCost = 0;
    float knight_critDamage = 0;  ///< The whole damage of a critical shot.
    float knight_critP = 0;
    float knight_evadeP = 0;
    float knight_blockP = 0;
    float knight_moveSpeed = 0;
    float knight_lifeStealP = 0;
    float knight_expPlusP = 0;
    float knight_goldPlusP = 0;   ///< On gold picked up in battle.
    float knight_markStat3P = 0;  ///< On honor picked up in battle.
    float knight_defense = 0;
    float knight_HPRegen = 0;    ///< Every second.
    float knight_skillTime = 0;  ///< How long the skill buff lasts.
    float knight_buffCritP = 0;
    float knight_buffDamageP = 0;
    float knight_buffCritDamageP = 0;
    float knight_mark1P = 0;
    float knight_mark2P = 0;
    float knight_mark3P = 0;
    float knight_gaugeRefill = 0;  ///< Every 0.13 s.
    float knight_gaugeSkillSpeedP = 0;
    float knight_gaugeSkillTime = 0;
    float knight_gaugeSkillCooldown = 0;
    float knight_buffAttackSpeed = 0;

    /// The sum of the one mark that this hero takes.
    constexpr float markP() const { return knight_mark1P + knight_mark2P + knight_mark3P; }
    /// The strength of this hero's own skill buff; 0 for the shield, which has only a length.
    constexpr float buffValue() const {
        return knight_buffAttackSpeed + knight_buffCritDamageP + knight_buffDamageP + knight_buffCritP;
    }
};

}  // namespace kestrune
