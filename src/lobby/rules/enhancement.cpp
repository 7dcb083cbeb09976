/*
 * Values the units fed to another unit and applies the experience gained. `feedCandidates` offers
 * the spare units, `feedOf` adds up the worth of those chosen, and `enhanced` turns the sum into
 * levels on a copy that the caller must store.
 */
#include "lobby/rules/enhancement.h"

#include "engine/core/numbers.h"
#include "lobby/rules/units.h"

namespace kestrune::lobby {
namespace {

struct Worth {
    int exp = 0;
    int honor = 0;
};

constexpr Worth kOfGrade[] = {{200, 5'000}, {1'000, 30'000}, {4'000, 150'000}, {12'000, 600'000}};
constexpr Worth kOfEnchantItem[] = {{10'000, 50'000}, {40'000, 250'000}, {100'000, 1'000'000}};

/// Every three levels add a tenth to a unit's experience, and every three enhance levels three tenths.
Worth worthOf(const Unit& material) {
    if (isEnchantItem(material.id)) return kOfEnchantItem[material.id - kFirstEnchantItem];
    if (!hasGrade(material)) return {};
    const auto [exp, honor] = kOfGrade[rowOf(material.grade())];
    // The divisions by 3 drop the remainder: level 20 with enhance level 7 gives 10 + 6 + 6 = 22
    // tenths, so 1,000 experience becomes 2,200. Honor does not grow with levels.
    const double tenths = 10.0 + material.level / 3 + 3.0 * (material.enhanceLevel / 3);
    return {clampToInt(exp / 10 * tenths), honor};
}

}  // namespace

std::vector<UnitRef> feedCandidates(const UnitInventory& inventory) {
    std::vector<UnitRef> candidates;
    // Going from the last slot to the first gives weakest first only while stronger units hold the
    // lower slots.
    for (int slot = kInventorySlots; slot >= 1; --slot) {
        if (inventory[slot].spare()) candidates.push_back(inventory.refTo(slot));
    }
    return candidates;
}

Feed feedOf(const UnitInventory& inventory, const Materials& materials) {
    Feed feed;
    for (const UnitRef material : materials) {
        // Checked again here, since a chosen unit may have stopped being spare.
        if (!inventory[material].spare()) continue;
        const auto [exp, honor] = worthOf(inventory[material]);
        // The experience is summed as a double and clamped because high levels could overflow an
        // int. The honor needs no clamp: ten places at 1,000,000 at most make 10,000,000.
        feed = {clampToInt(1.0 * feed.sumExp + exp), feed.sumCoin + honor, feed.count + 1};
    }
    return feed;
}

Unit enhanced(Unit unit, int exp) {
    unit.enhanceExp = clampToInt(1.0 * unit.enhanceExp + exp);
    while (!isAtEnhanceCap(unit) && unit.enhanceExp >= UpExpMax(unit.grade(), unit.enhanceLevel)) {
        // The increment comes after the old level is read, so the experience taken is what that
        // level asked for. One feed can pass several levels.
        unit.enhanceExp -= UpExpMax(unit.grade(), unit.enhanceLevel++);
    }
    if (isAtEnhanceCap(unit)) unit.enhanceExp = 0;
    return unit;
}

}  // namespace kestrune::lobby
