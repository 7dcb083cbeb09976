/*
 * Holds the rules for levelling, enhancing, dismantling and placing units. Prices and gains come
 * from one row of figures per grade, so units are checked for a grade before that row is read. The
 * two placing functions change nothing: they return the position to use, a refusal to show, or
 * neither.
 */
#include "lobby/rules/units.h"

#include "engine/core/numbers.h"
#include "profile/unit_inventory.h"

namespace kestrune::lobby {
namespace {

constexpr int kLastDismantledId = 199;
/// Above this the steps of grade S are twice as steep.
constexpr int kLastGentleEnhanceLevel = 30;

struct GradeRow {
    int levelPrice;
    int enhanceExp;
    int dismantleHonor;
    int dismantleGain;
};

// Indexed by `rowOf` the grade, so the rows must keep that order.
constexpr GradeRow kGrades[] = {
    {10, 100, 50'000, 1}, {30, 500, 200'000, 3}, {50, 2000, 800'000, 9}, {100, 5000, 3'200'000, 27}};

}  // namespace

int unitLevelPrice(const Unit& unit) {
    if (!hasGrade(unit)) return 0;
    const double level = unit.level;
    // Grows with the square of the level: in the first row, level 1 costs 100 * 10 = 1000 and
    // level 10 costs 199 * 10 = 1990. Working in double lets a huge price be clamped instead of
    // overflowing.
    return clampToInt((level * level + 99) * kGrades[rowOf(unit.grade())].levelPrice);
}

bool canLevelUp(const Unit& unit, int gold) {
    return unit.fights() && !isAtLevelCap(unit) && gold >= unitLevelPrice(unit);
}

int UpExpMax(UnitGrade grade, int enhanceLevel) {
    // Level 30 still asks 500 * 40 = 20000. Level 31 asks 21500, and each one after it 1000 more.
    if (grade == UnitGrade::S && enhanceLevel > kLastGentleEnhanceLevel)
        return clampToInt(1000.0 * enhanceLevel - 9500);
    // The division is between whole numbers, so an `enhanceExp` that is no multiple of 10 would
    // lose its remainder.
    return clampToInt(kGrades[rowOf(grade)].enhanceExp / 10 * (10.0 + enhanceLevel));
}

float enhancePercent(const Unit& unit) {
    return hasGrade(unit) ? percentOf(unit.enhanceExp, UpExpMax(unit.grade(), unit.enhanceLevel)) : 0;
}

bool canDismantle(const Unit& unit) {
    return unit.spare() && unit.id <= kLastDismantledId;
}

DismantleQuote dismantleQuote(const Unit& unit) {
    if (!hasGrade(unit)) return {};
    const GradeRow& grade = kGrades[rowOf(unit.grade())];
    // Level 6 and enhance level 3 at a gain of 9 give 9 * (2 + 2 + 3) = 63.
    return {grade.dismantleHonor,
            clampToInt(grade.dismantleGain * (unit.level / 3 + 2.0 * (unit.enhanceLevel / 3) + 3))};
}

Placement placeServant(const UnitInventory& servants, int slot, int member) {
    if (!servants[slot].fights()) return {};
    for (int other = 0; other < kPartySize; ++other) {
        // One kind of servant may stand in the party once. The member's own place is skipped,
        // since its servant is the one to be replaced.
        if (other != member && servants.unitAt(other).id == servants[slot].id)
            return {.refusal = Message::AlreadyPicked};
    }
    return {.position = member};
}

Placement placeArtifact(const UnitInventory& artifacts, int slot, int member) {
    const Unit& artifact = artifacts[slot];
    if (!artifact.fights()) return {};
    if (artifact.partyMark != 0) return {.refusal = Message::ArtifactAlreadyWorn};
    Placement placement;
    for (int place = 0; place < kArtifactPlaces; ++place) {
        // Each member's places lie side by side in one run of positions.
        const int position = member * kArtifactPlaces + place;
        const Unit& worn = artifacts.unitAt(position);
        // The loop goes on after finding a free place, because the same artifact may be worn in a
        // later one.
        if (worn.id == artifact.id) return {.refusal = Message::ArtifactAlreadyWorn};
        if (worn.empty() && !placement.position) placement.position = position;
    }
    // Has no position when every place is taken.
    return placement;
}

}  // namespace kestrune::lobby
