#pragma once

#include <optional>
#include <vector>

#include "lobby/rules/goods.h"
#include "lobby/rules/message.h"
#include "lobby/rules/units.h"
#include "profile/unit_inventory.h"

namespace kestrune {
class Chance;
}

namespace kestrune::lobby {

/// The three ways in which a unit gains by giving up a second one.
enum class Fusion { Evolve, Transcend, Awaken };

inline constexpr int kFusions = 3;

/// The unit that gains and the one given up.
struct Picks {
    UnitRef base = UnitRef::None;
    UnitRef material = UnitRef::None;

    constexpr bool operator==(const Picks&) const = default;
};

inline constexpr int kEvolveLevel = 30;

/// Why a unit cannot be the next pick: the base while there is none, and the material after that.
std::optional<Message> pickRefusal(Fusion fusion, UnitKind kind, const UnitInventory& inventory, Picks picks,
                                   UnitRef pick);

/// Why the two cannot be fused, whatever the price. It repeats the tests of both picks.
std::optional<Message> fusionRefusal(Fusion fusion, UnitKind kind, const UnitInventory& inventory, Picks picks);

/// Whether the unit has the level, or for awakening the enhance level, that the fusion asks of its base.
bool isGrownFor(Fusion fusion, const Unit& unit);

/// Evolving costs the soul stones of each element and then honor, the others two currencies. While only one unit is
/// picked it is the price so far, and it is empty for none.
std::vector<Goods> fusionPrice(Fusion fusion, UnitKind kind, const Unit& base, const Unit& material);

/// The rows of the page's table for a star or a tier: the cap that it sets, then its bonuses.
std::vector<std::string> transcendFigures(UnitGrade grade, int star);
std::vector<std::string> awakenFigures(UnitKind kind, int tier);

/// What becomes of the base.
Unit fused(Fusion fusion, UnitKind kind, Unit base, Chance& chance);

}  // namespace kestrune::lobby
