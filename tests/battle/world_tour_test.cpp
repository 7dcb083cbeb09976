// Fights that between them show every place, hero, servant and monster. Their screenshots land in shots/places/.

#include <gmock/gmock.h>

#include <cmath>

#include "battle/rules/monster_stats.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_data.h"
#include "support/battle_field.h"

namespace kestrune::battle {
namespace {

// A picture or sound that a fight asks for and does not find fails the test in TearDown(), even
// where the body expects nothing itself. field() and goTo() only write the saved profile, so they
// come before the fight is started.
class WorldTour : public testing::Test, public BattleField {
protected:
    void TearDown() override { EXPECT_THAT(missingAssets(), testing::IsEmpty()); }

    void field(KnightKind knight, ServantId servant) {
        ProfileStore profile = saved();
        // The party entry holds the enum's value, while the level is filed under knightNumber();
        // the two must not be exchanged.
        profile.SaveData(key::kPartyKnight, static_cast<int>(knight), 0);
        profile.SaveData(key::kKnightLevel, 1, knightNumber(knight));
        profile.SaveData(key::kServantId, servant, 1);
        profile.SaveData(key::kServantLevel, 1, 1);
        // The party entry names an inventory slot, not a servant: it points at slot 1, which the
        // lines above have just filled and the next call overwrites.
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

/// The box of a skeleton at rest, as loaded, without its glows.
Rect bodyBox(const std::string& name, float loadScale) {
    const auto data = director().skeletons().find(name);
    std::vector<BonePose> pose;
    strikePose(*data, nullptr, 0, loadScale, pose);
    // The box starts inside out, so the first part that counts sets all four edges, whatever the
    // signs of its coordinates.
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    for (const SkeletonData::Part& part : data->parts) {
        // Glows and bones of no opacity reach beyond the visible body and would make it seem
        // larger than it looks.
        if (part.blend == Blend::Add || pose[part.bone].opacity == 0) continue;
        const Rect box = pose[part.bone].place(part.picture.box);
        left = std::min(left, box.x), bottom = std::min(bottom, box.y);
        right = std::max(right, box.right()), top = std::max(top, box.top());
    }
    return {left, bottom, right - left, top - bottom};
}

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
        // Knights and servants take turns by the visit: visit 8 gets servant 91 + 8 % 6 = 93. The
        // same counter names the screenshot, so a new place in the middle of the list renumbers
        // those after it.
        field(kAllKnights[visit % kKnightKinds], 91 + visit % 6);
        start();
        scene().stopTicks({Tick::SumTime});
        // The condition also keeps the fight going: shield and fire are set again each time it is
        // asked, so the hero lasts until the boss has come in past 850.
        const auto bossIsNear = [this] {
            scene().hero.buffs.gb_buffShield = true;
            scene().hero.gb_shooting = true;
            return std::ranges::any_of(scene().enemyPool.inPlay(), [](const Enemy2& enemy) {
                return isBoss(enemy.kind()) && enemy.monRect().x < 850;
            });
        };
        // Training has no boss, so there the wait must run out, after 1 second; elsewhere the boss
        // must come within 40.
        EXPECT_EQ(game.waitUntil(place.training ? 1 : 40, bossIsNear), !place.training);
        game.saveShot("shots/places/" + std::to_string(visit++) + ".png");
    }
}

// The servants are 1 to 6, 31 to 36, 91 to 96 and 151 to 156, 24 fights in all. The body has no
// expectation, so the check in TearDown() is what judges them.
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
            // No hero survives this blow, so the fall is played too.
            scene().knightHP_Decrease(1e9f, false);
            game.wait(1);
        }
    }
}

/// Each kind, as large as a fight shows it: its feet on the ground line unless it flies or floats, and the top of its
/// head just under its bar, neither through the bar nor far below it.
TEST_F(WorldTour, EveryKindOfMonsterStandsOnTheGroundUnderItsBar) {
    constexpr float kGround = 160;
    game.launch();
    for (const MonsterTraits& traits : allMonsterTraits()) {
        const MonsterStatBlock stats = spawnStats(traits.kind, false, {});
        const Rect box = bodyBox(monsterSkeletonName(traits.kind), traits.loadScale);
        const float scale = stats.gf_monsterScale;
        const float bar = stats.gf_monsterBarHeight;
        SCOPED_TRACE(testing::Message() << "kind " << traits.kind << ", from " << box.y * scale << " to "
                                        << box.top() * scale << " under a bar at " << bar);
        // Kinds that spawn above the ground line are the flying ones. For the others the feet must
        // lie between 144 and 164: spawned at 160 with a scaled box that begins at -6, they stand
        // at exactly 154.
        if (traits.spawnHeight <= kGround) {
            EXPECT_NEAR(traits.spawnHeight + box.y * scale, kGround - 6, 10);
        }
        // Under a bar at 200 the head may end anywhere from 160 to 208.
        EXPECT_LE(box.top() * scale, bar + 8);
        EXPECT_GE(box.top() * scale, bar * 0.8f);
    }
}

TEST_F(WorldTour, EveryKindOfMonsterWalksAttacksAndDiesWithItsOwn) {
    startEmpty();
    scene().hero.gb_shooting = true;
    for (const MonsterTraits& traits : allMonsterTraits()) {
        // Without healing, the wound left by the kind before would end the wait below at once,
        // before this one had attacked.
        healHero();
        // The slot is taken before the spawn because monster() is expected to fill it; asked
        // afterwards, firstFree() would give another one.
        Enemy2& enemy = *scene().enemyPool.firstFree();
        scene().monster(traits.kind, false);
        game.waitUntil(10, [this] { return isHeroHurt(); });
        enemy.damage(enemy.hp() * 20, false, DamageSource::Sure);
        game.wait(1.6);
    }
}

}  // namespace
}  // namespace kestrune::battle
