/*
 * Checks how an attribute set adds up the shares given by named sources, and how the sum becomes a
 * final value, a text and a saved form. The fixture installs a small table and then builds the
 * main role's set from it, in that order. The tests write through SetValue and AddValue and read
 * back the plain value, or the final one with its paired percentage. ATTK and SHIELD are derived:
 * they follow LD and GG.
 */
#include "game/attributes/RoleAttrs.h"

#include "platform/core/Json.h"
#include "support/config/TestTables.h"
#include "support/platform/TestApplication.h"

namespace Qingya::GameLogic {
namespace {

using enum AttrType;

class AttributeSet : public testing::Test {
protected:
    AttributeSet() {
        // ATTK stands before its base on purpose.
        Testing::InstallTables({{"Attr", R"([
            {"ID": 7, "Key": "ATTK", "BitKey": "ATTKP", "BitType": 1, "ShowType": 1},
            {"ID": 1, "Key": "LD", "BitKey": "LDP", "BitType": 1, "ShowType": 1},
            {"ID": 2, "Key": "GG", "MaxValue": 100},
            {"ID": 8, "Key": "SHIELD"},
            {"ID": 12, "Key": "SPEED", "BitKey": "SPEEDP", "BitType": 2, "ShowType": 2},
            {"ID": 14, "Key": "LDP", "ShowType": 3},
            {"ID": 20, "Key": "ATTKP"},
            {"ID": 23, "Key": "SPEEDP"}])"}});
        attrs = AttrSystem::CreateMainRoleAttrs();
    }

    Testing::TestApplication app;
    RoleAttrs attrs;
};

TEST_F(AttributeSet, ALossTakesBackOnlyWhatItsOwnSourceGave) {
    attrs.SetValue(LD, 10, "origin");
    // The plot source has given nothing yet, so nothing is taken and the 10 stands. Later 3 - 2
    // leaves it a share of 1, and a loss of 5 takes back just that 1.
    attrs.AddValue(LD, -5, "plot");
    EXPECT_EQ(attrs.GetRoleAttrValue(LD), 10);
    attrs.AddValue(LD, 3, "plot");
    attrs.AddValue(LD, -2, "plot");
    EXPECT_EQ(attrs.GetRoleAttrValue(LD), 11);
    attrs.AddValue(LD, -5, "plot");
    EXPECT_EQ(attrs.GetRoleAttrValue(LD), 10);

    // SetValue has no such floor: a share may be negative, 10 - 15 = -5, until ResetValue removes
    // it.
    attrs.SetValue(LD, -15, "DuJie");
    EXPECT_EQ(attrs.GetRoleAttrValue(LD), -5);
    attrs.ResetValue("DuJie");
    EXPECT_EQ(attrs.GetRoleAttrValue(LD), 10);
}

TEST_F(AttributeSet, TheCapHidesTheSurplusWithoutLosingIt) {
    attrs.AddValue(GG, 130, "plot");
    EXPECT_EQ(attrs.GetRoleAttrValue(GG), 100);
    // The derived value uses the capped base: 5 * 100, not 5 * 130.
    EXPECT_EQ(attrs.GetRoleAttrValue(SHIELD), 500);
    // The loss comes off the uncapped sum, 130 - 40 = 90; taken off the visible 100 it would leave
    // 60.
    attrs.AddValue(GG, -40, "plot");
    EXPECT_EQ(attrs.GetRoleAttrValue(GG), 90);
}

TEST_F(AttributeSet, DerivedAttributesFollowOnlyTheStoredValueOfTheirBase) {
    attrs.SetValue(LD, 12.7F, "origin");
    attrs.SetValue(GG, 3.3F, "origin");
    attrs.SetValue(LDP, 0.5F, "origin");
    // A direct gain on a derived attribute has no effect, and neither has its base's percentage.
    // ATTK is 12.7 cut to 12, SHIELD is 3.3 * 5 = 16.5 cut to 16.
    attrs.AddValue(ATTK, 50, "equip");
    EXPECT_EQ(attrs.GetFinalRoleAttrValue(ATTK), 12);
    EXPECT_EQ(attrs.GetFinalRoleAttrValue(SHIELD), 16);
}

TEST_F(AttributeSet, ThePairedPercentageMultipliesOrDivides) {
    for (const AttrType type : {LD, SPEED}) {
        attrs.SetValue(type, 30, "origin");
    }
    for (const AttrType type : {LDP, SPEEDP}) {
        attrs.SetValue(type, 0.5F, "origin");
    }
    // BitType picks the formula: 1 gives 30 * (1 + 0.5) = 45, 2 gives 30 / (1 + 0.5) = 20.
    EXPECT_EQ(attrs.GetFinalRoleAttrValue(LD), 45);
    EXPECT_EQ(attrs.GetFinalRoleAttrValue(SPEED), 20);
}

TEST_F(AttributeSet, ListenersHearTheBaseAndThePair) {
    int heard = 0;
    const Action<> listener = [&] { ++heard; };
    attrs.RegisterOnValueChanged(ATTK, listener);

    attrs.SetValue(LD, 5, "origin");
    // Adding 0 still notifies, while setting LD to the 5 it already holds, or passing false as the
    // last argument, stays silent.
    attrs.AddValue(ATTKP, 0, "equip");
    EXPECT_EQ(heard, 2);

    attrs.SetValue(LD, 5, "origin");
    attrs.AddValue(LD, 1, "plot", false);
    attrs.UnRegisterOnValueChanged(ATTK, listener);
    attrs.AddValue(LD, 1, "plot");
    attrs.AddValue(ATTKP, 1, "equip");
    EXPECT_EQ(heard, 2);
}

TEST_F(AttributeSet, ShowsValuesByTheirRow) {
    EXPECT_EQ(attrs.GetFinalShowString(LD, 2.4F), "2");
    EXPECT_EQ(attrs.GetFinalShowString(SPEED, 1.5F), "1.5");
    EXPECT_EQ(attrs.GetFinalShowString(LDP, 0.256F), "26%");
}

TEST_F(AttributeSet, AKindItLacksIsInert) {
    attrs.AddValue(WX, 5, "plot");
    attrs.SetValue(WX, 5, "plot");
    attrs.RegisterOnValueChanged(WX, [] {});
    EXPECT_EQ(attrs.GetFinalRoleAttrValue(WX), 0);
    EXPECT_EQ(attrs.GetAttrName(WX), "");
    EXPECT_EQ(attrs.GetAttrCfg(WX), nullptr);
}

TEST_F(AttributeSet, LoadsAndSavesItsStoredForm) {
    // The stored 9.5 is not the sum of the shares: it must come back as saved.
    const std::string strength = R"({"attrs":{"plot":1.5,"origin":2.5},"Value":9.5,"key":1})";
    const Json saved = ParseJson(R"({"_allAttrs":{"1":)" + strength +
                                 R"(},"_speacialAttrs":{"7":{"attrs":{},"Value":19,"key":7,"_baseAttr":)" +
                                 strength + R"(,"_rating":2}}})");
    attrs = RoleAttrs(FromJson<RoleAttrsData>(saved));
    EXPECT_EQ(ToJson(attrs.ToData()), saved);

    // The first change recomputes the sum from the shares: 1.5 + 1 + 2.5 = 5, times the saved
    // rating of 2 is 10. ATTK must follow the loaded LD here, not the copy stored under _baseAttr.
    attrs.AddValue(LD, 1, "plot");
    EXPECT_EQ(attrs.GetRoleAttrValue(ATTK), 10);
}

TEST_F(AttributeSet, LeavesOutSavedAttributesWithoutARowOrABase) {
    // Key 4 has no row in the table, and the base of attribute 7 is absent from _allAttrs, so both
    // are dropped on loading.
    attrs = RoleAttrs(FromJsonText<RoleAttrsData>(R"({"_allAttrs": {"4": {"Value": 3, "key": 4}},
        "_speacialAttrs": {"7": {"key": 7, "_baseAttr": {"key": 1}, "_rating": 1}}})"));
    EXPECT_EQ(attrs.GetRoleAttr(WX), nullptr);
    EXPECT_EQ(attrs.GetFinalRoleAttrValue(ATTK), 0);
}

} // namespace
} // namespace Qingya::GameLogic
