/*
 * Draws rolls from `arc4random`, which takes no seed and cannot be replayed.
 */
#include "engine/core/chance.h"

#include <cstdlib>

namespace kestrune {

std::uint32_t SystemChance::next() {
    return arc4random();
}

}  // namespace kestrune
