/*
 * Checks equipment from its generation to the package, the worn slots and the yearly clearing.
 * Pieces come from ItemSystem, lie in PackageModel and move to and from the hero by direct calls
 * or commands, while the hero's final attributes show which bonuses count. Pieces are shared
 * pointers and are told apart by identity, not by content.
 */
#include "framework/reddot/RedDotMananger.h"
#include "game/helpers/RedDotHelper.h"
#include "game/items/Commands.h"
#include "game/items/PackageModel.h"
#include "support/game/CharacterTest.h"

#include <set>

namespace Qingya::GameLogic {
namespace {

using namespace testing;
using cfg::Items::EQuality;
using cfg::Items::EquipSlot;
using enum AttrType;

class EquipmentRules : public Testing::CharacterTest {
protected:
    EquipmentRules() { StartLife(); }

    static ItemSystem& Items() { return System<ItemSystem>(); }
    static const std::vector<EquipPtr>& Package() { return Model<PackageModel>().Equipments(); }
};

TEST_F(EquipmentRules, APlainPieceHasOnlyTheFixedAttributeOfItsSlot) {
    for (const auto& [item, slot, kind] : {std::tuple{GreenSword, EquipSlot::HAND, ATTKP},
                                           {GreenRobe, EquipSlot::BODY, SHIELDP},
                                           {GreenShoes, EquipSlot::SHOE, MAXHPP}}) {
        const EquipPtr piece = Items().GenerateEquipmentByID(item);
        EXPECT_EQ(piece->slot, slot);
        EXPECT_EQ(piece->MainAttr.AttrType, kind);
        EXPECT_EQ(piece->MainAttr.AttrValue, 0.25F);
        EXPECT_THAT(piece->SecondaryAttrs, IsEmpty());
    }
}

TEST_F(EquipmentRules, ARingRollsAnyKindAndDistinctSecondariesInHundredths) {
    std::set<AttrType> mainKinds;
    std::set<std::size_t> counts;
    std::set<float> values;
    for (int i = 0; i < 200; ++i) {
        const EquipPtr ring = Items().GenerateEquipment(EQuality::RED);
        std::set<AttrType> kinds;
        for (const EquipAttr& attr : ring->SecondaryAttrs) {
            // A second insert of the same kind would return false, so this catches a repeated
            // secondary within one ring.
            EXPECT_TRUE(kinds.insert(attr.AttrType).second);
            values.insert(attr.AttrValue);
        }
        mainKinds.insert(ring->MainAttr.AttrType);
        counts.insert(kinds.size());
    }
    EXPECT_THAT(mainKinds, UnorderedElementsAre(ATTKP, SHIELDP, MAXHPP, CRITICALP, CRITICALV, SPEEDP));
    // Rings get either two or four secondaries, never three. With 200 rings, each possible outcome
    // is expected to turn up at least once.
    EXPECT_THAT(counts, ElementsAre(2, 4));
    // The floats are compared exactly, so a rolled value must equal its two-decimal literal with
    // no rounding error left over.
    EXPECT_THAT(values, ElementsAre(0.1F, 0.11F, 0.12F, 0.13F));
}

TEST_F(EquipmentRules, ADropThatNoRowFitsPutsNothingIntoThePackage) {
    // No purple row exists in the tables, so whatever the generator returns then must be accepted
    // here without adding an entry.
    Items().AddEquipToPackage(Items().GenerateEquipment(EQuality::PURPLE));
    EXPECT_THAT(Package(), IsEmpty());
}

TEST_F(EquipmentRules, WearingASecondPieceOfASlotSwapsThem) {
    const EquipPtr first = Items().GenerateEquipmentByID(GreenSword);
    // Same content but another object: it is neither in the package nor worn, so both equipping
    // and removing it fail.
    const EquipPtr twin = std::make_shared<Equip>(*first);
    const auto second = std::make_shared<Equip>(
        Equip{first->Id, {ATTKP, 0.5F}, {{ATTKP, 0.25F}, {CRITICALP, 0.5F}}, EquipSlot::HAND});
    Items().AddEquipToPackage({first, second});
    EXPECT_EQ(Velk::RedDotMananger::Instance()->GetValue(RedDotHelper::PackgeBtnPath), 1);

    EXPECT_FALSE(Items().Equip(Hero(), twin));
    Game().SendCommand<ItemEquipCommands>(Hero(), Package().front());
    EXPECT_FALSE(Items().UnEquip(Hero(), twin));
    // The hero's own Equip refuses an occupied slot. The swap is done by the command, which
    // returns the first piece to the package.
    EXPECT_FALSE(Hero().Equip(second));
    EXPECT_EQ(Final(ATTKP), 0.25F);

    Game().SendCommand<ItemEquipCommands>(Hero(), second);
    EXPECT_THAT(Package(), ElementsAre(first));
    EXPECT_EQ(Hero().InEquipEquipment(EquipSlot::HAND), second);
    // Main 0.5 plus secondary 0.25; the 0.25 of the first piece must be gone, or this would be 1.
    EXPECT_EQ(Final(ATTKP), 0.75F);

    Game().SendCommand<ItemUnEquipCommands>(Hero(), second);
    EXPECT_THAT(Package(), ElementsAre(first, second));
    EXPECT_EQ(Final(ATTKP), 0);
    EXPECT_EQ(Final(CRITICALP), 0);
}

TEST_F(EquipmentRules, ANewYearKeepsTheThirtyBestAndWhatIsWorn) {
    std::vector<EquipPtr> red;
    std::vector<EquipPtr> green;
    for (int i = 0; i < 23; ++i) {
        Items().AddEquipToPackage(green.emplace_back(Items().GenerateEquipment(EQuality::GREEN)));
        Items().AddEquipToPackage(red.emplace_back(Items().GenerateEquipment(EQuality::RED)));
    }
    Items().Equip(Hero(), green.back());
    NextYear();

    // One green piece is worn, which leaves 23 red and 22 green. The limit of 30 keeps all the red
    // and the first 7 green, each group in the order it was added although they came in
    // alternately.
    red.insert(red.end(), green.begin(), green.begin() + 7);
    EXPECT_EQ(Package(), red);
    EXPECT_THAT(Hero().Equipment(), ElementsAre(green.back()));
}

} // namespace
} // namespace Qingya::GameLogic
