#pragma once

/// The account levels at which the parts of the lobby open.
namespace kestrune::lobby::unlock_level {

inline constexpr int kUnits = 5;
inline constexpr int kSummon = 5;
inline constexpr int kTraining = 6;
inline constexpr int kSecondHero = 7;
inline constexpr int kQuests = 9;
inline constexpr int kShop = 11;
inline constexpr int kWorldMap = 12;
inline constexpr int kShopGoods = 17;
inline constexpr int kHeroStars = 21;
inline constexpr int kBlessings = 23;

}  // namespace kestrune::lobby::unlock_level
