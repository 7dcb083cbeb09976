// Fights that between them show every place, hero, servant and monster. Their screenshots land in shots/places/.

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "support/battle_field.h"

namespace kestrune::battle {
namespace {

class WorldTour : public testing::Test, public BattleField {
protected:
    void TearDown() override { EXPECT_THAT(missingAssets(), testing::IsEmpty()); }

    void field(KnightKind knight, ServantId servant) {
        ProfileStore profile = saved();
        profile.SaveData(key::kPartyKnight, static_cast<int>(knight), 0);
        profile.SaveData(key::kKnightLevel, 1, knightNumber(knight));
        profile.SaveData(key::kServantId, servant, 1);
        profile.SaveData(key::kServantLevel, 1, 1);
        profile.SaveData(key::kPartyServant, 1, 0);
    }

    void goTo(const Stage& stage) {
        ProfileStore profile = saved();
        profile.set(flag::kGameStage, stage.mode.value);
        profile.set(flag::kGameDifficulty, stage.difficulty);
        profile.set(flag::kRepeatMode, stage.training);
        profile.SaveData(key::kTrainingFloors, 300);
        profile.SaveData(stage.mode.progressKey(), stage.floor, stage.difficulty);
    }
};

/// The last floor of each place, where its boss waits.
std::vector<Stage> everyPlace() {
    std::vector<Stage> places{{.training = true}};
    for (const int chapter : {1, 2, 3, 4, 5, 6, 7, 8, 10}) places.push_back({.floor = chapter * kFloorsPerChapter});
    for (int number = 1; number <= kDungeonCount; ++number) places.push_back({StageMode::dungeon(number), 1, 10});
    for (const int difficulty : {1, 3}) places.push_back({StageMode::weekly(difficulty), difficulty, 10});
    return places;
}

TEST_F(WorldTour, EveryPlaceHasAllThatItsBossFloorAsksFor) {
    int visit = 0;
    for (const Stage& place : everyPlace()) {
        goTo(place);
        field(kAllKnights[visit % kKnightKinds], 91 + visit % 6);
        start();
        scene().stopTicks({Tick::SumTime});
        const auto bossIsNear = [this] {
            scene().hero.buffs.gb_buffShield = true;
            scene().hero.gb_shooting = true;
            return std::ranges::any_of(scene().enemyPool.inPlay(), [](const Enemy2& enemy) {
                return isBoss(enemy.kind()) && enemy.monRect().x < 850;
            });
        };
        EXPECT_EQ(game.waitUntil(place.training ? 1 : 40, bossIsNear), !place.training);
        game.saveShot("shots/places/" + std::to_string(visit++) + ".png");
    }
}

TEST_F(WorldTour, EveryHeroAndServantFightsWithItsOwnPicturesAndSounds) {
    int turn = 0;
    for (const ServantId first : {1, 31, 91, 151}) {
        for (ServantId servant = first; servant < first + 6; ++servant) {
            field(kAllKnights[turn++ % kKnightKinds], servant);
            startEmpty();
            dummy(3, 500, 1e9f);
            scene().startTick(Tick::AutoMode);
            game.press(kAutoButton);
            game.wait(1);
            game.press({kSkillButton, 0});
            game.wait(2);
            scene().knightHP_Decrease(1e9f, false);
            game.wait(1);
        }
    }
}

TEST_F(WorldTour, EveryKindOfMonsterWalksAttacksAndDiesWithItsOwn) {
    startEmpty();
    scene().hero.gb_shooting = true;
    for (const MonsterTraits& traits : allMonsterTraits()) {
        healHero();
        Enemy2& enemy = *scene().enemyPool.firstFree();
        scene().monster(traits.kind, false);
        game.waitUntil(10, [this] { return isHeroHurt(); });
        enemy.damage(enemy.hp() * 20, false, DamageSource::Sure);
        game.wait(1.6);
    }
}

}  // namespace
}  // namespace kestrune::battle
