#pragma once

namespace kestrune::battle {

/// The scene's repeating ticks. `GameScene2::startTick` knows the interval and the work of each.
enum class Tick {
    Step,
    BgLoop,
    SumTime,
    AutoMode,
    SkillPointUp,
    ReloadSum,
    HPRecovery,
    TanShot,
    ServantAttack,
    KnightAttackAuto,
};

/// What the party has pending, each for one time.
enum class PartyTimer {
    GoddessMove,   ///< The goddess may shoot again.
    KnightMove,    ///< The hero runs again after the attack button's release.
    DuvezadHit,    ///< The end of the safe moment after an evasion.
    Skill,         ///< The next step of a hero's skill.
    GoddessSkill,  ///< Her gauge fills again.
    Dash,
    ItemDash,
    DoubleShot,
};

}  // namespace kestrune::battle
