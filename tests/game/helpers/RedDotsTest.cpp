/*
 * Checks that red dots sent to a path light the badge bound to that path or to one above it, and
 * go out when cancelled or when a new life starts. Badge builds a button with a bound badge,
 * RedDotHelper sends or cancels, and IsLit steps the application before it looks, since the
 * display may lag behind the value.
 */
#include "game/helpers/RedDotHelper.h"
#include "game/helpers/RedDotUI.h"
#include "support/game/GameTest.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;

class RedDots : public GameTest {
protected:
    RedDots() { Start(); }

    static Handle<RedDotUI> Badge(std::string path) {
        const auto button = SceneObject::Create("Button");
        SceneObject::Create("RedDot", button);
        const auto badge = button->AddComponent<RedDotUI>();
        badge->Path = std::move(path);
        // The child object and the path must be set before this call, which ties the badge to its
        // path.
        badge->init();
        return badge;
    }
    bool IsLit(const Handle<RedDotUI>& badge) {
        app.Step(3);
        return badge->RedDot->ActiveSelf();
    }
};

TEST_F(RedDots, ABuildingsBadgeShowsWhatHasAppearedInIt) {
    const auto building = Badge("Main/宗门");
    const std::string yard = RedDotHelper::GetSubBuidingPath(101);
    // A dot is sent only when the first flag is false and the second true; the other two
    // combinations here return false and leave the badge dark.
    EXPECT_FALSE(RedDotHelper::CheckAndSentRedDot(yard, true, true));
    EXPECT_FALSE(RedDotHelper::CheckAndSentRedDot(yard, false, false));
    EXPECT_FALSE(IsLit(building));

    EXPECT_TRUE(RedDotHelper::CheckAndSentRedDot(yard, false, true));
    RedDotHelper::CheckAndSentRedDot(RedDotHelper::GetBuidingPath(1), false, true);
    // This clears the building's own dot only. The one on the yard below it keeps the badge lit
    // until it is cancelled too.
    RedDotHelper::CancelBuildRedDot(1);
    EXPECT_TRUE(IsLit(building));
    RedDotHelper::CancelSubBuildRedDot(101);
    EXPECT_FALSE(IsLit(building));
    RedDotHelper::CheckAndSentDuJieRedDot();
    EXPECT_TRUE(IsLit(building));
}

TEST_F(RedDots, ANewLifeIsNotToldOfTheLastOnesEquipmentOrTribulation) {
    const auto partners = Badge(RedDotHelper::PartnerBtnPath);
    const auto platform = Badge(RedDotHelper::ShengXianTaiPath);
    StartLife();
    RedDotHelper::CheckAndSentEquipRedDot();
    RedDotHelper::CheckAndSentDuJieRedDot();
    ASSERT_TRUE(IsLit(partners) && IsLit(platform));

    StartLife();
    EXPECT_FALSE(IsLit(partners));
    EXPECT_FALSE(IsLit(platform));
}

TEST_F(RedDots, OnlyTheLastBadgeOfAPathFollowsItAndOnlyUntilDisabled) {
    const auto first = Badge(RedDotHelper::PartnerBtnPath);
    const auto second = Badge(RedDotHelper::PartnerBtnPath);
    RedDotHelper::CheckAndSentEquipRedDot();
    EXPECT_TRUE(IsLit(second));
    EXPECT_FALSE(IsLit(first));

    second->SetEnabled(false);
    // The disabled badge misses this change and keeps its old look; init binds it again and picks
    // up the current value.
    RedDotHelper::CancelEquipRedDot();
    EXPECT_TRUE(IsLit(second));
    second->init();
    EXPECT_FALSE(IsLit(second));
}

} // namespace
} // namespace Qingya::Testing
