/*
 * Decides whether one unit may be given up for another, what that costs and what the gaining unit
 * becomes. A pick is tested alone, then against the unit already picked; the final check runs both
 * tests again before it asks whether the units are grown enough. The price and the result are
 * worked out without repeating those tests. The inventory is only read, and the result comes back
 * as a new value.
 */
#include "lobby/rules/fusion.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/chance.h"
#include "engine/core/numbers.h"
#include "lobby/rules/summon_draw.h"
#include "lobby/rules/unit_figures.h"

namespace kestrune::lobby {
namespace {

using enum Message;
using Refusal = std::optional<Message>;

constexpr int kElements = 3;
constexpr int kStoneGrades = 3;
constexpr int kEvolveStones = 150;
/// The last servant of each grade can only be summoned.
constexpr int kEvolvedServants = 5;

constexpr std::array kEvolveHonor{5'000, 200'000, 8'000'000};
/// By star, for grade C. Each grade doubles it.
constexpr std::array kTranscendCost{10, 15, 25, 40, 60, 85, 115, 150, 190};
/// By tier.
constexpr std::array kAwakenCost{2000, 2500, 3500, 5000, 7000, 9500, 12500, 16000, 20000, 24500};

// A row that gives only `inParty` falls back on these two defaults.
struct Wording {
    Message inParty;
    Message picked = AlreadyPicked;
    Message otherGrade = RequirementsNotMet;
};

/// By fusion, then by kind of unit.
constexpr Wording kWordings[][2] = {
    {{PartyServantCannotEvolve}, {WornArtifactCannotEvolve, ArtifactAlreadyPicked}},
    {{InUseByParty}, {InUseByParty, AlreadyPicked, NeedsSameArtifactGrade}},
    {{PartyServantAsMaterial}, {InUseByParty}},
};

// A row past the end reads the last entry. A negative row becomes a huge unsigned number and so
// lands on the last entry too.
int clampedRow(const auto& table, int row) {
    return table[std::min<std::size_t>(row, table.size() - 1)];
}

/// Grades A and S share their stones.
Good stoneOf(int element, UnitGrade grade) {
    // Each element has three stones in a row. Element 1 with grade number 3 or 4 gives 3 * 1 + 3 -
    // 1, the stone of kind 5.
    return soulStone(kStoneGrades * element + std::min(gradeNumber(grade), kStoneGrades) - 1);
}

int elementNumber(UnitKind kind, const Unit& unit) {
    const std::optional<UnitGifts> gifts = giftsOf(kind, unit.id);
    return static_cast<int>(gifts ? gifts->element : UnitElement::Devil);
}

// Transcending passes here, because its star cap is tested in `pickRefusal`, for the material as
// well as for the base.
Refusal refuseBase(Fusion fusion, const Unit& base) {
    if (fusion == Fusion::Evolve && base.grade() == UnitGrade::S) return HighestGrade;
    if (fusion != Fusion::Awaken) return {};
    if (base.grade() != UnitGrade::S) return OnlyGradeSAwakens;
    // The explicit `Refusal` gives both branches a common type, which a bare `Message` and
    // `std::nullopt` do not have.
    return base.tier >= kMaxUnitTier ? Refusal(HighestUnitTier) : std::nullopt;
}

Refusal refusePair(Fusion fusion, UnitKind kind, const Unit& one, const Unit& other) {
    if (one.grade() != other.grade()) return kWordings[rowOf(fusion)][rowOf(kind)].otherGrade;
    if (fusion == Fusion::Transcend && elementNumber(kind, one) != elementNumber(kind, other)) return NeedsSameElement;
    if (fusion == Fusion::Awaken && one.id != other.id) return NeedsSameUnit;
    return {};
}

std::vector<Goods> evolvePrice(UnitKind kind, const Unit& base, const Unit& material) {
    // While the base is missing, the material sets the grade. `refusePair` lets only equal grades
    // together, so the choice does not matter for a full pair.
    const UnitGrade grade = (base.empty() ? material : base).grade();
    std::vector<Goods> price;
    price.reserve(kElements + 1);
    for (int element = 0; element < kElements; ++element) price.push_back({stoneOf(element, grade), 0});
    for (const Unit& unit : {base, material}) {
        // The element serves as the index, so the stone rows must come first and in element order.
        // Two units of one element make 300 of its stone and leave the other two rows at 0.
        if (!unit.empty()) price[elementNumber(kind, unit)].amount += kEvolveStones;
    }
    price.push_back({Good::Honor, clampedRow(kEvolveHonor, gradeNumber(grade) - 1)});
    return price;
}

std::vector<Goods> TranscendCost(UnitKind kind, const Unit& base) {
    const UnitGrade grade = base.grade();
    // At star 3 a unit of grade S needs (100 + 50 * 3) * 2 = 500 stones.
    const int stones = (100 + 50 * std::min(base.star, kMaxUnitStar)) * (grade == UnitGrade::S ? 2 : 1);
    const Good currency = kind == UnitKind::Servant ? Good::Apples : Good::Adamant;
    // The shift doubles the cost once for each grade row: star 3 in row 2 costs 25 << 2 = 100.
    return {{currency, clampedRow(kTranscendCost, base.star) << rowOf(grade)},
            {stoneOf(elementNumber(kind, base), grade), stones}};
}

std::vector<Goods> AwakenCost(UnitKind kind, const Unit& base) {
    const int each = clampedRow(kAwakenCost, base.tier);
    if (kind == UnitKind::Servant) return {{Good::Apples, each}, {Good::Emeralds, each}};
    return {{Good::Adamant, each}, {Good::Sapphires, each}};
}

// Needs a grade below S, since it steps to the next one. `refuseBase` turns S away for evolving.
int evolvedId(UnitKind kind, const Unit& base, Chance& chance) {
    const auto next = static_cast<UnitGrade>(rowOf(base.grade()) + 1);
    if (kind == UnitKind::Artifact) return drawUnit(Prize::Artifact, next, chance);
    return firstIdOf(next) + chance.below(kEvolvedServants);
}

}  // namespace

// The tests go from the unit itself to the pair, and the first that fails gives the message.
Refusal pickRefusal(Fusion fusion, UnitKind kind, const UnitInventory& inventory, Picks picks, UnitRef pick) {
    const Unit& unit = inventory[pick];
    const Wording& wording = kWordings[rowOf(fusion)][rowOf(kind)];
    if (!hasGrade(unit)) return RequirementsNotMet;
    if (fusion == Fusion::Transcend && unit.star >= kMaxUnitStar) return HighestUnitStar;
    if (unit.partyMark != 0) return wording.inParty;
    if (unit.locked) return kind == UnitKind::Servant ? ServantLocked : ArtifactLocked;
    if (pick == picks.base || pick == picks.material) return wording.picked;

    // Only on the evolve page can a material be left without its base.
    const Unit& partner = inventory[picks.base != UnitRef::None ? picks.base : picks.material];
    // Without a partner the pick is judged as a base. A lone material on the evolve page counts as
    // the partner, so a base picked after it is compared with it.
    return partner.empty() ? refuseBase(fusion, unit) : refusePair(fusion, kind, partner, unit);
}

Refusal fusionRefusal(Fusion fusion, UnitKind kind, const UnitInventory& inventory, Picks picks) {
    // Replays the order of picking: with empty picks the base is judged alone, and then the
    // material is judged against it.
    if (const Refusal refusal = pickRefusal(fusion, kind, inventory, {}, picks.base)) return refusal;
    if (const Refusal refusal = pickRefusal(fusion, kind, inventory, {picks.base}, picks.material)) return refusal;
    const Unit& base = inventory[picks.base];
    // Only evolving asks that the material be grown as well. The other two do not look at its
    // level here.
    const bool ready = isGrownFor(fusion, base) && (fusion != Fusion::Awaken || base.star >= kAwakenStar) &&
                       (fusion != Fusion::Evolve || isGrownFor(fusion, inventory[picks.material]));
    return ready ? std::nullopt : Refusal(RequirementsNotMet);
}

bool isGrownFor(Fusion fusion, const Unit& unit) {
    if (fusion == Fusion::Evolve) return unit.level >= kEvolveLevel;
    return fusion == Fusion::Transcend ? isAtLevelCap(unit) : isAtEnhanceCap(unit);
}

// Only evolving can price a lone material; the other two read nothing but the base.
std::vector<Goods> fusionPrice(Fusion fusion, UnitKind kind, const Unit& base, const Unit& material) {
    if (base.empty() && material.empty()) return {};
    if (fusion == Fusion::Evolve) return evolvePrice(kind, base, material);
    return fusion == Fusion::Transcend ? TranscendCost(kind, base) : AwakenCost(kind, base);
}

std::vector<std::string> transcendFigures(UnitGrade grade, int star) {
    // Half a percent for each star, times the grade number: grade number 4 at star 3 shows +6.0%.
    return {std::to_string(unitLevelCap(star)), fmt::format("+{:.1f}%", 0.5 * gradeNumber(grade) * star)};
}

std::vector<std::string> awakenFigures(UnitKind kind, int tier) {
    const bool isServant = kind == UnitKind::Servant;
    // Servant bonuses are whole percents and drop the decimal, except at tier 0, which shows
    // +0.0%. At tier 3 a servant shows +60% and +30%, an artifact +6.0% and +1.5%.
    const int decimals = isServant && tier > 0 ? 0 : 1;
    const auto bonus = [&](double perTier) { return fmt::format("+{:.{}f}%", perTier * tier, decimals); };
    return {std::to_string(unitEnhanceCap(tier)), bonus(isServant ? 20 : 2), bonus(isServant ? 10 : 0.5)};
}

// Evolving makes a fresh unit that takes only its kind and next grade from the base. Otherwise the
// copy gains one star or tier with no test of the cap, so `fusionRefusal` has to be asked first.
Unit fused(Fusion fusion, UnitKind kind, Unit base, Chance& chance) {
    if (fusion == Fusion::Evolve) return {.id = evolvedId(kind, base, chance), .level = 1};
    ++(fusion == Fusion::Transcend ? base.star : base.tier);
    return base;
}

}  // namespace kestrune::lobby
