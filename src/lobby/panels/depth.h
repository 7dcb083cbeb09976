#pragma once

/// The z of the lobby's own children. Equal ones stack in the order of building.
namespace kestrune::lobby::depth {

inline constexpr int kBackground = 1;
inline constexpr int kScreen = 6;  ///< The four screens, and the panels that take the home screen's place.
inline constexpr int kTopBar = 7;
inline constexpr int kPopup = 10;  ///< Also the world map, the result layers and the story.
inline constexpr int kMissions = 11;
inline constexpr int kNotice = 12;
inline constexpr int kInventory = 13;
inline constexpr int kHelp = 17;
inline constexpr int kDialog = 18;
/// Also the loading screen, the summon result, the tutorial's overlays and the confirm dialog: any popup may ask a
/// question, which must then lie above it.
inline constexpr int kToast = 19;
inline constexpr int kPointer = 20;

}  // namespace kestrune::lobby::depth
