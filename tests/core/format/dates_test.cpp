/*
 * Tests the date helpers: the 14-digit compact stamp in both directions, rounding a moment to the
 * five-minute grid, and the default start, end and current fields that SetDefaultDates fills for a
 * chosen number of days. At builds a Clock that always returns one fixed moment, so RoundedNow and
 * SetDefaultDates are checked against exact outputs; only the last test reads the real clock.
 */
#include "core/format/dates.h"

#include <gtest/gtest.h>

#include "case_text.h"

namespace {

using data::dates::MakeDateTime;

data::dates::Clock At(data::dates::DateTime moment) {
    return [moment] { return moment; };
}

TEST(Dates, CompactStampBothWays) {
    // The 900 milliseconds are dropped, so the stamp ends in 09 and not 10.
    const auto moment = MakeDateTime(2026, 12, 14, 7, 4, 9, 900);
    EXPECT_EQ(data::dates::DateTimeToCompact(moment), "20261214070409");  // cut, not rounded
    EXPECT_EQ(data::dates::CompactToDateTime("20261214070409"),
              MakeDateTime(2026, 12, 14, 7, 4, 9));
    // A leap day, a year end and 00:05 each survive the round trip field for field.
    for (const char *stamp : {"20000229235959", "19991231000000", "20270101000500"}) {
        EXPECT_EQ(data::dates::DateTimeToCompact(data::dates::CompactToDateTime(stamp)), stamp);
    }
}

TEST(Dates, RoundedNowSnapsMinutesToTheFiveMinuteGrid) {
    struct Case {
        int minute, second;
        int hour, roundedMinute;
    };
    // Seconds are ignored: minutes 0 to 2 round down and 3 or 4 round up, so 57:59 gives 55 and
    // 58:10 carries into the next hour as 11:00.
    const Case cases[] = {
        {0, 0, 10, 0},    {2, 59, 10, 0},  {3, 0, 10, 5},    {7, 59, 10, 5},  {8, 0, 10, 10},
        {52, 40, 10, 50}, {53, 0, 10, 55}, {57, 59, 10, 55}, {58, 10, 11, 0}, {59, 59, 11, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        const auto rounded =
            data::dates::RoundedNow(At(MakeDateTime(2026, 12, 14, 10, c.minute, c.second)));
        EXPECT_EQ(rounded, MakeDateTime(2026, 12, 14, c.hour, c.roundedMinute)) << c.minute;
    }
}

TEST(Dates, DefaultDatesAroundTheClock) {
    struct Case {
        data::dates::DateTime now;
        int days;
        data::dates::DefaultDates expected;
    };
    // Each row traces rounding then a five-minute step: 10:52:40 rounds to 10:50 (the G fields),
    // the start is 10:55, and with kDaysButton15 the end is the next day at 20:00. At 23:58 on 31
    // December the rounding crosses the year, so all dates become 01.01.27.
    const Case cases[] = {
        {MakeDateTime(2026, 12, 14, 10, 52, 40),
         data::dates::kDaysButton15,
         {"14.12.26", "10 - 55", "15.12.26", "20 - 00", "14.12.26", "10 - 50"}},
        {MakeDateTime(2026, 12, 14, 10, 53, 0),
         data::dates::kDaysButton7,
         {"14.12.26", "11 - 00", "18.12.26", "20 - 00", "14.12.26", "10 - 55"}},
        {MakeDateTime(2026, 12, 14, 10, 58, 10),
         data::dates::kDaysButton8,
         {"14.12.26", "11 - 05", "23.12.26", "20 - 00", "14.12.26", "11 - 00"}},
        {MakeDateTime(2026, 12, 31, 23, 58, 0),
         data::dates::kDaysButton7,
         {"01.01.27", "00 - 05", "05.01.27", "20 - 00", "01.01.27", "00 - 00"}},
        // 23:55: the start is the next day, the end counts from the day before it.
        {MakeDateTime(2026, 12, 14, 23, 54, 0),
         data::dates::kDaysDefault,
         {"15.12.26", "00 - 00", "15.12.26", "20 - 00", "14.12.26", "23 - 55"}},
        {MakeDateTime(2028, 2, 28, 12, 0, 0),
         data::dates::kDaysDefault,
         {"28.02.28", "12 - 05", "29.02.28", "20 - 00", "28.02.28", "12 - 00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        const data::dates::DefaultDates d = data::dates::SetDefaultDates(c.days, At(c.now));
        // The compact stamp names the moment when a field mismatches.
        const std::string when = data::dates::DateTimeToCompact(c.now);
        EXPECT_EQ(d.DataN, c.expected.DataN) << when;
        EXPECT_EQ(d.TimeN, c.expected.TimeN) << when;
        EXPECT_EQ(d.DataE, c.expected.DataE) << when;
        EXPECT_EQ(d.TimeE, c.expected.TimeE) << when;
        EXPECT_EQ(d.DataG, c.expected.DataG) << when;
        EXPECT_EQ(d.TimeG, c.expected.TimeG) << when;
    }
}

TEST(Dates, DurationButtonsAtTwoPm) {
    // At a fixed 14:00 each button only moves the end date: one, four, nine and fourteen days
    // after 14.12.26, always at 20:00.
    const auto clock = At(MakeDateTime(2026, 12, 14, 14, 0, 0));
    const std::pair<int, const char *> cases[] = {
        {data::dates::kDaysButton15, "15.12.26"},
        {data::dates::kDaysButton7, "18.12.26"},
        {data::dates::kDaysButton8, "23.12.26"},
        {data::dates::kDaysButton9, "28.12.26"},
    };
    for (const auto &[days, end] : cases) {
        const data::dates::DefaultDates d = data::dates::SetDefaultDates(days, clock);
        EXPECT_EQ(d.DataE, end);
        EXPECT_EQ(d.TimeE, "20 - 00");
    }
}

TEST(Dates, SystemNowIsAPlausibleMoment) {
    const std::string stamp = data::dates::DateTimeToCompact(data::dates::SystemNow());
    // The real clock allows only the stamp's length and a lower bound on the year, compared as
    // text, to be checked.
    ASSERT_EQ(stamp.size(), 14u);
    EXPECT_GE(stamp.substr(0, 4), "2024");
}

}  // namespace
