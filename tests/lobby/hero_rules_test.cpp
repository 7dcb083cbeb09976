/*
 * Checks the lobby's hero and blessing rules as plain calculations, without starting a game.
 * Upgrade steps are built from a hero's state and carry their prices; asking a step for its
 * refusal with a purse tells whether it may be taken. The rest compares skill values, prices and
 * points with figures written out in full.
 */
#include <gtest/gtest.h>

#include <map>

#include "lobby/rules/blessing_steps.h"
#include "lobby/rules/hero_skills.h"
#include "lobby/rules/hero_upgrades.h"

namespace kestrune::lobby {
namespace {

using enum KnightKind;
using Prices = std::vector<Goods>;

// A purse answers whether the given goods can be paid. These two answer without looking, which
// separates refusals by rule from refusals by price.
const Purse kRich = [](Goods) { return true; };
const Purse kPoor = [](Goods) { return false; };

TEST(HeroUpgrades, EachHundredHasItsOwnRate) {
    // The levels on both sides of 100 catch a rate applied one level too early or late. Up to 99 a
    // level adds 200 gold: 100 + 98 × 200 = 19,700.
    for (const auto& [level, gold] :
         std::map<int, int>{{1, 100}, {99, 19'700}, {100, 24'850}, {200, 69'750}, {999, 2'445'200}}) {
        EXPECT_EQ(knightLvCost(level), gold) << level;
    }
    for (const auto& [step, honor] :
         std::map<int, int>{{0, 100'000}, {99, 139'600}, {100, 150'000}, {999, 4'995'100}, {1099, 6'584'100}}) {
        EXPECT_EQ(knightUpCost(step), honor) << step;
    }
}

// Order matters where two checks fail at once. Level, honor and blessing steps look at the price
// before the cap, so a poor player at the cap hears `NotEnough`. Star, tier and track steps name
// their unmet rule first, whatever the purse holds.
TEST(HeroUpgrades, TheFirstFailingCheckNamesTheRefusal) {
    const Knight capped{.kind = Wren, .level = 300, .star = 3, .honorTrack = 100};
    // One short of `capped` in both level and honor track, so the same steps fall on the other
    // side of each limit.
    const Knight young{.kind = Wren, .level = 299, .star = 3, .honorTrack = 99};
    const Knight complete{.kind = Wren, .level = 1000, .star = 10, .tier = 10, .track2 = 100};
    const struct {
        UpgradeStep step;
        std::optional<Message> rich;
        Message poor;
    } cases[] = {
        {levelStep(young), {}, Message::NotEnough},
        {levelStep(capped), Message::LevelAtCap, Message::NotEnough},
        {honorStep(young), {}, Message::NotEnough},
        {honorStep(capped), Message::HonorTrackAtCap, Message::NotEnough},
        {starStep(young), Message::StarNeedsLevel, Message::StarNeedsLevel},
        {starStep(capped), {}, Message::NotEnough},
        {starStep(complete), Message::HighestHeroStar, Message::HighestHeroStar},
        {tierStep(young), Message::TierNeedsHonorTrack, Message::TierNeedsHonorTrack},
        {tierStep(capped), {}, Message::NotEnough},
        {tierStep(complete), Message::HighestHeroTier, Message::HighestHeroTier},
        {trackStep(complete, SkillTrack::Defense), Message::TrackAtCap, Message::TrackAtCap},
        {blessingStep(BlessingList::G, 29, 30), {}, Message::NotEnough},
        {blessingStep(BlessingList::G, 30, 30), Message::LevelAtCap, Message::NotEnough},
    };
    for (int row = 0; const auto& [step, rich, poor] : cases) {
        EXPECT_EQ(step.refusal(kRich), rich) << row;
        // The row number rises only here, after both checks, so that their failure messages name
        // the same row.
        EXPECT_EQ(step.refusal(kPoor), poor) << row++;
    }
}

TEST(HeroUpgrades, ATrackMovesThroughItsFourMaterials) {
    const auto prices = [](int level) {
        return trackStep({.kind = Robin, .track2 = level}, SkillTrack::Defense).prices;
    };
    EXPECT_EQ(prices(19), (Prices{{Good::Sapphires, 39}, {material(9), 20}}));
    EXPECT_EQ(prices(40), (Prices{{Good::Sapphires, 201}, {material(26), 21}, {material(48), 1}}));
    std::map<Good, int> total;
    // A price belongs to the step out of a level, so the sum stops one below the cap. The totals
    // catch a wrong amount at levels that the two samples above miss.
    for (int level = 0; level < kMaxTrackLevel; ++level) {
        for (const auto& [kind, amount] : prices(level)) total[kind] += amount;
    }
    const std::map<Good, int> expected{
        {Good::Sapphires, 35'575}, {material(9), 820}, {material(26), 820}, {material(48), 1830}, {material(69), 1640}};
    EXPECT_EQ(total, expected);
}

TEST(HeroSkills, ASkillToComeShowsADashInItsTableAndItsFirstValueInItsText) {
    const Knight linnet{.kind = Linnet};
    // The dash stands for the tier at which the aura is not yet learnt.
    EXPECT_EQ(skillColumn(linnet, kSkillAura), "-\n3.0%\n3.0%\n4.5%\n4.5%\n6.0%\n6.0%\n7.5%\n7.5%\n9.0%");
    EXPECT_TRUE(skillColumn(linnet, kSkillBuff).starts_with("40%[5s]\n40%[5s]\n50%[5s]"));
    // Unlike the table, a single value is given before the skill is learnt; `learnt` tells the two
    // states apart.
    const SkillValue third = skillValue({.kind = Robin, .tier = 1}, kFirstAbility + 2);
    EXPECT_EQ(third.value, 8);
    EXPECT_FALSE(third.learnt);
    for (const KnightKind kind : kAllKnights) {
        for (int place = 0; place < kHeroSkillCount; ++place) {
            EXPECT_TRUE(skillValue({.kind = kind, .star = 2, .tier = 2}, place).learnt) << place;
        }
    }
}

TEST(BlessingSteps, PricesPointsAndBonuses) {
    EXPECT_EQ(blessingStep(BlessingList::B, 10, 1).prices, (Prices{{Good::Gold, 135'000}, {Good::Topaz, 22}}));
    EXPECT_EQ(blessingStep(BlessingList::B, 99, 1).prices, (Prices{{Good::Gold, 12'137'500}, {Good::Topaz, 200}}));
    EXPECT_EQ(blessingStep(BlessingList::V, 50, 1).prices, (Prices{{Good::Honor, 2'385'000}, {Good::Topaz, 510}}));

    const Blessings levels{.B_Miracle_Lv = {0, 0, 7}, .V_Miracle_Lv = {0, 0, 0, 0, 0, 3}};
    const std::array heroes{Knight{.level = 71}, Knight{.level = 1, .honorTrack = 3}, Knight{.level = 0}};
    // Level 71 gives 70 points and an honor track of 3 gives 3, while the hero at level 0 gives
    // none rather than minus one. Seven B levels cost 5 each and three V levels 10 each, which
    // leaves 8.
    EXPECT_EQ(freeBlessingPoints(heroes, levels), 70 + 3 - 35 - 30);
    EXPECT_EQ(blessingBonus(levels, {BlessingList::B, 2}), "+1.4%");
    EXPECT_EQ(blessingBonus(levels, {BlessingList::V, 5}), "+300");
}

}  // namespace
}  // namespace kestrune::lobby
