/*
 * Turns calendar fields into one count of seconds and back, so that date arithmetic works on a
 * single integer. addSeconds takes the total, adds to it and rebuilds the fields through
 * fromTotalSeconds, which carries into minutes, days, months and years. The two private day
 * conversions are inverses of each other and must keep the same epoch. Fields are not
 * range-checked when set.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// A calendar date and time of day, to the second, with no time zone.
// The default value is the minimum: year 1, 1 January, 00:00:00.
struct DateTime {
    // Keep the fields from the largest unit to the smallest: the defaulted comparison goes through
    // them in declaration order.
    int year { 1 };
    int month { 1 };
    int day { 1 };
    int hour { 0 };
    int minute { 0 };
    int second { 0 };

    static constexpr DateTime minValue() { return DateTime {}; }

    auto operator<=>(DateTime const&) const = default;

    // Whole seconds since the minimum value (proleptic Gregorian calendar).
    std::int64_t totalSeconds() const
    {
        return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    }

    static DateTime fromTotalSeconds(std::int64_t seconds)
    {
        // Times before the minimum collapse to it, so addSeconds cannot go below year 1, and the
        // remainder below is never negative.
        if (seconds < 0)
            seconds = 0;
        std::int64_t days = seconds / 86400;
        std::int64_t rest = seconds % 86400;
        DateTime result = civilFromDays(days);
        result.hour = static_cast<int>(rest / 3600);
        result.minute = static_cast<int>(rest % 3600 / 60);
        result.second = static_cast<int>(rest % 60);
        return result;
    }

    DateTime addSeconds(std::int64_t seconds) const { return fromTotalSeconds(totalSeconds() + seconds); }

    // Formats with the tokens yyyy, MM, dd, HH, mm and ss; other characters are copied.
    // "HH:mm" gives "09:05".
    std::string format(std::string_view pattern) const
    {
        std::string out;
        auto two = [&](int v) {
            out += static_cast<char>('0' + (v / 10) % 10);
            out += static_cast<char>('0' + v % 10);
        };
        for (std::size_t i = 0; i < pattern.size();) {
            auto rest = pattern.substr(i);
            if (rest.starts_with("yyyy")) {
                std::string y = std::to_string(year);
                // Pads to at least four digits: year 7 gives "0007", while a longer year is
                // written whole.
                out += std::string(y.size() < 4 ? 4 - y.size() : 0, '0') + y;
                i += 4;
            } else if (rest.starts_with("MM")) {
                two(month);
                i += 2;
            } else if (rest.starts_with("dd")) {
                two(day);
                i += 2;
            } else if (rest.starts_with("HH")) {
                two(hour);
                i += 2;
            } else if (rest.starts_with("mm")) {
                two(minute);
                i += 2;
            } else if (rest.starts_with("ss")) {
                two(second);
                i += 2;
            } else {
                out += pattern[i];
                ++i;
            }
        }
        return out;
    }

private:
    // Days since 0001-01-01 (day 0), after Howard Hinnant's civil-calendar algorithms.
    static std::int64_t daysFromCivil(int y, int m, int d)
    {
        // January and February count as the end of the previous year, which puts the leap day last
        // in the year.
        y -= m <= 2;
        std::int64_t era = (y >= 0 ? y : y - 399) / 400;
        std::int64_t yoe = y - era * 400;
        // Days since 1 March: 1 April gives (153 * 1 + 2) / 5 + 1 - 1 = 31.
        std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        // 0001-01-01 has era 0 and doe 306, so it comes to 306 - 719468 + 719162 = 0.
        return era * 146097 + doe - 719468 + 719162; // shift the epoch from 1970-01-01 to 0001-01-01
    }

    static DateTime civilFromDays(std::int64_t days)
    {
        std::int64_t z = days - 719162 + 719468;
        std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
        std::int64_t doe = z - era * 146097;
        // Leap days are taken out before dividing: doe 1460, the leap day that closes the fourth
        // year, gives (1460 - 1) / 365 = 3, not 4.
        std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        std::int64_t y = yoe + era * 400;
        std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        std::int64_t mp = (5 * doy + 2) / 153;
        DateTime result;
        result.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
        result.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
        result.year = static_cast<int>(y + (result.month <= 2));
        return result;
    }
};

}
