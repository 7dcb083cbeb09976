/*
 * Turns a hero's star, tier or kind into the text or skeleton name that the hero panels share.
 */
#pragma once

#include <fmt/core.h>

#include "app/text/text_table.h"
#include "profile/ids.h"

namespace kestrune::lobby {

/// For star 1..10.
inline const std::string& starTitle(const TextTable& texts, int star) {
    // Star 1 reads text 85 and star 10 text 94.
    return texts[numbered("knightInfo", 84 + star)];
}

inline std::string tierTitle(const TextTable& texts, int tier) {
    return texts.format("knightInfo80", tier);
}

inline std::string heroSkeletonName(KnightKind hero) {
    // The number is padded to three digits: 7 becomes "CH_007".
    return fmt::format("CH_{:03}", knightNumber(hero));
}

}  // namespace kestrune::lobby
