/*
 * Checks how plain values turn into text and back: JSON records, numbers, UTF-8 strings, dates and
 * colours. Almanac is the record behind the JSON tests, and its defaults show up wherever the text
 * gives no usable value. The other tests hand literals straight to the conversions and share no
 * state.
 */
#include "platform/core/Color.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <gtest/gtest.h>

namespace Qingya::Testing {
namespace {

enum class Season { Spring = 1, Autumn = 3 };
QINGYA_ENUM(Season, Spring, Autumn)

struct Almanac {
    int year = 5;
    float rate = 1.4F;
    Season season = Season::Autumn;
    std::optional<std::string> name;
    // Key 9 stands before 2 so that a sorted map would fail the text comparison.
    OrderedMap<int, std::vector<int>> plots{{9, {1}}, {2, {}}};
    // As a key the enum is written by name, while the season field above is written as its number,
    // 3.
    OrderedMap<Season, bool> seen{{Season::Spring, true}};
    DateTime day;
    QINGYA_FIELDS(year, rate, season, name, plots, seen, day)
};

TEST(Json, WritesRecordsInFieldOrderAndReadsThemBack) {
    const std::string text = R"({"year":5,"rate":1.4,"season":3,"name":null,"plots":{"9":[1],"2":[]},)"
                             R"("seen":{"Spring":true},"day":"01/01/0001 00:00:00"})";
    EXPECT_EQ(ToJsonText(Almanac{}), text);
    EXPECT_EQ(ToJsonText(FromJsonText<Almanac>(text)), text);
    EXPECT_EQ(ToJsonText(FromJsonText<Almanac>(R"({"year":null,"other":1})")), text);
}

TEST(Json, RefusesWhatDoesNotFit) {
    // 3000000000 is past the int limit of 2147483647, and the 100,000 brackets must end in an
    // error, not in an exhausted stack.
    for (const std::string& text : std::vector<std::string>{
             "", "{", "[]", R"({"year":"5"})", R"({"year":3000000000})", R"({"year":1e999})",
             R"({"plots":{"x":[]}})", R"({"day":"02/30/2026 00:00:00"})", std::string(100'000, '[')}) {
        EXPECT_THROW(FromJsonText<Almanac>(text), JsonError) << text.substr(0, 40);
    }
}

TEST(Numbers, ConvertAndPrintTheSameEverywhere) {
    EXPECT_EQ(ToInt(-2.9F), -2);
    EXPECT_EQ(ToInt(1e20F), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(std::nanf("")), 0);
    // 2.675F is stored slightly below 2.675, yet 2.68 is expected, as for the decimal that was
    // written. Halves round away from zero, and a result of zero carries no minus sign.
    const std::pair<std::string, const char*> cases[] = {
        {NumberText(0.07F * 100), "7"},  {NumberText(1234567.0F), "1234567"},
        {NumberText(1e7F), "1E+07"},     {FixedText(2.675F, 2), "2.68"},
        {FixedText(-0.5, 0), "-1"},      {FixedText(-0.004F, 2), "0.00"},
        {FixedText(99.95F, 1), "100.0"}, {TrimmedText(0.05F, 2), "0.05"},
        {TrimmedText(100.0F, 2), "100"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_FALSE(ParseInt("12x") || ParseInt("99999999999") || ParseInt(""));
}

TEST(Strings, AreMeasuredByCharacter) {
    // The stray last byte counts as one character, which makes five.
    EXPECT_EQ(CharacterCount("青崖a😀\xE9"), 5);
    EXPECT_EQ(FirstCharacters("青崖岁时记", 2), "青崖");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("青é😀")), "青é😀");
    EXPECT_EQ(Trim("\u3000青 崖\u00A0\n"), "青 崖");
}

TEST(DateTime, ReadsBothFormsAndStopsAtTheEnds) {
    // 08:30 at +08:00 is 00:30 in UTC.
    EXPECT_EQ(DateTime::Parse("2024-02-29T08:30:00.250+08:00"),
              DateTime(2024, 2, 29, 0, 30, 0).AddSeconds(0.25));
    EXPECT_EQ(DateTime::Parse("12/31/2024 23:59:59")->DayOfYear(), 366);
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime().AddDays(1e30).Year(), 9999);
}

TEST(Color, ReadsHexadecimalText) {
    EXPECT_EQ(Color::Parse("#22925a")->ToHex(), "#22925A");
    // Each short digit is doubled, so f008 becomes FF, 00, 00 and alpha 88.
    EXPECT_EQ(Color::Parse("#f008")->ToHex(), "#FF000088");
    EXPECT_FALSE(Color::Parse("#12345") || Color::Parse("#GG0000") || Color::Parse("red"));
}

} // namespace
} // namespace Qingya::Testing
