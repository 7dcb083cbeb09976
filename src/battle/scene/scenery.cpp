// The place, and the run through it.

#include "battle/scene/game_scene2.h"

namespace kestrune::battle {

void GameScene2::initBg() {
    const Background background = backgroundOf(stage);
    parallax.show(background);
    const std::string name = background.mapName ? texts[numbered("mapName", *background.mapName)] : "";
    floorHud.showMapName(name);
    pausePopup.showMapName(name);
}

// The dash adds its speed only while its buff lasts. The step moves the parallax, and the running
// total places the monsters' layer, so the two scroll together.
void GameScene2::bgLoop() {
    const KnightStatBlock& knight = hero.stats.knight;
    const float dash = hero.buffs.gb_buffDash ? knight.knight_gaugeSkillSpeedP : 0;
    flow.gf_scrollStep = scrollStep(knight.knight_moveSpeed, dash, hero.gb_shooting);
    flow.gf_bgPosition += flow.gf_scrollStep;
    parallax.scroll(flow.gf_scrollStep);
    monsterLayer.setPosition({flow.gf_bgPosition, 0});
    // Shooting hides the effect even in the air; otherwise it returns only on the ground, and a
    // jump leaves it as it was.
    if (hero.gb_shooting || actors.isOnGround()) actors.moveEffectSprite.setVisible(!hero.gb_shooting);
}

}  // namespace kestrune::battle
