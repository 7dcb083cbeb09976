/*
 * Checks that sorting, filling and mending an inventory keep units, references and party positions
 * in step. Slots count from 1 and party positions from 0, while a unit's party mark is its
 * position plus one, with 0 for none. Arranging moves units between slots, so whatever points at a
 * slot has to move along.
 */
#include "profile/unit_inventory.h"

#include "profile/profile_fixture.h"

namespace kestrune {
namespace {

struct UnitInventoryTest : ProfileFixture {
    // The store belongs to the base, which is built first, so the inventory can take it here.
    UnitInventory servants{store, kServantTraits};
};

TEST_F(UnitInventoryTest, SortsByIdStarLevelTierAndEnhanceLevelWhileReferencesAndThePartyFollow) {
    const std::vector<Unit> best{{.id = 1001},
                                 {.id = 31},
                                 {.id = 1, .star = 1},
                                 {.id = 1, .level = 1},
                                 {.id = 1, .tier = 1},
                                 {.id = 1, .enhanceLevel = 1},
                                 {.id = 1}};
    // Fills slots 100, 97, 94 and so on down to 82, the best unit in the highest slot, so that
    // arranging has to close the gaps and reverse the order.
    for (int rank = 0; rank < std::ssize(best); ++rank) servants.put(100 - 3 * rank, best[rank]);
    // Slot 94 holds rank 2, the unit with a star, which should land in slot 3.
    const UnitRef starred = servants.refTo(94);

    EXPECT_TRUE(servants.arrange());
    for (int rank = 0; rank < std::ssize(best); ++rank) EXPECT_EQ(servants[rank + 1], best[rank]) << rank;
    EXPECT_EQ(servants.slotOf(starred), 3);
    EXPECT_FALSE(servants.arrange());

    servants.assign(2, 7);
    servants.put(3, {});
    EXPECT_EQ(servants.add(1), 3);
    servants.put(1, {});
    servants.arrange();
    // Six units are left once slot 1 is emptied, and the member from slot 7 ranks last, so it
    // moves up to slot 6.
    EXPECT_EQ(servants.slotAt(2), 6);
    EXPECT_EQ(servants.slotOf(starred), kNoSlot) << "a newcomer to its slot is another unit";
}

TEST_F(UnitInventoryTest, EqualUnitsKeepTheirOrderSoThatALockedCopyStaysAheadOfItsTwin) {
    const Unit locked{.id = 1, .level = 5, .locked = 1};
    const Unit twin{.id = 1, .level = 5};
    const Unit member{.id = 1, .level = 5, .partyMark = 1};
    const Unit better{.id = 31, .level = 1};
    for (int slot = 1; const Unit& unit : {locked, twin, member, Unit{}, better, locked}) servants.put(slot++, unit);

    servants.arrange();
    for (int slot = 1; const Unit& unit : {better, locked, twin, member, locked}) {
        EXPECT_EQ(servants[slot], unit) << slot;
        ++slot;
    }
    // The member with mark 1 went from slot 3 to slot 4, since `better` moved in ahead, and
    // position 0 follows it.
    EXPECT_EQ(servants.slotAt(0), 4);
}

TEST_F(UnitInventoryTest, AFullInventoryTakesNoMore) {
    for (int slot = 1; slot <= kInventorySlots; ++slot) EXPECT_EQ(servants.add(5), slot);
    EXPECT_EQ(servants.emptySlots(), 0);
    EXPECT_EQ(servants.add(6), kNoSlot);
    EXPECT_TRUE(servants[kNoSlot].empty());
}

TEST_F(UnitInventoryTest, MendsAPartyWhoseMarksAndPositionsDisagree) {
    const struct {
        // Position -1 means that no party position is stored for that slot.
        int id, mark, position;
    } stored[] = {{1, 0, 0}, {2, 2, -1}, {3, 2, 1}, {1001, 3, 2}, {5, 4, -1}, {31, 0, 3}, {0, 0, 4}};
    for (int slot = 1; const auto& [id, mark, position] : stored) {
        store.SaveData(key::kArtifactId, id, slot);
        store.SaveData(key::kArtifactPartyMark, mark, slot);
        if (position >= 0) store.SaveData(key::kPartyArtifact, slot, position);
        ++slot;
    }
    UnitInventory artifacts(store, kArtifactTraits);
    artifacts.arrange();

    // Slot 1 keeps position 0 without a mark, as no other slot claims it. Slot 3 beats slot 2 for
    // position 1, having both mark and position. Id 1001 is turned out although its two entries
    // agree. Mark 4 of id 5 wins over the bare position of id 31, and an empty slot fills nothing.
    for (int position = 0; const int id : {1, 3, 0, 5, 0}) {
        EXPECT_EQ(artifacts.unitAt(position).id, id) << position;
        ++position;
    }
    // The reverse check: a leftover mark, such as the losing one of slot 2, would name a position
    // that holds another slot.
    for (int slot = 1; slot <= kInventorySlots; ++slot) {
        if (const int mark = artifacts[slot].partyMark) {
            EXPECT_EQ(artifacts.slotAt(mark - 1), slot);
        }
    }
}

}  // namespace
}  // namespace kestrune
