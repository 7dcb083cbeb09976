// The buttons for jump, attack and auto, and the way to the skills.

#include "app/sound/sounds.h"
#include "battle/scene/game_scene2.h"

namespace kestrune::battle {
namespace {

constexpr const char* kJumpSound = "PE06.mp3";

void pressAttack(GameScene2& game) {
    game.stopTicks({Tick::TanShot});
    if (!game.hero.gb_shooting) game.duvezadState(Stance::Shooting);
    game.startTick(Tick::KnightAttackAuto);
}

void releaseAttack(GameScene2& game) {
    game.stopTicks({Tick::KnightAttackAuto});
    if (game.isScheduled(PartyTimer::knightMove)) return;
    game.hero.gb_shooting = false;
    game.stopTicks({Tick::TanShot});
    game.scheduleOnce(PartyTimer::knightMove, 0.3f, [&game] { game.duvezadState(Stance::Running); });
}

}  // namespace

void GameScene2::duvezadJumpButton(TouchPhase phase) {
    if (phase != TouchPhase::Began || !isFighting()) return;
    const bool last = hero.gi_jumpCount <= 1;
    if (hero.gi_jumpCount > 0) {
        --hero.gi_jumpCount;
        playEffect(kJumpSound);
        const KnightStatBlock& knight = hero.stats.knight;
        actors.jump(last ? knight.knight_jumpTime2 : knight.knight_jumpTime1,
                    last ? knight.knight_jumpHeight2 : knight.knight_jumpHeight1,
                    [this] { hero.gi_jumpCount = HeroState::kJumps; });
    }
    // The later lesson first, so that one press cannot pass both.
    if (last) controlUsed(TutorialStep::SecondJump);
    controlUsed(TutorialStep::Jump);
}

void GameScene2::duvezadAttackButton(TouchPhase phase) {
    if (phase == TouchPhase::Moved) return;
    const bool held = phase == TouchPhase::Began;
    attackLessonHeld(held);
    if (held) {
        if (isFighting()) pressAttack(*this);
    } else if (isScheduled(Tick::KnightAttackAuto)) {
        // However the hold ends, and also under the pause.
        releaseAttack(*this);
    }
}

void GameScene2::autoModeOnOff() {
    if (isEnding()) return;
    holdHeroFire();
    hero.gb_shooting = false;
    // Only while the world moves: a fallen hero is not to get up and run.
    if (isScheduled(Tick::Step)) duvezadState(Stance::Running);
    hero.gb_autoMode = !hero.gb_autoMode;
    controls.showAuto(hero.gb_autoMode);
    setDoubleSpeed(hero.gb_autoMode);
}

void GameScene2::duvezadSkill(int tag) {
    if (!isFighting()) return;
    if (static_cast<SkillTag>(tag) == SkillTag::Dash) {
        controlUsed(TutorialStep::Dash);
        dash();
    } else if (static_cast<SkillTag>(tag) == SkillTag::Goddess) {
        controlUsed(TutorialStep::Goddess);
        goddessSkill();
    } else if (tag >= 0 && tag < kPartySize && hero.slots[tag].gi_knightAlive) {
        controlUsed(TutorialStep::Skill);
        heroSkill(tag);
    }
}

void GameScene2::prepareLesson(TutorialStep lesson) {
    if (auto& dial = partyPanel.heroes[0]; dial && lesson == TutorialStep::Skill) dial->skillButton.setEnabled(true);
    if (lesson != TutorialStep::Goddess) return;
    partyPanel.goddess.skillButton.setEnabled(true);
    hero.active().gi_knightHP = 20000;
    hero.active().gi_knightHPMax = 40000;
    // At once: the lesson holds the game, and with it every bar that is still on its way.
    showHP(GaugeChange::AtOnce);
}

}  // namespace kestrune::battle
