#pragma once

#include <string_view>

#include "engine/input/command.h"

namespace kestrune::lobby {

inline constexpr Dispatcher kOptionCallback{"OptionCallback"};

enum class OptionTag {
    OpenSave = 1,
    OpenCoupon = 2,
    SignIn = 4,
    MusicOff = 5,
    EffectsOff = 6,
    Korean = 10,  ///< The languages, in the order of the flag "Language".
    English = 11,
    Japanese = 12,
    Chinese = 13,
    OpenContact = 15,
    Achievements = 16,
    OpenLoad = 21,
    Load = 22,
    CloseLoad = 24,
    CloseSave = 25,
    MusicOn = 50,
    EffectsOn = 60,
    Save = 111,
    Mail = 150,
    CloseContact = 154,
};

/// What the same dispatcher's tags mean while the coupon popup shows.
enum class CouponTag {
    FirstKey = 1,  ///< And so on through `kCouponKeys`.
    Delete = 37,
    LastClicking = 39,
    Close = 444,
    Send = 777,
};

inline constexpr std::string_view kCouponKeys = "1234567890QWERTYUIOPASDFGHJKLZXCVBNM";

}  // namespace kestrune::lobby
