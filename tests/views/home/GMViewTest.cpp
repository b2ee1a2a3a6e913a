/*
 * Types values into the console's rows, taps their buttons and checks what changes in the life
 * that SetUp has brought into its first year.
 */
#include "views/home/console/GMView.h"

#include "game/partners/Partner.h"
#include "support/views/MainScreenTest.h"
#include "views/home/technique_choice/GongFaSelectView.h"

namespace Qingya::View {
namespace {

class ConsoleScreen : public Testing::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        RoamYear(1);
        Open<GMView>();
        Tap("GM");
    }
    void Enter(const std::string& row, std::string_view text) {
        window.ReplaceText(row + "/InputField", text);
        Tap(row + "/Button");
    }
};

TEST_F(ConsoleScreen, AnythingButTheDigitsOfAnIntCountsAsZero) {
    const int before = Soul();
    for (const char* text : {"-5", "+5", "5x", " 5", "99999999999", "12"}) {
        Enter("Item7", text);
    }
    // The first five texts add nothing, 99999999999 because it exceeds an int, so the total rises
    // by the 12 alone.
    EXPECT_EQ(Soul(), before + 12);
}

TEST_F(ConsoleScreen, MovesTheProgressionOn) {
    Enter("Item4", "9");
    EXPECT_EQ(World().Year(), 9);
    const float bones = Final(AttrType::GG);
    Enter("Item5", "100");
    EXPECT_GE(Final(AttrType::GG), bones + 100);

    window.ReplaceText("Item2/InputField2", "1");
    window.ReplaceText("Item2/InputField3", "1001");
    // The entry with 999 must leave friend 1 alone. The next one reuses the other two fields, and
    // the favour is then exactly 1.
    Enter("Item2", "999");
    Enter("Item2", "1");
    Shot("Console");
    EXPECT_EQ(Friend(1)->Favorite, 1);
    EXPECT_EQ(Friend(1)->Bloods.back(), 1001);

    // The amount that GetNexLvXp gives is just enough to bring up the choice of techniques.
    Enter("Item1", std::to_string(Hero().GetNexLvXp()));
    EXPECT_TRUE(IsOpen<GongFaSelectView>());
}

} // namespace
} // namespace Qingya::View
