#pragma once

#include "app/ui/colors.h"

namespace kestrune::battle {

/// How a damage number is shown and heard.
struct DamageLook {
    const char* caption;  ///< before the number
    float fontSize;
    Color color;
    const char* sound;
};

/// The four looks of a damage number, by whether the hit was blocked and whether it was critical. The hero's wounds
/// and the monsters' hits each have their own.
struct DamageLooks {
    DamageLook plain;
    DamageLook critical;
    DamageLook blocked;
    DamageLook blockedCritical;

    constexpr const DamageLook& of(bool isBlocked, bool isCritical) const {
        if (isBlocked) return isCritical ? blockedCritical : blocked;
        return isCritical ? critical : plain;
    }
};

}  // namespace kestrune::battle
