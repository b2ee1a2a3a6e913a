#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Qingya {

// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3'600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

    double TotalMilliseconds() const { return static_cast<double>(Ticks) / 10'000; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3'600; }
    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }

    // Whole parts, towards zero.
    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerSecond / 3'600 % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    auto operator<=>(const TimeSpan&) const = default;

    std::int64_t Ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

// A date and time of the years 1 to 9999. The default is the smallest one; arithmetic stops at either
// end. Its kind matters only when it is converted: comparisons and differences ignore it.
class DateTime {
public:
    DateTime() = default;

    // Throws for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime UnixEpoch() { return DateTime(1970, 1, 1).As(DateTimeKind::Utc); }

    // The device's clock.
    static DateTime Now() { return UtcNow().ToLocal(); }
    static DateTime UtcNow();

    // Reads the stored form, or ISO 8601 (brought to UTC when it names a zone).
    static std::optional<DateTime> Parse(std::string_view text);

    // The stored form: "12/31/2026 23:59:59".
    std::string ToString() const;

    // Parts. DayOfWeek is 0 on Sunday; DayOfYear starts at 1.
    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfWeek() const;
    int DayOfYear() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::TicksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }

    // Between UTC and the device's zone. An unspecified time is taken to be of the other kind.
    DateTimeKind Kind() const { return _kind; }
    DateTime As(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    // Whole seconds since 1970, of a UTC time.
    std::int64_t UnixSeconds() const { return (*this - UnixEpoch()).Ticks / TimeSpan::TicksPerSecond; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddMonths(int months) const; // The day is lowered to fit a shorter month.
    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks, _kind); }
    DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.Ticks, _kind); }
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual DateTime UtcNow() const = 0;

    // How far local time is ahead of UTC at that moment.
    virtual TimeSpan ZoneOffset(DateTime utc) const = 0;
};

class SystemClock final : public DeviceClock {
public:
    DateTime UtcNow() const override;
    TimeSpan ZoneOffset(DateTime utc) const override;
};

} // namespace Qingya
