/*
 * Builds a monster's numbers in two stages. The row for its kind is first turned into `BaseStats`
 * for level 1, with the rules for ordinary monsters, named ones or bosses and with the difficulty
 * applied. `atLevel` then grows hit points, attack and rewards with the level and fills the result
 * block. The loaders take the level as given, while `spawnStats` derives it from the stage.
 */
#include "battle/rules/monster_stats.h"

#include <algorithm>

#include "battle/rules/monster_level.h"
#include "battle/rules/stat_tables.h"
#include "engine/core/numbers.h"

namespace kestrune::battle {
namespace {

/// A monster at level 1 on the difficulty being played.
struct BaseStats {
    double hp;
    double attack;
    double critBonus;
    double speed;
    double interval;
    double critChance;
    double evasion;
    double block;
    double defence;
    double range;
    double barHeight;
    int breakHits;
    double scale = 1;
    int worth = 1;  ///< its gold, honor and experience, in ordinary monsters
};

/// What all bosses of one rank start from.
struct BossRank {
    double hp;
    double attack;
    double critBonus;
    double chance;  ///< of a critical hit, of evading and of blocking alike
    double defence;
    int worth;
};

constexpr BossRank kBoss{24000, 2160, 60, 8, 1500, 20};
constexpr BossRank kHerald{26000, 2340, 80, 10, 2400, 40};
constexpr BossRank kShadow{30000, 2340, 80, 10, 2400, 40};
constexpr MonsterKind kFirstShadow = 1005;
/// A smaller boss is enlarged to this height.
constexpr double kLeastBossHeight = 250;

// Shared by all event monsters and used without a search, so the kind inside it is never compared.
constexpr NormalStatRow kEventMonster{0, 900, 450, 0, 800, {1.9, 0.1}, 0, 0, 0, 0, 137, 123, 0};

constexpr float kWeeklyEvasion = 20;

// The first match wins, and null means there is no row. The result points into the table, so it is
// usable only as long as the table's rows are.
template <class Row>
const Row* findRow(std::span<const Row> table, MonsterKind kind) {
    const auto row = std::ranges::find(table, kind, &Row::kind);
    return row != table.end() ? &*row : nullptr;
}

// Each difficulty above the first adds 5% to the speed, so the fourth has 1.15 times the row's.
// Dividing by 20.0 keeps the fraction that integer division would drop.
BaseStats ordinaryStats(const NormalStatRow& row, int difficulty) {
    return {.hp = row.hp,
            .attack = row.attack,
            .critBonus = row.critBonus,
            .speed = row.speed * (1 + (difficulty - 1) / 20.0),
            .interval = row.interval.at(difficulty),
            .critChance = row.critChance,
            .evasion = row.evasion,
            .block = row.block,
            .defence = row.defence,
            .range = row.range,
            .barHeight = row.barHeight,
            .breakHits = row.breakHits};
}

// The row's `named` part supplies the first interval, range, bar height and break hits; the rest
// is derived from the ordinary form. The scale is the ratio of the two bar heights, so 180 over
// 120 gives 1.5, and the ordinary height must not be zero.
BaseStats namedStats(const NormalStatRow& row, int difficulty) {
    constexpr double kPace = 0.94;
    constexpr double kSkill = 1.5;
    return {.hp = row.hp * 7,
            .attack = row.attack * 1.8,
            .critBonus = row.critBonus * 2,
            .speed = ordinaryStats(row, difficulty).speed * kPace,
            .interval = Stepped{row.named.interval, row.interval.step * kPace}.at(difficulty),
            .critChance = row.critChance * kSkill,
            .evasion = row.evasion * kSkill,
            .block = row.block * kSkill,
            .defence = row.defence * kSkill,
            .range = row.named.range,
            .barHeight = row.named.barHeight,
            .breakHits = row.named.breakHits,
            .scale = row.named.barHeight / row.barHeight,
            .worth = 10};
}

BaseStats bossStats(const BossStatRow& row, int difficulty) {
    // The shadow test comes first, so kinds from 1005 up get `kShadow` even if they count as event
    // bosses too.
    const BossRank& rank = row.kind >= kFirstShadow ? kShadow : isEventBoss(row.kind) ? kHerald : kBoss;
    const auto factor = [&](BossStrength strength, Stepped raised) {
        return row.strengths & strength ? raised.at(difficulty) : 1;
    };
    // These are points to add, not a factor: 10 on difficulty 1, 25 on difficulty 4. A `kBoss`
    // with both block strengths on difficulty 1 blocks at 8 + 10 + 2 × 10 = 38.
    const auto gain = [&](BossStrength strength) { return row.strengths & strength ? 5 * (difficulty + 1) : 0; };
    return {.hp = rank.hp * factor(kStrongHP, {1.2, 0.1}),
            .attack = rank.attack * factor(kStrongAttack, {1.1, 0.05}),
            .critBonus = rank.critBonus * factor(kStrongCritAttack, {30, 15}),
            .speed = row.speed.at(difficulty),
            .interval = row.interval.at(difficulty),
            .critChance = rank.chance + gain(kStrongCritChance),
            .evasion = rank.chance + gain(kStrongEvasion),
            .block = rank.chance + gain(kStrongBlock) + 2 * gain(kMightyBlock),
            .defence = rank.defence * factor(kStrongDefence, {1.2, 0.1}),
            .range = row.range,
            .barHeight = row.barHeight,
            .breakHits = row.breakHits,
            .scale = std::max(kLeastBossHeight / row.barHeight, 1.0),
            .worth = rank.worth};
}

MonsterStatBlock atLevel(const BaseStats& base, MonsterKind kind, int level, const Stage& stage) {
    // Multiplying before dividing keeps whole results exact.
    const auto grown = [level](double first, double levelsToDouble) {
        // Level 1 returns `first`, and `levelsToDouble` levels later it has doubled: 24000 hit
        // points become 48000 at level 11.
        return first * (levelsToDouble + level - 1) / levelsToDouble;
    };
    // Brace initialisation refuses to narrow a double to a float implicitly, hence the cast.
    const auto single = [](double value) { return static_cast<float>(value); };
    // Each level adds 15% of the base: 2160 at level 21 is 2160 × 4 = 8640, and a critical bonus
    // of 60 makes that 13824.
    const double attack = base.attack * (1 + 3 * (level - 1.0) / 20);
    // A fifth of the hits, rounded to the nearest: 8 gives a step of 2 and so 12 hits on
    // difficulty 3, while 2 or fewer give 0 and stay the same on every difficulty.
    const int breakStep = (base.breakHits + 2) / 5;
    const bool elusive = stage.mode.isWeekly() && !isBoss(kind);
    return {.gf_monsterHP = single(grown(base.hp, 10)),
            .gf_monsterAttack = single(attack),
            .gf_monsterSpeed = single(base.speed),
            .gf_monsterCritChance = single(base.critChance),
            .gf_monsterCritAttack = single(attack * (1 + base.critBonus / 100)),
            .gf_monsterEvasion = single(base.evasion) + (elusive ? kWeeklyEvasion : 0),
            .gf_monsterBlock = single(base.block),
            .gf_monsterDefence = single(base.defence),
            .gf_monsterRange = single(base.range),
            .gi_monsterGold = clampToInt(grown(200 * base.worth, 100)),
            .gi_monsterHonor = clampToInt(grown(20 * base.worth, 20)),
            .gf_monsterBarHeight = single(base.barHeight),
            .gf_monsterExp = single(grown(480 * base.worth, 200)),
            .gf_monsterAttackInterval = single(base.interval),
            .gf_monsterScale = single(base.scale),
            .gi_monsterBreakHits = base.breakHits + breakStep * (stage.difficulty - 1)};
}

}  // namespace

MonsterStatBlock loadMonsterData(MonsterKind kind, int level, const Stage& stage) {
    // Bosses are looked up first, so a kind found in both tables would load as a boss.
    if (const auto* row = findRow(BossStatTable(), kind)) {
        return atLevel(bossStats(*row, stage.difficulty), kind, level, stage);
    }
    const auto* row = isEventMonster(kind) ? &kEventMonster : findRow(NormalStatTable(), kind);
    return row ? atLevel(ordinaryStats(*row, stage.difficulty), kind, level, stage) : MonsterStatBlock{};
}

MonsterStatBlock loadNAMEDMonsterData(MonsterKind kind, int level, const Stage& stage) {
    const auto* row = findRow(NormalStatTable(), kind);
    return row ? atLevel(namedStats(*row, stage.difficulty), kind, level, stage) : MonsterStatBlock{};
}

MonsterStatBlock spawnStats(MonsterKind kind, bool named, const Stage& stage) {
    const int level = monsterLevel(stage);
    return named ? loadNAMEDMonsterData(kind, level, stage) : loadMonsterData(kind, level, stage);
}

}  // namespace kestrune::battle
