/*
 * Plays fights of a three-hero party through touches, keys and direct calls on the scene, and
 * checks the state that the scene keeps: shots in the air, buffs, hit points and the position of
 * the run. The fixture writes a profile, launches, waits for play to begin and then clears the
 * field, so each test starts from the same quiet battle. A test that needs a target brings it in
 * with sparringPartner(). Most checks depend on how long the game was run between an input and the
 * look at its effect, so the waits are part of what is tested.
 */
#include "battle/scene/game_scene2.h"
#include "drive/played_game.h"
#include "engine/scene/director.h"
#include "profile/first_profile.h"

namespace kestrune::battle {
namespace {

// A finger held here makes the active hero shoot.
constexpr Vec2 kAttackPlace{1121, 109};

/// Wren, Linnet and Petrel on an empty field, where the floor's time stands still.
class PartyFight : public testing::Test, public drive::PlayedGame {
protected:
    PartyFight() : PlayedGame({.start = gameScenes().battle}) {
        ProfileStore profile = game.profile();
        // This comes first because the entries below amend what it writes. Slot 0 of the party
        // stays as it leaves it.
        writeFirstProfile(profile);
        profile.SaveData(key::kProgress, 305);
        profile.SaveData(key::kPartyKnight, static_cast<int>(KnightKind::Linnet), 1);
        profile.SaveData(key::kPartyKnight, static_cast<int>(KnightKind::Petrel), 2);
        profile.set(flag::kStory, 41);
        profile.set(flag::kGameDifficulty, 1);
        game.launch();
        awaitPlay();
        // The wave is cancelled before the monsters are dismissed, so that it cannot send new ones
        // onto the cleared field.
        battle().cancelWave();
        battle().dismissMonsters();
        battle().flow.gb_timeStop = true;
        game.wait(0.2);
    }

    // The scene is fetched anew at each call. The cast is unchecked, so this may be used only
    // while the battle is the current scene.
    GameScene2& battle() { return static_cast<GameScene2&>(*game.scene()); }
    HeroState& hero() { return battle().hero; }
    // A fatal assertion of GoogleTest needs a function that returns void and cannot stand in a
    // constructor, hence this helper. It leaves only the helper; the caller goes on.
    void awaitPlay() {
        ASSERT_TRUE(game.waitUntil(5, [this] { return battle().isPlaying(); }));
    }
    void type(Key key) {
        // Each half of the keystroke gets a step of its own, so the game sees the key down before
        // it sees it up.
        for (const bool down : {true, false}) {
            director().post(KeyInput{key, down});
            game.step();
        }
    }
    /// A monster far too strong for the party, which the shield keeps from harm.
    Enemy2& sparringPartner() {
        hero().buffs.gb_buffShield = true;
        battle().monster(1, false);
        // The first monster in play is the new one only because the field was empty before.
        return *battle().enemyPool.inPlay().begin();
    }
    auto shotsInFlight() { return std::ranges::distance(battle().bulletPool.inPlay()); }
    // The wait lets shots already fired leave the field. A hero who still fires would have put new
    // ones in the air by then.
    bool fallsSilent() {
        game.wait(3);
        return shotsInFlight() == 0 && !hero().gb_shooting;
    }
};

TEST_F(PartyFight, HeldFireEndsHoweverTheHoldEnds) {
    const std::function<void()> endings[] = {
        [this] { game.up(); },
        [this] {
            game.move({640, 400}), game.up();
        },
        [this] { game.back(), game.up(), game.back(); },
        [this] { director().touches().cancelAll(), game.up(); },
    };
    // The endings share one fight, so the silence checked after each is also what makes the exact
    // count of three shots hold for the next.
    for (const auto& endHold : endings) {
        game.down(kAttackPlace);
        game.wait(0.5);
        EXPECT_EQ(shotsInFlight(), 3);
        endHold();
        EXPECT_TRUE(fallsSilent()) << "ending " << &endHold - endings;
    }
}

TEST_F(PartyFight, AutoFireEndsWithItsTargetsAlsoAfterTheSpeedBuff) {
    type('a');
    EXPECT_EQ(battle().flow.gf_gameSpeed, 2);
    EXPECT_TRUE(fallsSilent());

    sparringPartner();
    type('1');
    ASSERT_TRUE(game.waitUntil(2, [this] { return hero().buffs.gb_buffAttackSpeed; }));
    // The buff has to come and go while auto fire runs, since both change the pace of the shots.
    // The assertion after it makes sure that there is still fire to be ended.
    ASSERT_TRUE(game.waitUntil(9, [this] { return !hero().buffs.gb_buffAttackSpeed; }));
    ASSERT_TRUE(hero().gb_shooting);
    battle().dismissMonsters();
    EXPECT_TRUE(fallsSilent());

    type('a');
    EXPECT_EQ(battle().flow.gf_gameSpeed, 1);
}

TEST_F(PartyFight, TwoJumpsAndNoThird) {
    type(' ');
    game.wait(0.38);
    // After 0.38 seconds the first jump has carried the hero 161 above the ground line at 160.
    EXPECT_NEAR(battle().knightPosition().y, 160 + 161, 2);
    type(' ');
    game.wait(0.5);
    type(' ');
    game.wait(0.15);
    // A third jump would have kept the hero in the air; instead he is down 0.15 seconds after the
    // key, with the count still at 2.
    EXPECT_NEAR(battle().knightPosition().y, 160, 0.01);
    EXPECT_EQ(hero().gi_jumpCount, 2);
}

TEST_F(PartyFight, TheDashWipesShotsAndNeedsBothGaugeAndCooldown) {
    game.tap(kAttackPlace);
    game.wait(0.5);
    ASSERT_GT(shotsInFlight(), 0);
    type('k');
    EXPECT_EQ(shotsInFlight(), 0);
    EXPECT_TRUE(hero().buffs.gb_buffDash);

    game.wait(2);
    // The gauge is refilled two seconds after the dash, so the refusal that follows can only come
    // from the cooldown. Later the cooldown is given ten seconds and the gauge is set to 90, so
    // that the gauge alone refuses.
    for (int items = 0; items < 2; ++items) battle().useBattleItem(battleItem(LootCode::DashGauge));
    type('k');
    EXPECT_FALSE(hero().buffs.gb_buffDash);
    game.wait(8);
    type('k');
    EXPECT_TRUE(hero().buffs.gb_buffDash);

    game.wait(10);
    hero().stats.knight.knight_gauge = 90;
    type('k');
    EXPECT_FALSE(hero().buffs.gb_buffDash);
}

TEST_F(PartyFight, AWaitingHerosSkillStopsTheWorldThenStrikesAndBuffs) {
    const Enemy2& monster = sparringPartner();
    ASSERT_TRUE(game.waitUntil(9, [&] { return monster.screenPosition().x < 1300; })) << monster.screenPosition().x;
    type('2');
    const float hp = monster.hp();
    const float run = battle().flow.gf_bgPosition;
    // This key comes while the second hero's skill holds the world still, and must do nothing: at
    // the end slot 2 has its full MP, while slot 1 has paid.
    type('3');
    game.wait(0.7);
    EXPECT_EQ(battle().flow.gf_bgPosition, run);
    EXPECT_EQ(monster.hp(), hp);

    game.wait(1);
    EXPECT_GT(battle().flow.gf_bgPosition, run);
    EXPECT_LT(monster.hp(), hp);
    EXPECT_TRUE(hero().buffs.gb_buffCritDamage);
    EXPECT_LT(hero().slots[1].gi_knightMP, 1000);
    EXPECT_EQ(hero().slots[2].gi_knightMP, hero().slots[2].gi_knightMPMax);
}

TEST_F(PartyFight, ASkillGoesAtThePaceOfTheFireItCutShort) {
    game.down(kAttackPlace);
    game.wait(0.5);
    const float shootingStep = battle().flow.gf_scrollStep;
    type('1');
    // The finger goes up once the skill has begun, so the slow pace measured below is not that of
    // fire still held.
    game.up();
    ASSERT_TRUE(game.waitUntil(1, [this] { return hero().buffs.gb_buffAttackSpeed; }));
    float fastest = 0;
    // The greatest step over the whole skill is kept, so a single faster frame in the middle would
    // show.
    for (; hero().gb_skillRunning(); game.step()) fastest = std::max(fastest, battle().flow.gf_scrollStep);
    EXPECT_EQ(fastest, shootingStep);
    game.wait(0.1);
    EXPECT_GT(battle().flow.gf_scrollStep, shootingStep);
}

TEST_F(PartyFight, TheHealingLessonHalvesTheBarAtOnce) {
    battle().flow.gi_tutorialStep = TutorialStep::Goddess;
    battle().StartTutorial();
    // It waits for the floor's banner to go.
    ASSERT_TRUE(game.waitUntil(5, [] { return director().isPaused(); }));
    EXPECT_EQ(hero().active().gi_knightHP, 20000);
    EXPECT_EQ(battle().heroBars.hpPercent(), 50);
}

TEST_F(PartyFight, ARageSkillLeavesOnePointAndTheGoddessHealsOnce) {
    battle().knightHP_DamageBoss(1e9f);
    EXPECT_EQ(hero().active().gi_knightHP, 1);
    type('4');
    // The heal is 10000 on top of the one point left, but never beyond the hero's maximum.
    EXPECT_EQ(hero().active().gi_knightHP, std::min(10001, hero().active().gi_knightHPMax));

    battle().knightHP_DamageBoss(1e9f);
    // Sent straight to the scene, the second request does not depend on whether the button still
    // takes a touch.
    game.send({kSkillButton, SkillTag::Goddess});
    EXPECT_EQ(hero().active().gi_knightHP, 1);
}

TEST_F(PartyFight, AFallCostsOneHeroAndEmptiesTheAir) {
    game.down(kAttackPlace);
    battle().knightHP_Decrease(1e9f, false);
    // The second blow lands while the first hero is falling and must not cost another: Linnet
    // follows, not Petrel.
    battle().knightHP_Decrease(1e9f, false);
    EXPECT_EQ(shotsInFlight(), 0);
    game.up();
    awaitPlay();
    EXPECT_EQ(battle().activeKind(), KnightKind::Linnet);
    EXPECT_EQ(hero().active().gi_knightHP, hero().active().gi_knightHPMax);
    EXPECT_TRUE(passes("wait 1\nexpect not button duvezadSkill 0\nexpect button duvezadSkill 1"));
    EXPECT_TRUE(fallsSilent());
}

TEST_F(PartyFight, ASkillCutShortByAnEndingStartsNothing) {
    type('1');
    battle().ResultStart();
    const float run = battle().flow.gf_bgPosition;
    game.wait(3);
    EXPECT_EQ(battle().flow.gf_bgPosition, run);
    EXPECT_FALSE(hero().buffs.gb_buffAttackSpeed);
}

TEST_F(PartyFight, ASecondItemRenewsItsBoost) {
    for (const LootCode code : {LootCode::DoubleShot, LootCode::Dash}) battle().useBattleItem(battleItem(code));
    game.wait(1);
    for (const LootCode code : {LootCode::DoubleShot, LootCode::Dash}) battle().useBattleItem(battleItem(code));
    game.wait(1.5);
    // It is 2.5 seconds since the first item and 1.5 since the second. The boost is gone 2.5
    // seconds after the second, so the first alone could not have lasted until here.
    EXPECT_TRUE(hero().buffs.gb_buffDash);
    game.wait(1);
    EXPECT_FALSE(hero().buffs.gb_buffDash);
    game.tap(kAttackPlace);
    EXPECT_EQ(shotsInFlight(), 2);
    game.wait(0.6);
    EXPECT_FALSE(hero().buffs.gb_buffDoubleShot);
}

}  // namespace
}  // namespace kestrune::battle
