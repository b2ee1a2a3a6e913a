/*
 * Checks the shared clock, calendar arithmetic, relative dates and text functions against worked
 * cases. Local time is eight hours ahead of UTC here, so a moment at local midnight is
 * mid-afternoon in UTC, which tells local days from UTC days.
 */
#include "framework/extensions/DateTimeExtension.h"
#include "framework/extensions/StringExtension.h"
#include "framework/ui/UILayer.h"
#include "framework/utils/TimeUtil.h"
#include "support/platform/TestApplication.h"

namespace Qingya::Velk {
namespace {

TEST(SharedClock, FollowsTheServerWhateverTheDeviceSays) {
    Testing::TestApplication app;
    EXPECT_EQ(TimeUtil::UtcNow(), DateTime::UtcNow());
    TimeUtil::SetServerTime(1000);
    // Neither the jump of the device's date nor the doubled time scale may count: 1000 plus five
    // seconds of unscaled time is 1005.
    app.Clock().Start = DateTime(2030, 1, 1);
    App().SetTimeScale(2);
    app.Advance(5);
    EXPECT_DOUBLE_EQ(TimeUtil::CurrentUnixTime(), 1005);
    EXPECT_DOUBLE_EQ(TimeUtil::ToUnixTime(TimeUtil::LocalNow()), 1005);
    // This many seconds is more than 31,000 years, past the last date that can be held.
    EXPECT_THROW(TimeUtil::ToUtcDateTime(1e12), std::out_of_range);
}

TEST(SharedClock, CountsCalendarDaysAndMonths) {
    Testing::TestApplication app;
    const double midnight = TimeUtil::ToUnixTime(DateTime(2026, 1, 31));
    EXPECT_EQ(TimeUtil::GetCrossDaysSpan(midnight - 1, midnight, false), 1);
    // Without the flag a day just begun counts in full, so one second past midnight makes 2; with
    // it, only the change of date counts.
    EXPECT_EQ(TimeUtil::GetCrossDaysSpan(midnight - 1, midnight + 1, false), 2);
    EXPECT_EQ(TimeUtil::GetCrossDaysSpan(midnight - 1, midnight + 1, true), 1);
    EXPECT_TRUE(TimeUtil::IsUtcSameDay(midnight - 1, midnight) &&
                !TimeUtil::IsLocalSameDay(midnight - 1, midnight));
    // Seventy days before 31 January is 22 November, two calendar months back across the new year.
    // The later moment is given first, and the span is still positive.
    EXPECT_EQ(TimeUtil::GetCrossMonthsSpan(midnight, midnight - 70 * 86'400, false), 2);
    // One month after 31 January is cut to 28 February, and the extra day then gives 1 March.
    const double finish = TimeUtil::GetFinishUnixTime(DateTime(2026, 1, 31).UnixSeconds(), 1, 1, 2, 3, 4);
    EXPECT_EQ(TimeUtil::ToUtcDateTime(finish), DateTime(2026, 3, 1, 2, 3, 4));
}

TEST(FriendlyDates, SayHowLongAgo) {
    Testing::TestApplication app;
    app.Clock().Start = DateTime(2026, 3, 22, 4, 0, 0); // A Sunday, at noon local time.
    // These dates are local. A later hour today still reads as just now, but a coming day is
    // written out. Years go by the calendar, so 31 December, 81 days back, is already last year.
    const std::pair<DateTime, const char*> cases[] = {{{2026, 3, 22, 18, 0, 0}, "刚刚"},
                                                      {{2026, 3, 22, 11, 58, 30}, "1分钟前"},
                                                      {{2026, 3, 22, 8, 30, 0}, "3小时前"},
                                                      {{2026, 3, 21}, "昨天"},
                                                      {{2026, 3, 16}, "6天前"},
                                                      {{2026, 3, 9}, "上周"},
                                                      {{2026, 3, 2}, "3周前"},
                                                      {{2026, 2, 2}, "上个月"},
                                                      {{2026, 1, 2}, "2个月前"},
                                                      {{2025, 12, 31}, "去年"},
                                                      {{2020, 1, 1}, "6年前"},
                                                      {{2026, 3, 30}, "2026年3月30日"}};
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(DateTimeExtension::ToFriendlyDateTime(date), text);
    }
}

TEST(TextTools, WorkByCharacter) {
    using namespace StringExtension;
    Testing::TestApplication app;
    EXPECT_EQ(Rotate("青崖岁时记", 2), "岁时记青崖");
    EXPECT_THROW(Rotate("青崖", 3), std::out_of_range);
    EXPECT_EQ(Reverse("青崖a"), "a崖青");
    EXPECT_EQ(Substring("青/崖/记", 1, "/", true), "/崖/");
    // Positions count characters: 3 is the last one here, though it starts at byte 7. With no
    // separator after it, the rest of the text is taken.
    EXPECT_EQ(Substring("青/崖记", 3, "/", false), "记");
    EXPECT_EQ(RemoveXMLTags("a<b>c</b>d<e"), "acd<e");
    // The bytes are UTF-16 with the low byte first, and the emoji takes a surrogate pair. The
    // length is given because the zero byte would otherwise end the literal.
    EXPECT_EQ(ToBytes("青😀"), std::string("\x52\x97\x3D\xD8\x00\xDE", 6));
    EXPECT_EQ(TryParseEnum<UILayer>("uitips"), UILayer::UITips);
    EXPECT_FALSE(TryParseEnum<UILayer>("attic"));
    EXPECT_TRUE(IsEmailAddress("li.bai@tang.cn") && !IsEmailAddress("li@bai"));
    // An address is found inside other text, but 256 is refused rather than shortened to 25.
    EXPECT_TRUE(IsValidIPv4("at http://10.0.0.255:80 now") && !IsValidIPv4("10.0.0.256"));
    EXPECT_TRUE(IsValidUrlWithOptionalParams("https://a.cn/b?c=%20") && IsValidUrlWithOptionalParams("b/c"));
    EXPECT_FALSE(IsValidUrlWithOptionalParams("a b") || IsValidUrlWithOptionalParams("http://") ||
                 IsValidUrlWithOptionalParams("%2"));
    SystemCopy("青崖");
    EXPECT_EQ(SystemPaste(), "青崖");
}

} // namespace
} // namespace Qingya::Velk
