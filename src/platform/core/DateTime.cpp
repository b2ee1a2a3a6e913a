/*
 * Does calendar arithmetic on a count of 100 ns ticks since the start of year 1. The constructor
 * turns date parts into ticks and throws on bad ones, while FromTicks, where the results of
 * arithmetic end up, clamps instead. Parse runs a scanner over the text and turns its exceptions
 * into an empty result. The current time and the zone offsets come from the clock in the running
 * Application's settings, so reading them needs one.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Application.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Qingya {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year{1} / 1 / 1;
// The last tick of year 9999, the highest count that FromTicks lets through.
constexpr std::int64_t LastTick =
    (chrono::sys_days{chrono::year{10'000} / 1 / 1} - FirstDay).count() * TimeSpan::TicksPerDay - 1;

chrono::sys_days DayOf(std::int64_t ticks) {
    return FirstDay + chrono::days{ticks / TimeSpan::TicksPerDay};
}

// Walks a date's text; any mismatch throws.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }

    bool Skip(char expected) {
        const bool found = _rest.starts_with(expected);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    std::string_view Digits() {
        const std::string_view digits = _rest.substr(0, _rest.find_first_not_of("0123456789"));
        _rest.remove_prefix(digits.size());
        return digits;
    }

    int Number() { return ParseInt(Digits()).value(); }

    int NumberAfter(char separator) {
        if (!Skip(separator)) {
            throw std::invalid_argument("A date lacks a separator.");
        }
        return Number();
    }

private:
    std::string_view _rest;
};

DateTime ScanDateTime(DateScanner& scanner) {
    const int first = scanner.Number();
    // The first separator picks the order: 12/31/2026 is month, day, year, and 2026-12-31 is year,
    // month, day.
    const bool monthFirst = scanner.Skip('/');
    const int second = monthFirst ? scanner.Number() : scanner.NumberAfter('-');
    const int third = scanner.NumberAfter(monthFirst ? '/' : '-');
    DateTime result = monthFirst ? DateTime(third, first, second) : DateTime(first, second, third);
    if (!scanner.Skip(' ') && !scanner.Skip('T')) {
        return result;
    }
    const int hour = scanner.Number();
    const int minute = scanner.NumberAfter(':');
    result = DateTime(result.Year(), result.Month(), result.Day(), hour, minute, scanner.NumberAfter(':'));
    if (scanner.Skip('.')) {
        result = result.AddSeconds(ParseDouble(fmt::format("0.{}", scanner.Digits())).value());
    }
    if (const bool ahead = scanner.Skip('+'); ahead || scanner.Skip('-')) {
        const double hours = scanner.Number();
        const double minutes = hours * 60 + scanner.NumberAfter(':');
        // A zone ahead of UTC is subtracted: 08:00:00+08:00 goes back 480 minutes and gives 00:00
        // UTC.
        return result.AddMinutes(ahead ? -minutes : minutes).As(DateTimeKind::Utc);
    }
    return scanner.Skip('Z') ? result.As(DateTimeKind::Utc) : result;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // A span within this limit can be added to any DateTime's ticks without overflowing 64 bits.
    // NaN becomes zero.
    constexpr auto Longest = static_cast<double>(LastTick);
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * TicksPerSecond, -Longest, Longest))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const auto date = chrono::year{year} / month / day;
    // The plain integers are checked too, because chrono stores the parts in narrower types, where
    // an excessive value could wrap to a valid one. ok() then refuses days such as 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        throw std::out_of_range("There is no such date.");
    }
    _ticks = (chrono::sys_days{date} - FirstDay).count() * TimeSpan::TicksPerDay +
             ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    DateTime result;
    result._kind = kind;
    result._ticks = std::clamp<std::int64_t>(ticks, 0, LastTick);
    return result;
}

DateTime DateTime::UtcNow() {
    return App().Settings().Clock->UtcNow().As(DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    try {
        DateScanner scanner(text);
        const DateTime result = ScanDateTime(scanner);
        // Text left over after the date makes the whole parse fail.
        return scanner.AtEnd() ? std::optional(result) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(),
                       Second());
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day{DayOf(_ticks)}.year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{chrono::year_month_day{DayOf(_ticks)}.month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{chrono::year_month_day{DayOf(_ticks)}.day()});
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday{DayOf(_ticks)}.c_encoding());
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, kept between January of year 1 and December 9999. One month after
    // 31 January 2026 is 24312 + 1, so year 2026, month 2, and the day drops to 28.
    const int index = std::clamp(SaturatingAdd(Year() * 12 + Month() - 1, months), 12, 9999 * 12 + 11);
    const int year = index / 12;
    const int month = index % 12 + 1;
    const auto lastDay = static_cast<int>(unsigned{(chrono::year{year} / month / chrono::last).day()});
    return DateTime(year, month, std::min(Day(), lastDay)).As(_kind) + TimeOfDay();
}

DateTime DateTime::ToLocal() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    return As(DateTimeKind::Local) + App().Settings().Clock->ZoneOffset(*this);
}

DateTime DateTime::ToUtc() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    const DeviceClock& clock = *App().Settings().Clock;
    // The offset is looked up by UTC moment, which is not known yet, so the first lookup treats
    // the local time as UTC and the second uses the corrected moment. If the offset goes from +1
    // to +2 at 01:00 UTC, local 01:30 first finds +2, then asks at 23:30, finds +1 and gives
    // 00:30.
    return As(DateTimeKind::Utc) - clock.ZoneOffset(*this - clock.ZoneOffset(*this));
}

DateTime SystemClock::UtcNow() const {
    using Tick = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return DateTime::UnixEpoch() +
           TimeSpan{chrono::duration_cast<Tick>(chrono::system_clock::now().time_since_epoch()).count()};
}

TimeSpan SystemClock::ZoneOffset(DateTime utc) const {
    const std::time_t moment = utc.UnixSeconds();
    std::tm local{};
    // tm_gmtoff is in seconds east of UTC and includes daylight saving; a failed conversion counts
    // as no offset.
    return {localtime_r(&moment, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0};
}

} // namespace Qingya
