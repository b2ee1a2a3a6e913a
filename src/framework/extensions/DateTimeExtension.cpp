/*
 * Words a past time by the first calendar test that fits, from today outwards to years, months and
 * weeks. The order matters, since each branch relies on the earlier ones having failed.
 */
#include "framework/extensions/DateTimeExtension.h"

#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace Qingya::Velk::DateTimeExtension {

DateTime StartOfWeek(DateTime self) {
    // Counts the days since Monday, with Sunday as 0: Monday gives 7 % 7 = 0 and Sunday gives 6.
    return self.Date().AddDays(-((self.DayOfWeek() + 6) % 7));
}

std::string ToFriendlyDateTime(DateTime self) {
    const DateTime now = DateTime::Now();
    const TimeSpan span = now - self;
    if (self.Date() > now.Date()) {
        return fmt::format("{}年{}月{}日", self.Year(), self.Month(), self.Day());
    }
    if (self.Date() == now.Date()) {
        if (span.TotalMinutes() < 1) {
            return "刚刚";
        }
        return span.Hours() < 1 ? fmt::format("{}分钟前", span.Minutes())
                                : fmt::format("{}小时前", span.Hours());
    }
    // Tested before the weeks, so that on a Monday the Sunday before is still yesterday.
    if (self.Date() == now.Date().AddDays(-1)) {
        return "昨天";
    }
    if (self >= StartOfWeek(now)) {
        return fmt::format("{}天前", span.Days());
    }
    if (self >= StartOfWeek(now).AddDays(-7)) {
        return "上周";
    }
    if (const int years = now.Year() - self.Year(); years > 0) {
        return years == 1 ? "去年" : fmt::format("{}年前", years);
    }
    if (const int months = now.Month() - self.Month(); months > 0) {
        return months == 1 ? "上个月" : fmt::format("{}个月前", months);
    }
    // Only earlier days of the current month get here: 17 days ago gives 2.43, rounded up to 3.
    return fmt::format("{}周前", CeilToInt(span.TotalDays() / 7));
}

} // namespace Qingya::Velk::DateTimeExtension
