/*
 * Keeps a clock that can be set to a server's time, and converts and compares Unix times and
 * dates. The clock is an offset added to the application's running time, read by UtcNow and
 * replaced by SetServerTime. Conversions from Unix time go through ToUtcDateTime, which checks the
 * range and throws.
 */
#include "framework/utils/TimeUtil.h"

#include "platform/core/Application.h"
#include "platform/core/Numbers.h"

#include <cmath>
#include <stdexcept>

namespace Qingya::Velk::TimeUtil {
namespace {

struct SharedClock {
    // Starts from the device's clock. Setting the time to 1000 when RealNow is 40 stores 960, so
    // at 45 the clock reads 1005.
    double DiffUnixTime = ToUnixTime(DateTime::UtcNow()) - App().Time().RealNow;
};

DateTime InZone(double unixTime, bool useUtc) {
    return useUtc ? ToUtcDateTime(unixTime) : ToLocalDateTime(unixTime);
}

} // namespace

DateTime UtcNow() {
    return ToUtcDateTime(Global<SharedClock>().DiffUnixTime + App().Time().RealNow);
}

DateTime LocalNow() {
    return UtcNow().ToLocal();
}

double CurrentUnixTime() {
    return ToUnixTime(UtcNow());
}

void SetServerTime(double unixTime) {
    Global<SharedClock>().DiffUnixTime = unixTime - App().Time().RealNow;
}

double ToUnixTime(DateTime dateTime, bool toMillisecond) {
    const TimeSpan span = dateTime.ToUtc() - DateTime::UnixEpoch();
    return toMillisecond ? span.TotalMilliseconds() : span.TotalSeconds();
}

DateTime ToUtcDateTime(double unixTime) {
    constexpr double StartOfYear1 = -62'135'596'800;
    constexpr double StartOfYear10000 = 253'402'300'800;
    // Written as a negation so that NaN, which fails every comparison, is rejected too.
    if (!(unixTime >= StartOfYear1 && unixTime < StartOfYear10000)) {
        throw std::out_of_range("The Unix time is outside the years 1 to 9999.");
    }
    // Rounds to whole milliseconds before scaling to ticks, so finer fractions are lost: 1.2346
    // becomes 1.235 seconds.
    return DateTime::UnixEpoch() +
           TimeSpan{std::llround(unixTime * 1000) * (TimeSpan::TicksPerSecond / 1000)};
}

DateTime ToLocalDateTime(double unixTime) {
    return ToUtcDateTime(unixTime).ToLocal();
}

double SecondsElapsed(double unixTime1, double unixTime2) {
    return std::abs(unixTime1 - unixTime2);
}

int GetCrossMonthsSpan(double startUnixTime, double endUnixTime, bool useUtc) {
    const DateTime start = InZone(startUnixTime, useUtc);
    const DateTime end = InZone(endUnixTime, useUtc);
    // Counts calendar months and ignores the day: 31 January to 1 February is 1, and December to
    // the next January is 12 + 1 - 12 = 1.
    return std::abs((end.Year() - start.Year()) * 12 + end.Month() - start.Month());
}

bool IsSameDay(DateTime dt1, DateTime dt2) {
    return dt1.Date() == dt2.Date();
}

bool IsUtcSameDay(double unixTime1, double unixTime2) {
    return IsSameDay(ToUtcDateTime(unixTime1), ToUtcDateTime(unixTime2));
}

bool IsLocalSameDay(double unixTime1, double unixTime2) {
    return IsSameDay(ToLocalDateTime(unixTime1), ToLocalDateTime(unixTime2));
}

DateTime ToZeroOfTheDay(DateTime dt) {
    return dt.Date().As(DateTimeKind::Unspecified);
}

double GetFinishUnixTime(std::int64_t startUnixTime, int addMonths, int addDays, int addHours, int addMinutes,
                         int addSeconds) {
    // Months go before days, and the order matters: 28 January 2023 plus one month and five days
    // is 5 March, but days first would give 2 March.
    const DateTime day =
        ToUtcDateTime(static_cast<double>(startUnixTime)).AddMonths(addMonths).AddDays(addDays);
    return ToUnixTime((day + TimeSpan::FromHours(addHours)).AddMinutes(addMinutes).AddSeconds(addSeconds));
}

int GetCrossDaysSpan(double startUnixTime, double endUnixTime, bool useUtc) {
    // Measures from the midnight that began the start day and rounds up. From 22:00 to 01:00 the
    // next day is 25 hours, which gives 2, and 22:00 to 23:00 on one day gives 1. Unlike the
    // months, the order of the two times matters.
    const TimeSpan span = InZone(endUnixTime, useUtc) - InZone(startUnixTime, useUtc).Date();
    return CeilToInt(static_cast<float>(span.TotalDays()));
}

} // namespace Qingya::Velk::TimeUtil
