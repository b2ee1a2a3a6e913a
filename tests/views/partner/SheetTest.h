/*
 * Shared base for the tests of partner and equipment screens. It starts a life before each test,
 * makes equipment from the config tables, and compares drawn sprites with those the asset catalog
 * gives for a key. The tapping helpers settle the screen, so checks can follow at once.
 */
#pragma once

#include "config/ConfigManager.h"
#include "game/items/ItemSystem.h"
#include "game/items/PackageModel.h"
#include "platform/assets/AssetCatalog.h"
#include "support/views/ScreenTest.h"

namespace Qingya::View {

// A life just begun, and ways to make equipment and to read what a screen shows of it.
class SheetTest : public Testing::ScreenTest {
protected:
    static constexpr int GreenSword = 2101;
    static constexpr int BlueSword = 2301;
    static constexpr int PurpleRobe = 2402;
    static constexpr int RedSword = 2601;
    static constexpr int RedRing = 2604;

    void SetUp() override {
        ScreenTest::SetUp();
        StartLife();
    }

    // Its main attribute is 12.5% attack.
    static EquipPtr Piece(int id, std::vector<EquipAttr> secondary = {}) {
        // The slot comes from the table, so the id must exist there. Each call makes a new object,
        // and two pieces of one id are different pointers.
        return std::make_shared<Equip>(
            Equip{id, {AttrType::ATTKP, 0.125F}, std::move(secondary), Config().Equip.Get(id).Slot});
    }
    static EquipPtr PieceInBag(int id, std::vector<EquipAttr> secondary = {}) {
        const EquipPtr piece = Piece(id, std::move(secondary));
        System<ItemSystem>().AddEquipToPackage(piece);
        return piece;
    }
    static std::vector<EquipAttr> FourAttrs() {
        return {{AttrType::CRITICALV, 0.1234567F},
                {AttrType::LDP, 0.3F},
                {AttrType::GGP, 0.05F},
                {AttrType::QXP, 0.08F}};
    }
    static const std::vector<EquipPtr>& Bag() { return Model<PackageModel>().Equipments(); }
    static std::string NameOfItem(int id) { return Config().Item.Get(id).Name; }

    static bool Draws(const Handle<SceneObject>& object, std::string_view atlas, std::string_view sprite) {
        // Compares the sprites themselves, so a picture that looks alike but has another key does
        // not pass.
        return object->Get<Image>()->GetSprite() == Assets().LoadWidgetSprite(SpriteKey(atlas, sprite));
    }
    static bool DrawsItem(const Handle<SceneObject>& object, int id) {
        const auto& item = Config().Item.Get(id);
        return Draws(object, item.AltasName, item.Icon);
    }
    std::string TextOf(std::string_view path) { return window.Find(path)->Get<Text>()->GetText(); }

    using ScreenTest::Tap;
    // The using line above keeps the base class's overloads visible, which this one would
    // otherwise hide.
    void Tap(const Handle<SceneObject>& object) {
        window.Tap(object);
        Settle();
    }
    // Touches a fixed point outside the panel, which closes the pop-ups that allow it.
    void TapBeside() {
        window.TapAt({540, 60});
        Settle();
    }
};

} // namespace Qingya::View
