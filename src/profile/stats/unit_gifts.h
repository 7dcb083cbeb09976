#pragma once

#include <optional>
#include <vector>

namespace kestrune {

enum class UnitElement { Mechanic, Spirit, Devil };

/// A unit's element is the mark that it gives: the first, the second or the third.
template <class Mark>
constexpr UnitElement elementOfMark(Mark mark, Mark first, Mark second) {
    if (mark == first) return UnitElement::Mechanic;
    return mark == second ? UnitElement::Spirit : UnitElement::Devil;
}

struct UnitAbility {
    double base;
    double perEnhanceLevel;
    bool flat = false;  ///< Points, not a per cent.

    constexpr double at(int enhanceLevel) const { return base + perEnhanceLevel * enhanceLevel; }
};

/// What a servant or an artifact gives its hero, as the lobby tells it.
struct UnitGifts {
    int number;  ///< From 1, in the order of the ids.
    UnitElement element;
    int markP;
    std::vector<UnitAbility> abilities;
};

}  // namespace kestrune
