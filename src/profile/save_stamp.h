#pragma once

namespace kestrune {

inline constexpr int kStampCentury = 20'000'000;

/// YYYYMMDD of a save time YYMMDDHH, as the save record carries it; 0 where it carries none.
constexpr int saveStampDate(int stamp) {
    return stamp > 0 ? kStampCentury + stamp / 100 : 0;
}

/// The save time YYMMDDHH of a date YYYYMMDD and a time of the profile's form (seconds of the year, from a day); 0
/// without the date.
constexpr int saveStampOf(int date, int sumTime) {
    constexpr int kSecondsPerHour = 3600;
    constexpr int kHoursPerDay = 24;
    if (date <= kStampCentury) return 0;
    return (date - kStampCentury) * 100 + sumTime / kSecondsPerHour % kHoursPerDay;
}

}  // namespace kestrune
