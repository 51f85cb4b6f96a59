/*
 * Converts between wall-clock moments, their 14-digit stamps and the permit's display texts, and
 * derives the default start, end and issue moments. SetDefaultDates gets its base moment from
 * RoundedNow. RoundedNow goes through the stamp form (DateTimeToCompact, then Digits and
 * CompactToDateTime) to drop the seconds and snap the minutes. The display functions take a moment
 * apart with Split.
 */
#include "core/format/dates.h"

#include <cstdio>
#include <ctime>

namespace data::dates {

using namespace std::chrono;

namespace {

// Reads count decimal digits starting at first; positions past the stamp's end are skipped, so a
// short stamp yields the value of the digits it has.
int Digits(std::string_view stamp, std::size_t first, std::size_t count) {
    int value = 0;
    for (std::size_t i = first; i < first + count && i < stamp.size(); ++i) {
        value = value * 10 + (stamp[i] - '0');
    }
    return value;
}

struct Parts {
    year_month_day date;
    hh_mm_ss<milliseconds> time;
};

Parts Split(DateTime moment) {
    // Flooring to days gives the local midnight of the moment, and the remainder is the time of
    // day, split into hours, minutes, seconds and milliseconds.
    const local_days day = floor<days>(moment);
    return {year_month_day(day), hh_mm_ss<milliseconds>(moment - day)};
}

}  // namespace

DateTime SystemNow() {
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    // Milliseconds since the epoch modulo 1000 give the fraction within the current second, which
    // std::tm cannot hold.
    const auto fraction = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    return MakeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec, static_cast<int>(fraction.count()));
}

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second,
                      int millisecond) {
    const local_days date{std::chrono::year(year) / month / day};
    // The time parts are added as durations, so a value past its range carries over, e.g. minute
    // 60 moves into the next hour.
    return date + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
}

std::string DateTimeToCompact(DateTime moment) {
    const Parts p = Split(moment);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u%02d%02d%02d", static_cast<int>(p.date.year()),
                  static_cast<unsigned>(p.date.month()), static_cast<unsigned>(p.date.day()),
                  static_cast<int>(p.time.hours().count()),
                  static_cast<int>(p.time.minutes().count()),
                  static_cast<int>(p.time.seconds().count()));
    return text;
}

DateTime CompactToDateTime(std::string_view stamp) {
    return MakeDateTime(Digits(stamp, 0, 4), Digits(stamp, 4, 2), Digits(stamp, 6, 2),
                        Digits(stamp, 8, 2), Digits(stamp, 10, 2), Digits(stamp, 12, 2));
}

DateTime RoundedNow(const Clock &clock) {
    const std::string stamp = DateTimeToCompact(clock());
    const int m = Digits(stamp, 10, 2);
    // Rounds to the nearest multiple of 5 with halves up: minute 37 gives (39/5)*5 = 35, minute 38
    // gives 40, and minute 58 gives 60.
    const int r = (m + 2) / 5 * 5;
    // Zeroing the minutes and seconds of the stamp truncates to the hour and also drops the
    // milliseconds.
    const DateTime hour = CompactToDateTime(stamp.substr(0, 10) + "0000");
    return hour + minutes(r);  // r = 60 carries into the next hour, day, month or year
}

std::string DateText(DateTime moment) {
    const Parts p = Split(moment);
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%02d", static_cast<unsigned>(p.date.day()),
                  static_cast<unsigned>(p.date.month()), static_cast<int>(p.date.year()) % 100);
    return text;
}

std::string TimeText(DateTime moment) {
    const Parts p = Split(moment);
    char text[16];
    std::snprintf(text, sizeof text, "%02d - %02d", static_cast<int>(p.time.hours().count()),
                  static_cast<int>(p.time.minutes().count()));
    return text;
}

DefaultDates SetDefaultDates(int days, const Clock &clock) {
    const DateTime rounded = RoundedNow(clock);
    const DateTime start = rounded + minutes(5);
    // E.g. a rounded moment of 14:40 with days = 1 gives a start of 14:45 that day and an end of
    // 20:00 on the next day.
    const DateTime end = floor<std::chrono::days>(rounded) + std::chrono::days(days) + hours(20);
    return {DateText(start), TimeText(start),   DateText(end),
            TimeText(end),   DateText(rounded), TimeText(rounded)};
}

}  // namespace data::dates
