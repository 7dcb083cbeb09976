/*
 * Plays fights on a test battle field and checks how monsters attack, rage, suffer statuses, die
 * and free their places. Tests start from an empty field, put monsters on it and let game time
 * pass, then read health, positions, icons and counters. Monster objects come from a pool and are
 * used again, so several checks look for traces that one monster leaves for the next. Tests that
 * need a still scene stop single ticks of it.
 */
#include <gmock/gmock.h>

#include "battle/panels/monster_figure.h"
#include "battle/rules/rage.h"
#include "drive/game/screen.h"
#include "support/battle_field.h"

namespace kestrune::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr MonsterKind kWalker = 3;

/// A few kinds that no wave brings have nothing to shoot, or dash past high above the hero.
bool canHurt(const MonsterTraits& traits) {
    if (traits.attack.mode == AttackMode::Ranged) return traits.attack.shot != 0;
    return !isFlyer(traits.kind) || traits.attack.mode == AttackMode::Swoop;
}

class MonsterFight : public testing::Test, public BattleField {
protected:
    Enemy2& spawn(MonsterKind kind, bool named = false) {
        // The free slot has to be looked up before the spawn, which fills it; afterwards the first
        // free slot would be another one.
        Enemy2& enemy = *scene().enemyPool.firstFree();
        scene().monster(kind, named);
        return enemy;
    }

    void kill(Enemy2& enemy) { enemy.damage(enemy.hp() * 20, false, DamageSource::Sure); }

    bool shows(const std::string& text) {
        return std::ranges::any_of(drive::readableLabels(game),
                                   [&](const Label* label) { return label->text() == text; });
    }

    /// The x of each status icon over the only monster.
    std::vector<float> iconPlaces() {
        std::vector<float> places;
        // Needs at least one monster in the layer. Hidden sprites are skipped, so the places are
        // those of the icons on show, in child order.
        for (const auto& child : scene().monsterLayer.children().front()->children()) {
            if (dynamic_cast<Sprite*>(child.get()) && child->isVisible()) places.push_back(child->position().x);
        }
        return places;
    }
};

TEST_F(MonsterFight, EveryKindReachesTheHeroAndLeavesNothingBehind) {
    startEmpty();
    for (const MonsterTraits& traits : allMonsterTraits()) {
        for (const bool named : {false, true}) {
            if (named && (isBoss(traits.kind) || isEventMonster(traits.kind))) continue;
            SCOPED_TRACE(testing::Message() << (named ? "named " : "") << traits.kind);
            healHero();
            Enemy2& enemy = spawn(traits.kind, named);
            // The party runs slowly while it shoots, which is when monsters catch up.
            scene().hero.gb_shooting = true;
            // A kind that cannot hurt has to get through the whole 20 seconds without touching the
            // hero.
            EXPECT_EQ(game.waitUntil(20, [this] { return isHeroHurt(); }), canHurt(traits));

            const int left = scene().flow.gi_monsterLeft;
            kill(enemy);
            // The second kill must change nothing: the count of monsters left drops by one at
            // most, and not at all for an event monster.
            kill(enemy);
            EXPECT_EQ(left - scene().flow.gi_monsterLeft, isEventMonster(traits.kind) ? 0 : 1);
            // A monster still active here would disturb the next round, so the test stops.
            ASSERT_TRUE(game.waitUntil(1.6, [&] { return !enemy.isActive(); }));
            EXPECT_THAT(scene().monsterLayer.children(), IsEmpty());
            // Shots still in the air could otherwise hurt the hero in the next round.
            scene().resetShots();
        }
    }
}

TEST_F(MonsterFight, EveryBossRagesOnTheFiftiethHitAndCalmsDownAgain) {
    startEmpty();
    std::set<int> skillsSeen;
    for (const MonsterTraits& traits : allMonsterTraits()) {
        if (traits.rageSkill == 0) continue;
        SCOPED_TRACE(traits.kind);
        const RageSkill& skill = rageSkill(traits.rageSkill);
        const std::string name = scene().texts[numbered("boosSkill", traits.rageSkill)];
        Enemy2& boss = spawn(traits.kind);
        // A copy, to compare with after the rage has changed the boss's own values.
        const MonsterStatBlock calm = boss.stats();
        // Held out of reach, so that only its skill can hurt the hero.
        scene().stopTicks({Tick::Step, Tick::BgLoop});
        healHero();

        // Fifty hits of a hundredth each leave the boss at about half its health, which gives a
        // healing skill room to show. The check before each hit proves that no earlier one starts
        // the rage.
        for (int hit = 0; hit < 50; ++hit) {
            ASSERT_FALSE(boss.isRaging());
            boss.damage(calm.gf_monsterHP / 100, false, DamageSource::Sure);
        }
        // Puts an icon over the boss, so that a cleansing skill has something to remove.
        boss.afflict(StatusCode::Slow);
        const float wounded = boss.hp();
        // The rage runs in stages: 2.5 seconds in, the warning shows and the values are still
        // calm; at 4 seconds the skill has struck and the values are raised; at 8.1 seconds both
        // are over.
        game.wait(2.5);
        EXPECT_TRUE(shows(scene().texts[numbered("boosRage", traits.rageSkill)]));
        EXPECT_EQ(boss.stats(), calm);

        game.wait(1.5);
        EXPECT_TRUE(shows(name));
        EXPECT_EQ(boss.stats(), enraged(calm, skill));
        EXPECT_EQ(boss.hp() > wounded, skill.heal > 0);
        EXPECT_EQ(isHeroHurt(), skill.strikes);
        EXPECT_EQ(iconPlaces().empty(), skill.cleanses);

        game.wait(4.1);
        EXPECT_FALSE(boss.isRaging());
        EXPECT_FALSE(shows(name));
        EXPECT_EQ(boss.stats(), calm);
        // Clears the layer, because iconPlaces() looks at its first monster.
        scene().dismissMonsters();
        skillsSeen.insert(traits.rageSkill);
    }
    // Fails if a skill belongs to no boss, since the loop would never have tried it.
    EXPECT_EQ(skillsSeen.size(), kRageSkillCount);
}

TEST_F(MonsterFight, ABossThatDiesBeforeItsSkillDoesNotStrike) {
    startEmpty();
    scene().stopTicks({Tick::Step});
    Enemy2& boss = spawn(504);
    while (!boss.isRaging()) boss.damage(1, false, DamageSource::Sure);
    // The boss dies between warning and skill. A further 2 seconds pass the point at which the
    // skill would have struck.
    game.wait(2.5);
    kill(boss);
    game.wait(2);
    EXPECT_FALSE(isHeroHurt());
}

TEST_F(MonsterFight, StatusesHurtForTheirTimeAndStartAgainWhenRenewed) {
    startEmpty();
    scene().hero.stats.knight.knight_attack = 100;
    Enemy2& poisoned = dummy(kWalker, 900, 5000);
    Enemy2& burnt = dummy(kWalker, 900, 5000);
    Enemy2& bleeding = dummy(kWalker, 900, 5000);
    Enemy2& thrown = dummy(kWalker, 900, 5000);
    poisoned.afflict(StatusCode::Poison);
    burnt.afflict(StatusCode::Burn);
    bleeding.afflict(StatusCode::Bleed);
    thrown.afflict(StatusCode::Knockback);

    game.wait(2.05);
    // Renews the burn while it still runs, whereas the poison is left to end by itself.
    burnt.afflict(StatusCode::Burn);
    bleeding.damage(100, false, DamageSource::Sure);
    game.wait(10);
    bleeding.damage(100, false, DamageSource::Sure);

    EXPECT_FLOAT_EQ(poisoned.hp(), 5000 - 10 * 100);
    EXPECT_FLOAT_EQ(burnt.hp(), 5000 - 70 * 10);
    // The first hit of 100 falls during the bleeding and takes 150; the second comes after it has
    // ended and takes 100.
    EXPECT_FLOAT_EQ(bleeding.hp(), 5000 - 150 - 100);
    // Thrown back by 250, from 900.
    EXPECT_NEAR(thrown.screenPosition().x, 1150, 0.1);
}

TEST_F(MonsterFight, ASlowedMonsterWalksAFifthSlower) {
    startEmpty();
    scene().stopTicks({Tick::BgLoop});
    Enemy2& plain = spawn(kWalker);
    Enemy2& slowed = spawn(kWalker);
    slowed.afflict(StatusCode::Slow);
    game.wait(0.5);
    // Compares the distances walked from the spawn point, so the result depends on neither the
    // speed nor the time. The background is stopped so that its motion adds nothing to either.
    EXPECT_NEAR((kSpawnX - slowed.screenPosition().x) / (kSpawnX - plain.screenPosition().x), 0.8, 0.001);
}

TEST_F(MonsterFight, IconsTakeOnePlaceEachAndNoneOutlivesItsMonster) {
    startEmpty();
    Enemy2& first = dummy(kWalker, 900, 1e6);
    // The second round renews each status, which must not add a second icon for it.
    for (int round = 0; round < 2; ++round) {
        for (const StatusRule& status : kStatuses) first.afflict(status.code);
    }
    EXPECT_THAT(iconPlaces(), ElementsAre(-35, 5, 45, 85, 125));
    kill(first);
    game.wait(2);

    Enemy2& second = dummy(kWalker, 900, 1000);
    // The same pooled object serves again, so an icon left over from the first monster would show
    // here. The untouched health proves that no burn or poison lived on.
    ASSERT_EQ(&first, &second);
    second.afflict(StatusCode::Bleed);
    game.wait(2);
    EXPECT_THAT(iconPlaces(), ElementsAre(-35));
    EXPECT_EQ(second.hp(), 1000);
}

TEST_F(MonsterFight, TheThirtyFirstSpawnIsDropped) {
    startEmpty();
    // Calls monster() directly, since spawn() relies on a free slot and the last call finds none.
    for (int count = 0; count < 31; ++count) scene().monster(kWalker, false);
    EXPECT_EQ(scene().monsterLayer.children().size(), 30);
}

TEST_F(MonsterFight, ABurnKillsNothingOnceAnEndingHasBegun) {
    startEmpty();
    Enemy2& last = dummy(kWalker, 900, 1);
    // The monster is the last one and has 1 health, so a burn that still worked would kill it and
    // count as a win. The combo and the progress must stay as they were.
    scene().flow.gi_monsterLeft = 1;
    last.afflict(StatusCode::Burn);
    scene().ResultStart();
    game.wait(1);
    EXPECT_EQ(scene().combo.gi_combo, 0);
    EXPECT_EQ(saved().LoadData(key::kProgress), 1);
}

TEST_F(MonsterFight, TheHerosShotStopsAtOneMonsterAndTheGoddessesGoesThrough) {
    startEmpty();
    scene().hero.stats.knight.knight_attack = 100;
    Enemy2& near = dummy(kWalker, 500, 1000);
    Enemy2& far = dummy(kWalker, 700, 1000);

    // Damage is worked out on impact: the buff is set after the shot has left, yet 100 plus 50
    // percent takes 150 from the near monster.
    scene().fire({.kind = BulletKind::Hero, .start = {260, 200}, .motion = {20, 0}});
    // A buff that begins while the shot is in the air counts.
    scene().hero.buffs = {.gb_buffAttack = true, .gf_buffAttack = 50};
    game.wait(1);
    EXPECT_FLOAT_EQ(near.hp(), 850);
    EXPECT_FLOAT_EQ(far.hp(), 1000);

    scene().fire({.kind = BulletKind::Goddess, .damage = 10, .start = {100, 200}, .motion = {11, 0}});
    game.wait(3);
    // One shot takes 20 from each of the two monsters.
    EXPECT_FLOAT_EQ(near.hp(), 830);
    EXPECT_FLOAT_EQ(far.hp(), 980);
    // Both shots have gone back to the pool, the one that hit as well as the one that flew on.
    EXPECT_TRUE(scene().bulletPool.inPlay().empty());
}

}  // namespace
}  // namespace kestrune::battle
