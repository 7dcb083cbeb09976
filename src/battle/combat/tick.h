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

}  // namespace kestrune::battle
