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
    goddessMove,        ///< The goddess may shoot again.
    knightMove,         ///< The hero runs again after the attack button's release.
    duvezadHit,         ///< The end of the safe moment after an evasion.
    skillStep,          ///< The next step of a hero's skill.
    goddessSkillEnd,    ///< Her gauge fills again.
    skill_Buff_End100,  ///< The end of the dash.
    item_Buff_End29,    ///< The end of a dash from an item.
    item_Buff_End26,    ///< The end of the double shot.
};

}  // namespace kestrune::battle
