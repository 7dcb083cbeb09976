#pragma once

/// The z of the scene's children, back to front. The background's planes take 0 to 4, and 8.
namespace kestrune::battle::depth {

inline constexpr int kWorld = 4;
inline constexpr int kMonsters = 6;
inline constexpr int kActors = 7;
inline constexpr int kEffects = 8;
inline constexpr int kHud = 11;
inline constexpr int kFloatingTexts = 12;
inline constexpr int kTopBar = 13;
inline constexpr int kPopups = 14;
inline constexpr int kInventory = 15;
inline constexpr int kStory = 15;
inline constexpr int kPortal = 16;
inline constexpr int kFade = 17;
inline constexpr int kPointer = 20;

}  // namespace kestrune::battle::depth
