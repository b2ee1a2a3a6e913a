/*
 * Checks the word filter: how Init splits its list, how Filter masks a text in place and how Test
 * merely judges one. The list is reached through static calls, so the check of an empty list has
 * to come before Init.
 */
#include "game/helpers/ProfanityFilter.h"

#include "support/platform/TestApplication.h"

#include <gmock/gmock.h>

namespace Qingya::GameLogic {
namespace {

TEST(ProfanityFilter, MasksListedWordsByCharacterWhateverTheirCase) {
    const Testing::TestApplication app;
    EXPECT_TRUE(ProfanityFilter::Test("bad"));
    // Carriage returns and line feeds both end a word, and blank lines add none.
    ProfanityFilter::Init("bad\r\n\n坏蛋\r蛋糕\n***\nno good\nÉté\nx*");

    // Masking counts characters, not bytes, and covers the space inside a phrase. Once the first
    // word is masked in "大坏蛋糕", the overlapping second no longer matches. In "xx*" the mask makes
    // a new match: "xx*", "x**", "***".
    const std::pair<std::string, std::string> cases[] = {{"Bad, so BAD", "***, so ***"},
                                                         {"大坏蛋糕", "大**糕"},
                                                         {"No Good", "*******"},
                                                         {"nogood", "nogood"},
                                                         {"éTÉ", "***"},
                                                         {"A****B", "A****B"},
                                                         {"xx*", "***"},
                                                         {"", ""}};
    for (const auto& [typed, shown] : cases) {
        std::string text = typed;
        EXPECT_EQ(ProfanityFilter::Filter(text), typed != shown) << typed;
        EXPECT_EQ(text, shown);
    }
    // Test finds "no good" even without its space, though Filter leaves "nogood" alone.
    EXPECT_FALSE(ProfanityFilter::Test("so NOGOOD"));
    EXPECT_TRUE(ProfanityFilter::Test("青崖***"));
}

} // namespace
} // namespace Qingya::GameLogic
