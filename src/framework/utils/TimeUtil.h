#pragma once

#include "platform/core/DateTime.h"

#include <cstdint>

// The game's shared clock. It starts at the device's time, is set once from the server, and runs on
// real time since start-up, so that changing the device's clock does not move it. Unix times are
// seconds; one outside the years 1 to 9999 throws std::out_of_range.
namespace Qingya::Velk::TimeUtil {

// Now.
DateTime UtcNow();
DateTime LocalNow();
double CurrentUnixTime();
void SetServerTime(double unixTime);

// Conversions.
double ToUnixTime(DateTime dateTime, bool toMillisecond = false);
DateTime ToUtcDateTime(double unixTime);
DateTime ToLocalDateTime(double unixTime);
inline double DateTimeToUnixTime(DateTime dateTime) {
    return ToUnixTime(dateTime);
}
inline DateTime UnixTimeToUtcDateTime(double unixTime) {
    return ToUtcDateTime(unixTime);
}
inline DateTime UnixTimeToLocalDateTime(double unixTime) {
    return ToLocalDateTime(unixTime);
}

// Distances, never negative.
double SecondsElapsed(double unixTime1, double unixTime2 = CurrentUnixTime());
int GetCrossMonthsSpan(double startUnixTime, double endUnixTime, bool useUtc);

// Calendar days.
bool IsSameDay(DateTime dt1, DateTime dt2);
bool IsUtcSameDay(double unixTime1, double unixTime2);
bool IsLocalSameDay(double unixTime1, double unixTime2);
DateTime ToZeroOfTheDay(DateTime dt);
double GetFinishUnixTime(std::int64_t startUnixTime, int addMonths, int addDays, int addHours, int addMinutes,
                         int addSeconds);

// The number of the end's day, counting the start's day as 1.
int GetCrossDaysSpan(double startUnixTime, double endUnixTime, bool useUtc);

} // namespace Qingya::Velk::TimeUtil
