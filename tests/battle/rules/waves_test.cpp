/*
 * Checks which monsters a floor can send and what its numbered spawns are. waveCandidates lists
 * the kinds to draw from, and rollSpawn gives either one of them or the named monster or boss that
 * closes the wave. The first tests pin single floors with LoadedDice; the later ones sweep
 * everyStage with SeededChance and compare the waves with the floor plan and the monster tables.
 */
#include "battle/rules/waves.h"

#include <gmock/gmock.h>

#include <set>

#include "battle/rules/floor_plan.h"
#include "battle/rules/loaded_dice.h"
#include "battle/rules/monster_stats.h"
#include "battle/rules/stages.h"

namespace kestrune::battle {
namespace {

using testing::UnorderedElementsAre;

TEST(Waves, CandidatesChangeWithTheFloor) {
    EXPECT_THAT(waveCandidates(adventureAt(1, 10)), UnorderedElementsAre(62, 108, 111));
    EXPECT_THAT(waveCandidates(adventureAt(1, 40)), UnorderedElementsAre(25, 26, 62, 108, 111));
    EXPECT_THAT(waveCandidates({{5}, 1, 123}), UnorderedElementsAre(28, 29, 48, 64));
    EXPECT_THAT(waveCandidates({{1004}, 4, 10}), UnorderedElementsAre(2, 11, 34, 67, 83));
    // Floor 11 lies past the last dungeon floor and loses the two kinds 34 and 67.
    EXPECT_THAT(waveCandidates({{1004}, 4, 11}), UnorderedElementsAre(2, 11, 83));
}

TEST(Waves, CloseWithNamedMonstersAndBosses) {
    const struct {
        Stage stage;
        int number;
        // Spawn numbers start at 1. Floor 40 ends with two set named monsters, floor 20 with a
        // named one drawn from the candidates, and training floor 50 with a plain one. An unknown
        // mode, a fifth difficulty or floor 501 yields no spawn.
        std::optional<Spawn> spawn;
    } cases[]{
        {adventureAt(1, 40), 1, Spawn{108}},
        {adventureAt(1, 40), 2, Spawn{77, true}},
        {adventureAt(1, 40), 3, Spawn{27, true}},
        {adventureAt(1, 40), 4, Spawn{108}},
        {adventureAt(1, 20), 3, Spawn{108, true}},
        {trainingAt(1, 50), 3, Spawn{108}},
        {{{41}, 4, 50}, 7, Spawn{517}},
        {adventureAt(2, 500), 3, Spawn{9}},
        {adventureAt(2, 500), 4, Spawn{1007}},
        {{{2001}, 1, 10}, 5, Spawn{1001}},
        {{{2001}, 1, 11}, 5, Spawn{2}},
        {adventureAt(5, 1), 1, std::nullopt},
        {adventureAt(1, 501), 1, std::nullopt},
        {{{1000}, 1, 1}, 1, std::nullopt},
    };
    for (const auto& [stage, number, spawn] : cases) {
        // The roll 1 picks the second candidate, which is 108 on the early floors.
        LoadedDice secondCandidate{1};
        EXPECT_EQ(rollSpawn(stage, number, secondCandidate), spawn) << describe(stage) << ", spawn " << number;
    }
}

TEST(Waves, EveryFloorBringsWhatItsBannerPromises) {
    SeededChance chance;
    for (const Stage& stage : everyStage()) {
        SCOPED_TRACE(describe(stage));
        // The last spawn decides the kind of floor. An empty result throws in value() and fails
        // the test.
        const Spawn last = rollSpawn(stage, waveSize(stage), chance).value();
        ASSERT_EQ(isBoss(last.kind), isBossFloor(floorKind(stage)));
        ASSERT_EQ(isBoss(last.kind) || last.named, floorKind(stage) != FloorKind::Ordinary);
    }
}

TEST(Waves, EveryKindThatSpawnsCanFight) {
    SeededChance chance;
    std::set<MonsterKind> seen;
    for (const Stage& stage : everyStage()) {
        std::vector<Spawn> spawns;
        // Taking the candidates directly makes sure that kinds the dice happen to miss are tested
        // too.
        for (const MonsterKind kind : waveCandidates(stage)) spawns.push_back({kind});
        for (int number = 1; number <= waveSize(stage); ++number) {
            spawns.push_back(rollSpawn(stage, number, chance).value());
        }
        for (const auto [kind, named] : spawns) {
            // A lookup that fell back to another entry would show here as a different kind.
            ASSERT_EQ(monsterTraits(kind).kind, kind) << describe(stage);
            ASSERT_GT(spawnStats(kind, named, stage).gf_monsterHP, 0) << describe(stage);
            seen.insert(kind);
        }
    }
    // The count changes whenever a kind joins or leaves the waves and must then be updated.
    EXPECT_EQ(seen.size(), 121u);
    for (const MonsterKind kind : seen) {
        const MonsterTraits& traits = monsterTraits(kind);
        EXPECT_STRNE(traits.attackSound, "") << kind;
        EXPECT_STRNE(classDeathSound(kind), "") << kind;
        // A monster has a shot exactly when it attacks from afar, and a rage skill exactly when it
        // is a boss.
        EXPECT_EQ(traits.attack.shot > 0, traits.attack.mode == AttackMode::Ranged) << kind;
        EXPECT_EQ(traits.rageSkill > 0, isBoss(kind)) << kind;
    }
}

}  // namespace
}  // namespace kestrune::battle
