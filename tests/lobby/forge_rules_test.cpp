/*
 * Checks the rules for using up units: what materials are worth, how experience turns into
 * enhancement levels, and when a fusion is refused, what it costs and what it yields. Tests that
 * need stored units put them into an inventory over the fixture's store and pass references to
 * slots, while the others hand plain Unit values to the rule. Most expectations depend on the
 * unit's id, from which the rules take grade and element.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/chance.h"
#include "lobby/rules/enhancement.h"
#include "lobby/rules/fusion.h"
#include "profile/profile_fixture.h"

namespace kestrune::lobby {
namespace {

using enum Fusion;
using enum Message;
using enum UnitKind;

struct ForgeRules : ProfileFixture {
    // Filling a slot again replaces its unit, which lets a table of cases use slots 1 and 2 for
    // each row.
    UnitRef put(int slot, const Unit& unit) {
        inventory.put(slot, unit);
        return inventory.refTo(slot);
    }

    UnitInventory inventory{store, kServantTraits};
};

TEST_F(ForgeRules, MaterialsAreWorthTheirGradeAndLevelsUnlessTheyAreProtected) {
    // Five units go in, but one is locked and one carries a party mark. Either is enough to leave
    // a unit out of the experience, the coins and the count, so 3 remain.
    const Feed feed =
        feedOf(inventory, {put(1, {.id = 1, .level = 2}), put(2, {.id = 91, .level = 10, .enhanceLevel = 7}),
                           put(3, {.id = 1003, .level = 1}), put(4, {.id = 151, .locked = 1}),
                           put(5, {.id = 151, .partyMark = 1})});
    EXPECT_EQ(feed.sumExp, 200 + 4000 + 3 * 400 + 2 * 1200 + 100'000);
    EXPECT_EQ(feed.sumCoin, 5000 + 150'000 + 1'000'000);
    EXPECT_EQ(feed.count, 3);
}

TEST(Enhancement, ExperienceCarriesOverUntilTheTiersCap) {
    // The first level takes 100 of the 200, and the other 100 stays as enhanceExp.
    EXPECT_EQ(enhanced({.id = 1}, 200), (Unit{.id = 1, .enhanceLevel = 1, .enhanceExp = 100}));
    // Level 30 is the cap without a tier, so what is left of the 99,000 is dropped and enhanceExp
    // ends at 0.
    EXPECT_EQ(enhanced({.id = 151, .enhanceLevel = 29}, 99'000), (Unit{.id = 151, .enhanceLevel = 30}));
    // With tier 1 the levels go on past 30. The stored 1 counts as well: with 41,499 it makes
    // 41,500, which ends exactly at level 32.
    EXPECT_EQ(enhanced({.id = 151, .enhanceLevel = 30, .enhanceExp = 1, .tier = 1}, 41'499),
              (Unit{.id = 151, .enhanceLevel = 32, .tier = 1}));
}

TEST_F(ForgeRules, EachUnfitPairIsRefusedInItsOwnWords) {
    // Both bases pass with a fitting material, kRipe for Transcend and Evolve, kWakeful for
    // Awaken. A row that changes one field therefore gets its refusal from that field.
    constexpr Unit kRipe{.id = 1, .level = 30};
    constexpr Unit kWakeful{.id = 151, .enhanceLevel = 30, .star = 10};
    const struct {
        Fusion fusion;
        UnitKind kind;
        Unit base, material;
        // Empty means that the fusion is allowed.
        std::optional<Message> refusal;
    } cases[] = {
        {Transcend, Servant, kRipe, {.id = 2}, {}},
        {Transcend, Servant, kRipe, {}, RequirementsNotMet},
        {Transcend, Servant, kRipe, {.id = 31}, RequirementsNotMet},
        {Transcend, Artifact, kRipe, {.id = 32}, NeedsSameArtifactGrade},
        {Transcend, Servant, kRipe, {.id = 3}, NeedsSameElement},
        {Transcend, Artifact, kRipe, {.id = 3}, {}},
        {Transcend, Servant, kRipe, {.id = 1, .star = 9}, HighestUnitStar},
        {Transcend, Servant, kRipe, {.id = 1, .partyMark = 1}, InUseByParty},
        {Transcend, Artifact, kRipe, {.id = 1, .locked = 1}, ArtifactLocked},
        {Transcend, Servant, {.id = 1, .level = 59, .star = 1}, kRipe, RequirementsNotMet},
        {Transcend, Servant, {.id = 1001, .level = 30}, {.id = 1001}, RequirementsNotMet},
        {Awaken, Servant, kWakeful, {.id = 151}, {}},
        {Awaken, Servant, kWakeful, {.id = 152}, NeedsSameUnit},
        {Awaken, Servant, kWakeful, {.id = 91}, RequirementsNotMet},
        {Awaken, Servant, kWakeful, {.id = 151, .partyMark = 2}, PartyServantAsMaterial},
        {Awaken, Servant, kRipe, kRipe, OnlyGradeSAwakens},
        {Awaken, Servant, {.id = 151, .enhanceLevel = 30, .star = 9}, kWakeful, RequirementsNotMet},
        {Awaken, Servant, {.id = 151, .enhanceLevel = 32, .star = 10, .tier = 1}, kWakeful, RequirementsNotMet},
        {Awaken, Servant, {.id = 151, .enhanceLevel = 60, .star = 10, .tier = 10}, kWakeful, HighestUnitTier},
        {Evolve, Servant, kRipe, {.id = 5, .level = 30}, {}},
        {Evolve, Servant, kRipe, {.id = 5, .level = 29}, RequirementsNotMet},
        {Evolve, Servant, kWakeful, kWakeful, HighestGrade},
        {Evolve, Artifact, {.id = 1, .partyMark = 4}, kRipe, WornArtifactCannotEvolve},
    };
    // Unit 3 as material shows why the kind is part of a row: a servant needs the same element, an
    // artifact does not.
    for (int row = 0; const auto& [fusion, kind, base, material, refusal] : cases) {
        EXPECT_EQ(fusionRefusal(fusion, kind, inventory, {put(1, base), put(2, material)}), refusal) << row++;
    }
    // Slot 1 still holds the worn artifact of the last row, so it is replaced by a fit one first.
    // The refusal then comes from picking the same slot twice.
    const UnitRef one = put(1, kRipe);
    EXPECT_EQ(fusionRefusal(Evolve, Artifact, inventory, {one, one}), ArtifactAlreadyPicked);
}

TEST(Fusion, PricesFollowGradeStarTierAndElement) {
    using Price = std::vector<Goods>;
    EXPECT_EQ(fusionPrice(Transcend, Servant, {.id = 151, .star = 3}, {}),
              (Price{{Good::Apples, 320}, {soulStone(5), 500}}));
    EXPECT_EQ(fusionPrice(Transcend, Artifact, {.id = 34, .star = 8}, {}),
              (Price{{Good::Adamant, 380}, {soulStone(7), 500}}));
    EXPECT_EQ(fusionPrice(Awaken, Artifact, {.id = 151, .tier = 9}, {}),
              (Price{{Good::Adamant, 24500}, {Good::Sapphires, 24500}}));
    // Stones that cost nothing stay in the list with an amount of 0, and the vectors must match in
    // order too. Both units draw on stone 6 here, which makes 300.
    EXPECT_EQ(fusionPrice(Evolve, Servant, {.id = 3}, {.id = 4}),
              (Price{{soulStone(0), 0}, {soulStone(3), 0}, {soulStone(6), 300}, {Good::Honor, 5000}}));
    // These two units draw on different stones, so the 300 splits into 150 and 150. The higher
    // grade raises the honor from 5000 to 8,000,000.
    EXPECT_EQ(fusionPrice(Evolve, Servant, {.id = 91}, {.id = 93}),
              (Price{{soulStone(2), 0}, {soulStone(5), 150}, {soulStone(8), 150}, {Good::Honor, 8'000'000}}));
}

TEST(Fusion, EvolutionGivesAnyArtifactOfTheNextGradeButNeverItsLastServant) {
    SeededChance chance;
    std::set<int> servants, artifacts;
    // Enough rounds to meet each outcome: with eight equally likely artifacts, a given one would
    // be missed with a chance of (7/8)^200, about 3 in 10^12.
    for (int round = 0; round < 200; ++round) {
        servants.insert(fused(Evolve, Servant, {.id = 91}, chance).id);
        artifacts.insert(fused(Evolve, Artifact, {.id = 91}, chance).id);
    }
    // Comparing whole sets catches a missing id as well as a surplus one. Ids 156 to 158 may come
    // up for artifacts but not for servants.
    EXPECT_EQ(servants, (std::set{151, 152, 153, 154, 155}));
    EXPECT_EQ(artifacts, (std::set{151, 152, 153, 154, 155, 156, 157, 158}));
}

}  // namespace
}  // namespace kestrune::lobby
