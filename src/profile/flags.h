#pragma once

#include <string>
#include <string_view>

namespace kestrune {

/// An unencoded entry of the store: a setting, or something one scene tells another. Absent, it reads 0, false or "".
template <class Value>
struct Flag {
    std::string_view name;
};

namespace flag {

inline constexpr Flag<int> kGameStage{"GameStage"};            ///< The mode of the next battle.
inline constexpr Flag<int> kGameDifficulty{"GameDifficulty"};  ///< 1..4.
inline constexpr Flag<bool> kRepeatMode{"RepeatMode"};         ///< The next battle is training.
inline constexpr Flag<int> kSaveCombo{"SaveCombo"};            ///< A combo carried into the next battle.
inline constexpr Flag<int> kPause{"PAUSE"};                    ///< 1 asks the running battle to pause.
inline constexpr Flag<bool> kOnPause{"onPause"};               ///< The game was in the background.

inline constexpr Flag<int> kStory{"STORY"};  ///< 0 for a new player, 21 after the prologue.
/// The story's lines are numbered up to this.
inline constexpr int kLastStoryLine = 200;
inline constexpr Flag<int> kTutorial{"Tutorial"};  ///< The lobby's lesson 0..15; all before it are paid.
inline constexpr Flag<int> kReview{"REVIEW"};      ///< How often the review prompt was put off.
inline constexpr Flag<int> kMapOpen{"mapopen"};    ///< World-map notices shown.
/// The opening battle has begun its lessons and not yet ended them: the battle that follows gives them again.
inline constexpr Flag<bool> kLessonsDue{"LESSONS"};
/// The servants lesson has made its summon, which it pays for once where the player cannot.
inline constexpr Flag<bool> kLessonSummoned{"LessonSummon"};

inline constexpr Flag<int> kLanguage{"Language"};  ///< 1 Korean, 2 English, 3 Japanese, 4 Chinese.
inline constexpr Flag<int> kMusicOff{"OptionBgm"};
inline constexpr Flag<int> kEffectsOff{"OptionEft"};

inline constexpr Flag<int> kSignedIn{"Guest"};     ///< 1 is signed in, despite the name.
inline constexpr Flag<int> kBlocked{"BLOCK"};      ///< 1 when the server has blocked the account.
inline constexpr Flag<int> kGameLoad{"GAMELOAD"};  ///< 0 from a restore until the next upload.
inline constexpr Flag<std::string> kNickname{"TaazmVi"};
inline constexpr Flag<std::string> kInstallId{"MoUfCvZrT"};
/// "CODE COUNT NAME" of each coupon's use that the server confirmed, one for each family and the name that it was
/// reported under. The game on the device is paid for each of its account whose family it lacks, so that a restore
/// keeps what was paid into the game that it replaces.
inline constexpr Flag<std::string> kCouponAnswered{"CouponAnswered"};
/// The coupon codes sent and not yet looked up by a lobby in play, in the order sent; the next lobby looks them up.
inline constexpr Flag<std::string> kCouponsWaiting{"CouponsWaiting"};

inline constexpr Flag<int> kGoddessBuff{"GoddessBuff"};  ///< The next video reward 0..3.
inline constexpr Flag<int> kGoddessBuffGet{"GoddessBuffGet"};
inline constexpr Flag<int> kVideoTurn{"adbuff"};  ///< Its lowest bit picks the video network.

inline constexpr Flag<int> kTwoDayEvent{"EventStart"};  ///< The kind of the running event.
inline constexpr Flag<int> kThreeDayEvent{"EventStart2"};
inline constexpr Flag<int> kEventGoddessLv1{"EventGoddessLv1"};  ///< What the events' goals scale by.
inline constexpr Flag<int> kEventGoddessLv2{"EventGoddessLv2"};
inline constexpr Flag<int> kEventDifficulty1{"EventDifficulty1"};
inline constexpr Flag<int> kEventDifficulty2{"EventDifficulty2"};

}  // namespace flag
}  // namespace kestrune
