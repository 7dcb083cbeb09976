/*
 * Checks a saved profile for negative balances, for party knights that are not unlocked and for
 * party positions that point to an empty unit slot. The first bad entry throws, with its name,
 * index and value, so later ones go unreported.
 */
#include "drive/monkey/invariants.h"

#include <fmt/core.h>

#include "drive/failure.h"
#include "profile/unit_inventory.h"

namespace kestrune::drive {
namespace {

struct Balance {
    key::Name name;
    // Inclusive, and 0 for a balance with a single entry: a last index of 5 checks the six entries
    // 0 to 5.
    int lastIndex = 0;
};

constexpr Balance kBalances[] = {
    {key::kGold},
    {key::kGoldBillions},
    {key::kHonor},
    {key::kHonorBillions},
    {key::kGems},
    {key::kDungeonKeys},
    {key::kTopaz},
    {key::kStars},
    {key::kEmeralds},
    {key::kSapphires},
    {key::kApples},
    {key::kAdamant},
    {key::kHeartPieces},
    {key::kActionPoints},
    {key::kTicket, 5},
    {key::kSoulStone, 8},
    {key::kElvaneSoul, kKnightKinds},
    {key::kMaterial, 70},
};

std::string describeEntry(key::Name name, int index, int value) {
    return fmt::format("{} {} at {}", name, index, value);
}

void checkBalances(const ProfileStore& profile) {
    for (const auto& [name, lastIndex] : kBalances) {
        for (int index = 0; index <= lastIndex; ++index) {
            const int amount = profile.LoadData(name, index);
            if (amount < 0) throw Failure("no balance below 0", describeEntry(name, index, amount));
        }
    }
}

void checkKnights(const ProfileStore& profile) {
    // Without an account level there is no profile yet, and the party is left unchecked.
    const bool hasProfile = profile.LoadData(key::kAccountLevel) > 0;
    for (int slot = 0; hasProfile && slot < kPartySize; ++slot) {
        const int stored = profile.LoadData(key::kPartyKnight, slot);
        if (stored == static_cast<int>(KnightKind::None)) continue;
        const KnightKind kind = knightKindOf(stored);
        // An empty position was skipped above, so None here means a stored number that is no
        // knight. A level of 0 or less means a knight that is still locked.
        if (kind == KnightKind::None || profile.LoadData(key::kKnightLevel, knightNumber(kind)) <= 0) {
            throw Failure("only unlocked knights in the party", describeEntry(key::kPartyKnight, slot, stored));
        }
    }
}

void checkUnits(const ProfileStore& profile, const UnitTraits& traits) {
    for (int position = 0; position < traits.positionCount; ++position) {
        const int slot = profile.LoadData(traits.position, position);
        // checkedSlot is asked first, so a position without a usable slot passes and its value is
        // not used as an index. An id of 0 marks an empty slot.
        if (checkedSlot(slot) != kNoSlot && profile.LoadData(traits.id, slot) == 0) {
            throw Failure("only filled slots in the party", describeEntry(traits.position, position, slot));
        }
    }
}

}  // namespace

void checkInvariants(const ProfileStore& profile) {
    checkBalances(profile);
    checkKnights(profile);
    checkUnits(profile, kServantTraits);
    checkUnits(profile, kArtifactTraits);
}

}  // namespace kestrune::drive
