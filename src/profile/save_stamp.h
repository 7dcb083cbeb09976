#pragma once

namespace kestrune {

/// YYYYMMDD of a save time YYMMDDHH, as the save record carries it; 0 where it carries none.
constexpr int saveStampDate(int stamp) {
    constexpr int kCentury = 20'000'000;
    return stamp > 0 ? kCentury + stamp / 100 : 0;
}

}  // namespace kestrune
