#pragma once

#include <string_view>

namespace kestrune {

/// Plays an effect once.
void playEffect(std::string_view name);
/// Loops a tune and stops all other music; a tune that is already playing goes on.
void playMusic(std::string_view name);
/// Plays a tune once and stops all other music.
void playJingle(std::string_view name);
void stopMusic(std::string_view name);
void pauseMusic(std::string_view name);
void resumeMusic(std::string_view name);

/// The sounds of the interface.
namespace sfx {

inline constexpr const char* kOpen = "IE01.mp3";     ///< A popup, page or box opens.
inline constexpr const char* kConfirm = "IE02.mp3";  ///< A tap, a tab, a choice or a yes.
inline constexpr const char* kClose = "IE03.mp3";    ///< Also taking something back, and the keyboard's keys.
inline constexpr const char* kLevelUp = "IE04.mp3";
inline constexpr const char* kSuccess = "IE06.mp3";  ///< An upgrade is bought or something unlocks.
inline constexpr const char* kSummon = "IE07.mp3";
inline constexpr const char* kToast = "IE08.mp3";  ///< Every toast, and so every refusal.
inline constexpr const char* kEvolve = "IE09.mp3";
inline constexpr const char* kClaim = "IE10.mp3";
inline constexpr const char* kRankUp = "IE11.mp3";  ///< A star, tier, transcendence or awakening begins.

// The banners of the five kinds of special floor, from the mildest to the worst.
inline constexpr const char* kEliteBanner = "IE12.mp3";
inline constexpr const char* kGreatEliteBanner = "IE13.mp3";
inline constexpr const char* kBossBanner = "IE14.mp3";
inline constexpr const char* kGreatBossBanner = "IE15.mp3";
inline constexpr const char* kFinalBossBanner = "IE16.mp3";

// The stars of a victory.
inline constexpr const char* kOneStar = "IE17.mp3";
inline constexpr const char* kTwoStars = "IE18.mp3";
inline constexpr const char* kThreeStars = "IE19.mp3";

}  // namespace sfx

}  // namespace kestrune
