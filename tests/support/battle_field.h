#pragma once

#include <stdexcept>

#include "battle/scene/game_scene2.h"
#include "drive/game/game.h"
#include "profile/first_profile.h"
#include "support/temporary_folder.h"

namespace kestrune::battle {

/// The real game, launched straight into a battle with a player who is past the story. Set the stage through
/// `saved`, then call `start` or `startEmpty`.
class BattleField {
public:
    static constexpr int kEndlessHP = 1'000'000;

    BattleField() {
        ProfileStore profile = saved();
        writeFirstProfile(profile);
        profile.SaveData(key::kAccountLevel, 50);
        profile.set(flag::kStory, 41);
        profile.set(flag::kGameDifficulty, 1);
    }

    void start() {
        game.launch();
        const auto isPlaying = [this] { return dynamic_cast<GameScene2*>(game.scene()) && scene().isPlaying(); };
        if (!game.waitUntil(10, isPlaying)) throw std::runtime_error("the battle did not start");
    }

    /// A floor with no wave and no end, whose party holds its fire and can take any beating.
    void startEmpty() {
        start();
        scene().cancelWave();
        scene().dismissMonsters();
        scene().resetShots();
        scene().stopTicks({Tick::AutoMode, Tick::SumTime, Tick::HPRecovery});
        scene().flow.gi_monsterLeft = std::numeric_limits<int>::max();
        scene().hero.stats.knight.knight_evadeP = 0;
        healHero();
        game.wait(1);
    }

    GameScene2& scene() const { return static_cast<GameScene2&>(*game.scene()); }
    ProfileStore saved() { return game.profile(); }
    void healHero() { scene().hero.active().gi_knightHP = scene().hero.active().gi_knightHPMax = kEndlessHP; }
    bool isHeroHurt() { return scene().hero.active().gi_knightHP < kEndlessHP; }

    /// A monster that keeps its place on the screen, never attacks and takes every hit in full.
    Enemy2& dummy(MonsterKind kind, float screenX, float hp) {
        scene().stopTicks({Tick::BgLoop});
        const MonsterStatBlock stats{
            .gf_monsterHP = hp, .gf_monsterBarHeight = 100, .gf_monsterScale = 1, .gi_monsterBreakHits = 1000};
        Enemy2& enemy = *scene().enemyPool.firstFree();
        enemy.launch(kind, false, stats, {screenX - scene().flow.gf_bgPosition, 160});
        return enemy;
    }

    TemporaryFolder folder;
    drive::Game game{{.dataFolder = folder.path(), .printsLog = false, .scenes = battleFirst()}};

private:
    static SceneMakers battleFirst() {
        SceneMakers scenes = gameScenes();
        scenes.start = scenes.battle;
        return scenes;
    }
};

}  // namespace kestrune::battle
