/*
 * Saves a well-filled character and loads it again, as it was and with parts of the record
 * damaged. The fixture's constructor builds the life once for every test. Saved gives the record
 * as JSON, a test edits it where needed, and ContinueFrom writes it back and continues in a new
 * application. What is left in the models is then compared.
 */
#include "game/items/ItemSystem.h"
#include "game/items/PackageModel.h"
#include "game/roles/MainCharacterSystem.h"
#include "game/storage/GameStorageSystem.h"
#include "game/team/TeamModel.h"
#include "game/techniques/SkillSystem.h"
#include "game/treasures/TreasuresModel.h"
#include "platform/core/Json.h"
#include "support/game/CharacterTest.h"

namespace Qingya::GameLogic {
namespace {

using namespace testing;

// A life in which every saved part of a character holds something.
class CharacterSave : public Testing::CharacterTest {
protected:
    CharacterSave() {
        StartLife({PlotBlood, BloodIds::BenYuanShengTi});
        Befriend(2);
        Befriend(1);
        for (Role* role : std::initializer_list<Role*>{&Hero(), Friend(1).get()}) {
            // Both pieces go into the package and the ring is then put on, so each role wears one
            // and leaves one behind. The package ends with two.
            const EquipPtr ring = System<ItemSystem>().GenerateEquipmentByID(RedRing);
            System<ItemSystem>().AddEquipToPackage({ring, System<ItemSystem>().GenerateEquipment()});
            System<ItemSystem>().Equip(*role, ring);
        }
        // Learning BodySkill a second time raises its star to 2 instead of adding a third entry.
        for (const int skill : {BodySkill, SwordSkill, BodySkill}) {
            System<SkillSystem>().LearnSkill(Hero(), skill);
        }
        System<TreasureSystem>().AddTreasure(StrengthCharm);
        System<TreasureSystem>().AddTreasure(TreasureIds::YinSiJia);
        System<MainCharacterSystem>().AddXp(130);
        Hero().AddValue(AttrType::LD, 100.1F, AttrSource::Plot);
        NextYear();
    }

    Json Saved() const {
        // The save comes first so that the record holds the present state and not that of the last
        // year's end.
        System<GameStorageSystem>().SaveData();
        return ParseJson(ReadSave("GlobalStorageSaveData"));
    }

    // Every key is followed by a space, the last one too, so the expected strings end in one. The
    // order of the keys counts.
    static std::string KeysOf(const Json& object) {
        std::string keys;
        for (const auto& entry : object.items()) {
            keys += entry.key() + " ";
        }
        return keys;
    }

    void ContinueFrom(const Json& record) {
        WriteSave("GlobalStorageSaveData", JsonText(record));
        Continue();
    }
};

TEST_F(CharacterSave, ContinuesInANewApplicationWithTheSameState) {
    const Json before = Saved();
    const float attack = Final(AttrType::ATTK);
    Continue();
    // Loading a second time must replace, not add.
    System<GameStorageSystem>().UseData();
    System<MainCharacterSystem>().ReCoverRegister();

    // Comparing whole records covers every saved field at once. The attack is compared as well,
    // because it is computed from them and not read from the record.
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Final(AttrType::ATTK), attack);
    // The partners take places 1 and 3 in the order in which they were befriended, 2 before 1.
    EXPECT_THAT(Model<TeamModel>().Members(), ElementsAre(Pair(1, Friend(2)), Pair(3, Friend(1))));
}

TEST_F(CharacterSave, UsesTheStoredKeys) {
    // These names are part of the saves that players already have, so they must stay exactly as
    // they are spelled here. A renamed key would no longer find its old value.
    const std::string role =
        "_equipment Attrs Bloods Name PlotAddAttr Xinfa SkillData WhenAtachiveAtrAddValue ";
    Json record = Saved();
    Json& hero = record["MainRoleData"];
    EXPECT_EQ(KeysOf(hero), role + "Level Xp ");
    EXPECT_EQ(KeysOf(record["_partner"][0]),
              role + "Favorite FavoriteLevel plot ID IsShow YearAttrGrowCrit ");
    EXPECT_EQ(KeysOf(hero["_equipment"][0]), "Id MainAttr SecondaryAttrs slot ");
    EXPECT_EQ(KeysOf(hero["_equipment"][0]["MainAttr"]), "AttrType AttrValue Id ");
    EXPECT_EQ(KeysOf(hero["Attrs"]["_speacialAttrs"]), "7 8 9 ");
    EXPECT_EQ(KeysOf(hero["Attrs"]["_allAttrs"]["1"]["attrs"]),
              "origin HeanvenAttr Blood1031 skill plot blood2 ");
    EXPECT_TRUE(hero["PlotAddAttr"].is_null());
    EXPECT_EQ(hero["WhenAtachiveAtrAddValue"], ParseJson(R"({"1": 3})"));
    EXPECT_EQ(JsonText(hero["SkillData"]), R"({"Skills":[{"_id":2,"_star":2},{"_id":1,"_star":1}]})");
    EXPECT_EQ(JsonText(record["_members"]), R"({"1":2,"3":1})");
    EXPECT_EQ(JsonText(record["_treasures"]), "[510,503]");
}

TEST_F(CharacterSave, GoesOnWithoutWhatTheTablesNoLongerHave) {
    Json record = Saved();
    Json& hero = record["MainRoleData"];
    // One id of each kind is pointed at a row that does not exist, while its neighbours stay valid
    // and must survive.
    for (Json* id : {&hero["Xinfa"], &hero["Bloods"][0], &hero["_equipment"][0]["Id"],
                     &hero["SkillData"]["Skills"][0]["_id"], &record["_partner"][1]["ID"],
                     &record["_equipments"][0]["Id"], &record["_treasures"][0]}) {
        *id = 404;
    }
    ContinueFrom(record);

    // A hero cannot do without this one, so it falls back to the initial value where the other
    // entries are simply dropped.
    EXPECT_EQ(Hero().Xinfa, XinFaIds::Initial);
    EXPECT_THAT(Hero().Equipment(), IsEmpty());
    EXPECT_THAT(Hero().SkillData().Skills, ElementsAre(Skill(SwordSkill, 1)));
    // The lost partner's place 1 is emptied, and the other partner keeps place 3 instead of moving
    // up.
    EXPECT_THAT(Model<TeamModel>().Members(), ElementsAre(Pair(3, Friend(1))));
    EXPECT_THAT(Model<PackageModel>().Equipments(), SizeIs(1));
    EXPECT_THAT(Model<TreasuresModel>().GetTreasuresAndSort(), SizeIs(1));
    // Gaining experience and ending a year go over the remaining parts, and neither may stumble
    // over the gaps.
    System<MainCharacterSystem>().AddXp(500);
    NextYear();
}

TEST_F(CharacterSave, LoadsNullsAsNothing) {
    Json record = Saved();
    for (const char* key : {"_partner", "_members", "_equipments", "_plotItems", "_treasures"}) {
        record[key] = nullptr;
    }
    for (const char* key : {"_equipment", "Bloods", "SkillData", "WhenAtachiveAtrAddValue"}) {
        record["MainRoleData"][key] = nullptr;
    }
    ContinueFrom(record);
    NextYear();

    // Fields that were not set to null keep their saved values beside those that were.
    EXPECT_EQ(Hero().Level, 2);
    EXPECT_THAT(Model<PartnersModel>().Partner(), IsEmpty());
    EXPECT_THAT(Model<PackageModel>().Equipments(), IsEmpty());
}

} // namespace
} // namespace Qingya::GameLogic
