#pragma once

// The permit's three moments and their defaults, and the 14-digit date-time
// stamp "yyyymmddhhnnss".

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace data::dates {

// A wall-clock moment (local time, no zone), to the millisecond.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

// Gives the current wall-clock moment; tests hand in a fixed one.
using Clock = std::function<DateTime()>;

DateTime SystemNow();

DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                      int millisecond = 0);

// "yyyymmddhhnnss"; fractions of a second are cut, never rounded.
std::string DateTimeToCompact(DateTime moment);

// The moment of a stamp made by DateTimeToCompact.
DateTime CompactToDateTime(std::string_view stamp);

// Now without seconds, its minutes on the 5-minute grid (halves up).
DateTime RoundedNow(const Clock &clock);

std::string DateText(DateTime moment);  // "dd.mm.yy"
std::string TimeText(DateTime moment);  // "hh - nn"

// Days that the duration buttons "1", "5", "10" and "15" add to the end.
inline constexpr int kDaysButton15 = 1;
inline constexpr int kDaysButton7 = 4;
inline constexpr int kDaysButton8 = 9;
inline constexpr int kDaysButton9 = 14;
// Start-up and "Сброс" use one day.
inline constexpr int kDaysDefault = 1;

// Texts of DataN, TimeN, DataE, TimeE, DataG, TimeG.
struct DefaultDates {
    std::string DataN, TimeN;  // start: RoundedNow + 5 minutes
    std::string DataE, TimeE;  // end: RoundedNow's day + days, 20:00
    std::string DataG, TimeG;  // issue: RoundedNow
};

DefaultDates SetDefaultDates(int days, const Clock &clock);

}  // namespace data::dates
