/*
 * Builds the ladder of five targets and five prizes for an event mission, scaled to the player's
 * account level and adventure progress. `eventScaleFor` reduces those two to a scale, and
 * `eventLadder` takes the scale with a kind, builds the table for the mission's cycle and picks
 * one row. Both clamp the scale, so the formulas see only levels 15 to 100 and difficulties from 1
 * to one past the last. The fifth prize is not in the tables and is set at the very end.
 */
#include "lobby/rules/event_ladders.h"

namespace kestrune::lobby {
namespace {

using enum EventRewardKind;
using Targets = std::array<int, kEventSteps>;

// Keeps the smallest share of a level used below, two tenths, at 3 materials; under level 5 it
// would round down to none.
constexpr int kLowestLevel = 15;
constexpr int kHighestLevel = 100;
// One more than the adventure has, for a player who has finished them all.
constexpr int kHighestDifficulty = kDifficultyCount + 1;

constexpr Targets kUsualSteps{1, 2, 3, 6, 10};
constexpr Targets kEvenSteps{1, 2, 3, 4, 5};

// Takes the steps by value, so the shared tables stay as they are. `rising(50)` gives 50, 100,
// 150, 300, 500.
constexpr Targets rising(int first, Targets steps = kUsualSteps) {
    for (int& target : steps) target *= first;
    return steps;
}

constexpr int tenths(int whole, int share) {
    // Multiplies before dividing to keep the precision: five tenths of level 15 is 75 / 10 = 7.
    // The largest product here, gold at level 100 with a share of 8, is 23,840,000 and fits an
    // int.
    return whole * share / 10;
}

// At level 20 the whole is 300 * 20 * 19 + 10,000 = 124,000, so a share of 2 gives 24,800.
constexpr EventPrize gold(int level, int share) {
    return {Gold, tenths(300 * level * (level - 1) + 10'000, share)};
}

// At level 20 the whole is 39,000, and a share of 2 gives 7,800.
constexpr EventPrize honor(int level, int share) {
    return {Honor, tenths(100 * level * (level - 1) + 1000, share)};
}

/// The tables leave out the last prize, which is the same for every kind.
constexpr EventLadder ladder(Targets targets, const EventPrize (&prizes)[kEventSteps - 1]) {
    // The fifth prize stays at its default until `eventLadder` fills it in.
    return {targets, {prizes[0], prizes[1], prizes[2], prizes[3]}};
}

// Each kind has two ladders in a row, for the first mission and then the second, which is what the
// row number in `eventLadder` counts on. An entry added or removed in the middle would shift all
// later kinds. The 24 entries must match the 12 kinds of `kTwoDayCycle`. The steepest target, 600
// * level * level + 3,000, reaches 60,030,000 at level 100 on the last step.
auto twoDayLadders(int level, int difficulty) {
    return std::array{
        // Kind 1.
        ladder(rising(600 * level * level + 3000), {gold(level, 2), {TicketB, 2}, gold(level, 4), {TicketBB, 1}}),
        ladder(rising(50), {{Keys, 2}, {Keys, 4}, {Keys, 6}, {Keys, 8}}),
        // Kind 2.
        ladder(rising(80 + 20 * difficulty), {{TicketB, 1}, {TicketB, 2}, {TicketB, 3}, {TicketB, 4}}),
        ladder(rising(3), {gold(level, 2), {ServantItemB, 1}, gold(level, 4), {ArtifactItemB, 1}}),
        // Kind 3.
        ladder(rising(6 + 2 * difficulty, kEvenSteps), {{Materials1To5, tenths(level, 5)},
                                                        {Materials1To5, level},
                                                        {Materials21To25, tenths(level, 5)},
                                                        {Emeralds, 100}}),
        ladder(rising(1), {gold(level, 2), gold(level, 4), gold(level, 6), gold(level, 8)}),
        // Kind 4.
        ladder(rising(50), {{Materials6To10, tenths(level, 5)},
                            {Materials6To10, level},
                            {Materials26To30, tenths(level, 5)},
                            {Sapphires, 100}}),
        ladder(rising(3), {honor(level, 2), {TicketB, 2}, honor(level, 4), {ServantItemB, 1}}),
        // Kind 5.
        ladder(rising(20), {{Keys, 2}, {Keys, 4}, {Keys, 6}, {Keys, 8}}),
        ladder(rising(3), {{TicketB, 2}, {TicketB, 4}, {TicketB, 6}, {TicketB, 8}}),
        // Kind 6.
        ladder(rising(3), {{Gems, 40}, {Gems, 80}, {Gems, 120}, {Gems, 160}}),
        ladder(rising(3), {honor(level, 2), {TicketB, 2}, honor(level, 4), {ArtifactItemB, 1}}),
        // Kind 7.
        ladder(rising(3), {{Keys, 2}, {Keys, 4}, {Keys, 6}, {Keys, 8}}),
        ladder(rising(1), {honor(level, 2), honor(level, 4), honor(level, 6), honor(level, 8)}),
        // Kind 8.
        ladder(rising(1), {gold(level, 2), gold(level, 4), gold(level, 6), gold(level, 8)}),
        ladder(rising(3), {gold(level, 2), {TicketB, 2}, gold(level, 4), {TicketBB, 1}}),
        // Kind 9.
        ladder(rising(1), {gold(level, 2), gold(level, 4), gold(level, 6), gold(level, 8)}),
        ladder(rising(3), {honor(level, 2), {TicketB, 2}, honor(level, 4), {ServantItemB, 1}}),
        // Kind 10.
        ladder(rising(1), {{TicketBB, 1}, {TicketBB, 1}, {TicketBB, 1}, {TicketBB, 1}}),
        ladder(rising(3), {honor(level, 2), {TicketB, 2}, honor(level, 4), {ArtifactItemB, 1}}),
        // Kind 11.
        ladder(rising(1), {{Materials21To25, tenths(level, 5)},
                           {Materials26To30, tenths(level, 5)},
                           {Materials41To45, tenths(level, 2)},
                           {Materials46To50, tenths(level, 2)}}),
        ladder(rising(1), {{ServantItemB, 1}, {ServantItemB, 1}, {ServantItemB, 2}, {ServantItemB, 3}}),
        // Kind 12.
        ladder(rising(1), {{Gems, 40}, {Gems, 80}, {Gems, 120}, {Gems, 160}}),
        ladder(rising(1), {{ArtifactItemB, 1}, {ArtifactItemB, 1}, {ArtifactItemB, 2}, {ArtifactItemB, 3}}),
    };
}

// Laid out in pairs like the two-day table, with 18 entries for the 9 kinds of `kThreeDayCycle`.
// Kinds 1 to 6 ask for kills and combos, kinds 7 to 9 for floors in both missions.
auto threeDayLadders(int level, int difficulty) {
    // Takes its factor in halves so that 2.5 can be written as 5.
    const auto kills = [difficulty](int halves) {
        Targets targets = rising(halves * (difficulty * difficulty + 3));
        // Halving comes last, so that rounding does not build up. At difficulty 2, `kills(5)`
        // starts from 35 and gives 17, 35, 52, 105, 175; halving 35 first would end at 170.
        for (int& target : targets) target /= 2;
        return targets;
    };
    // Adds the usual steps once for each difficulty: the short list at difficulty 1 becomes 3, 5,
    // 8, 15, 25.
    const auto combos = [difficulty](Targets targets) {
        for (int step = 0; step < kEventSteps; ++step) targets[step] += difficulty * kUsualSteps[step];
        return targets;
    };
    const Targets shortCombos = combos({2, 3, 5, 9, 15});
    // These bases are the short list raised by one difficulty, and the long ones by two. A change
    // to one list breaks that spacing unless the others follow.
    const Targets middleCombos = combos({3, 5, 8, 15, 25});
    const Targets longCombos = combos({4, 7, 11, 21, 35});
    // Difficulty 3 gives 5, 10, 15, 30, 50.
    const Targets floors = rising(2 * difficulty - 1);
    return std::array{
        // Kind 1.
        ladder(kills(4), {gold(level, 4), gold(level, 8), {Emeralds, 200}, {Sapphires, 200}}),
        ladder(shortCombos, {{ServantItemB, 1}, {TicketA, 1}, {TicketA, 1}, {ServantItemA, 1}}),
        // Kind 2.
        ladder(kills(6), {honor(level, 4), honor(level, 8), {Emeralds, 200}, {Sapphires, 200}}),
        ladder(longCombos, {{ArtifactItemB, 1}, {TicketA, 1}, {TicketA, 1}, {ArtifactItemA, 1}}),
        // Kind 3.
        ladder(kills(4), {{Materials1To5, tenths(level, 8)},
                          {Emeralds, 200},
                          {Materials21To25, tenths(level, 6)},
                          {Materials41To45, tenths(level, 4)}}),
        ladder(shortCombos, {{Materials6To10, tenths(level, 8)},
                             {Sapphires, 200},
                             {Materials26To30, tenths(level, 6)},
                             {Materials46To50, tenths(level, 4)}}),
        // Kind 4.
        ladder(kills(6), {gold(level, 4), gold(level, 8), {Emeralds, 200}, {Sapphires, 200}}),
        ladder(longCombos, {{ServantItemB, 1}, {TicketA, 1}, {TicketA, 1}, {ServantItemA, 1}}),
        // Kind 5.
        ladder(kills(5), {{Materials1To5, tenths(level, 8)},
                          {Emeralds, 200},
                          {Materials21To25, tenths(level, 6)},
                          {Materials41To45, tenths(level, 4)}}),
        ladder(middleCombos, {{Materials6To10, tenths(level, 8)},
                              {Sapphires, 200},
                              {Materials26To30, tenths(level, 6)},
                              {Materials46To50, tenths(level, 4)}}),
        // Kind 6.
        ladder(kills(5), {honor(level, 4), honor(level, 8), {Emeralds, 200}, {Sapphires, 200}}),
        ladder(middleCombos, {{ArtifactItemB, 1}, {TicketA, 1}, {TicketA, 1}, {ArtifactItemA, 1}}),
        // Kind 7.
        ladder(floors, {gold(level, 8), {Topaz, 200}, {Gems, 200}, {ServantItemS, 1}}),
        ladder(floors, {{Emeralds, 100}, {Sapphires, 100}, {Emeralds, 200}, {Sapphires, 200}}),
        // Kind 8.
        ladder(floors, {honor(level, 8), {Topaz, 200}, {Gems, 200}, {ArtifactItemS, 1}}),
        ladder(floors, {{TicketA, 1}, {TicketA, 1}, {TicketA, 2}, {TicketAA, 1}}),
        // Kind 9.
        ladder(floors, {{ServantItemB, 2}, {ArtifactItemB, 2}, {ServantItemA, 2}, {ArtifactItemA, 2}}),
        ladder(floors, {{Materials21To25, level},
                        {Materials26To30, level},
                        {Materials41To45, tenths(level, 5)},
                        {Materials46To50, tenths(level, 5)}}),
    };
}

// Applied in `eventLadder` too, so a scale that did not come from `eventScaleFor` is also brought
// into range.
EventScale withinRange(EventScale scale) {
    return {std::clamp(scale.level, kLowestLevel, kHighestLevel), std::clamp(scale.difficulty, 1, kHighestDifficulty)};
}

}  // namespace

EventScale eventScaleFor(int accountLevel, int progress) {
    // Subtracting 1 keeps the last floor of a difficulty in that difficulty; the next progress
    // moves on to the following one. A progress below 1 counts as the first floor.
    return withinRange({accountLevel, (std::max(progress, 1) - 1) / kFloorsPerDifficulty + 1});
}

// `kind` counts from 1, up to 12 for the two-day missions and 9 for the three-day ones. A row past
// the end of the table makes `at` throw `std::out_of_range`.
EventLadder eventLadder(EventMission mission, int kind, EventScale scale) {
    const auto [level, difficulty] = withinRange(scale);
    // Kind 3 of a second mission is row 2 * 2 + 1 = 5. This relies on the first missions having
    // even enum values, and the comparison below on the two-day ones coming before
    // `ThreeDayFirst`.
    const int row = 2 * (kind - 1) + static_cast<int>(mission) % 2;
    EventLadder result = mission < EventMission::ThreeDayFirst ? twoDayLadders(level, difficulty).at(row)
                                                               : threeDayLadders(level, difficulty).at(row);
    // The second two-day mission ends with a `TicketA`, the others with one `CommonSouls`,
    // whatever the kind or scale.
    result.prizes.back() = {mission == EventMission::TwoDaySecond ? TicketA : CommonSouls, 1};
    return result;
}

}  // namespace kestrune::lobby
