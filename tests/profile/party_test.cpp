/*
 * Checks how stored choices become a party and its battle stats, and how an inventory is written
 * back. Every test starts from a new player's profile and overwrites the entries it needs before
 * it builds a Party or UnitInventory from the store. Choice lists name a knight or a slot, and the
 * unit lists say what that slot holds.
 */
#include "profile/party.h"

#include "profile/first_profile.h"
#include "profile/profile_fixture.h"

namespace kestrune {
namespace {

struct PartyTest : ProfileFixture {
    PartyTest() { writeFirstProfile(store); }
};

TEST_F(PartyTest, ANewPlayerHasTheFirstHeroAlone) {
    const Party party(store);
    EXPECT_EQ(party.knights[0].kind, KnightKind::Wren);
    EXPECT_FALSE(party.member(1).hasKnight());
    EXPECT_FALSE(party.member(2).hasKnight());

    const PartyStats stats = party.stats();
    EXPECT_EQ(stats.members[0].knight.knight_HPMax, 10000);
    EXPECT_EQ(stats.members[0].servant.abilitySV_attackSpeed, 0);
    EXPECT_EQ(stats.members[1].knight.knight_HPMax, 0);
}

TEST_F(PartyTest, EachMemberGetsItsOwnUnitsAndEveryonesAura) {
    store.LOAD_GAME_DATA_0("0z1z999", "DB_Choice_Knight");
    // This loader fills from index 1, so the first knight's level is at index 1 and the second's
    // at 2.
    store.LOAD_GAME_DATA_1("1z1", "DB_Knight_Lv");
    store.LOAD_GAME_DATA_1("2z4", "DB_Knight_Star");
    // The second member's choice is slot 100, and slot 100 holds servant 3.
    store.SaveData("DB_Choice_Servent", 100, 1);
    store.SaveData("DB_Servant", 3, 100);
    store.SaveData("DB_Choice_Artifact", 7, 5);
    store.SaveData("DB_Artifact", 2, 7);
    store.SaveData("B_Miracle_Lv", 1, 1);

    const PartyStats stats = Party(store).stats();
    const auto& [wren, linnet, nobody] = stats.members;
    EXPECT_EQ(wren.knight.knight_HPMax, 20000);
    EXPECT_EQ(wren.knight.knight_attack, 300);
    EXPECT_EQ(wren.knight.knight_critP, 6.5f);
    EXPECT_EQ(linnet.servant.abilitySV_attack, 103);
    EXPECT_EQ(linnet.knight.knight_attack, 500);
    // 500 times 8.1 is 4050; 0.6 has no exact float, so the comparison allows for rounding.
    EXPECT_FLOAT_EQ(linnet.knight.knight_skillDamage, 500 * (1 + 6.5f + 0.6f));
    EXPECT_EQ(stats.gf_knightBuffValue, (std::array<float, 5>{20, 50, 0, 0, 0}));
}

TEST_F(PartyTest, StoredNonsenseIndexesNothing) {
    // Knight 4 is the last that is accepted; 5 and -1 both give no knight.
    store.LOAD_GAME_DATA_0("4z5z-1", "DB_Choice_Knight");
    // Slots 101 and -3 give kNoSlot, while slot 1 stays usable and carries the huge values below.
    store.LOAD_GAME_DATA_0("101z-3z1", "DB_Choice_Servent");
    store.SaveData("DB_Servant", 156, 1);
    for (const auto name : {"DB_ServantLv", "DB_ServantUpLv", "DB_ServantStar", "DB_ServantTiLv", "DB_ServantChose"}) {
        store.SaveData(name, kIntMax, 1);
    }
    for (const auto name : {"DB_Knight_Lv", "DB_Knight_Tier", "DB_Knight_Up", "DB_Knight_Up1", "DB_Knight_Up2"}) {
        store.SaveData(name, kIntMax, 5);
    }

    const Party party(store);
    EXPECT_EQ(party.knights[0].tier, 10);
    EXPECT_EQ(party.knights[0].star, 1);
    EXPECT_EQ(party.knights[1].kind, KnightKind::None);
    EXPECT_EQ(party.knights[2].kind, KnightKind::None);
    EXPECT_EQ(party.servants.slotAt(0), kNoSlot);
    EXPECT_EQ(party.servants.slotAt(1), kNoSlot);
    EXPECT_EQ(party.servants.unitAt(2).tier, 10);
    EXPECT_EQ(party.servants.unitAt(2).partyMark, 0);
    // No int reaches 1e12, so the attack must grow as a float and stay positive.
    EXPECT_GT(party.stats().members[0].knight.knight_attack, 1e12f);
    EXPECT_GT(party.stats().members[2].servant.abilitySV_attack, 1e12f);
}

TEST_F(PartyTest, AnInventoryIsSavedWholeWithOneFlush) {
    store.SaveData("DB_ArtifactLv", 9, 2);
    UnitInventory artifacts(store, kArtifactTraits);
    // All nine values differ, so two fields swapped on the way to the store and back would show.
    const Unit unit{153, 40, 12, 33, 5, 9, 1, 3, 2};
    artifacts.put(100, unit);
    // Writing to kNoSlot must leave it empty, since a lookup that finds nothing reads from there.
    artifacts.put(kNoSlot, unit);
    EXPECT_TRUE(artifacts[kNoSlot].empty());

    const int flushes = values.flushCount();
    artifacts.save(store);
    EXPECT_EQ(values.flushCount(), flushes + 1);
    EXPECT_EQ(UnitInventory(store, kArtifactTraits)[100], unit);
    EXPECT_EQ(store.LoadData("DB_ArtifactSlotLock", 100), 1);
    EXPECT_EQ(store.LoadData("DB_ArtifactLv", 2), 0) << "an empty slot keeps nothing";
}

}  // namespace
}  // namespace kestrune
