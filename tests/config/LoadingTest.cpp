/*
 * Follows the configuration from a container of bytes to linked tables. Pack and CombineConfigData
 * join named files, Unpack splits them again, and ConfigManager loads them into the tables that
 * Config returns. EncodeTables makes the files from short JSON rows, so a test spells out just the
 * rows that it needs. Later tests remove, cut or change the bytes and check what is still loaded
 * and what the error says. Tests that load through ConfigManager create a TestApplication first.
 */
#include "Bytes.h"
#include "config/TableByteWriter.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/core/Files.h"
#include "support/config/TestTables.h"
#include "support/platform/TestApplication.h"

namespace Qingya::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::ThrowsMessage;

// Every kind of field and of reference, in few bytes.
const std::vector<TableSource> LinkedTables = {
    {"Item", R"([{"ID": 501, "Name": "环"}])"},
    {"Treasure", R"([{"ID": 501, "ItemID": 501, "Skills": [7, 999]}])"},
    {"Skill", R"([{"ID": 7, "EffectParam": [{"$type": "EffectNSJ", "Buffid": 2}]}])"},
    {"Buff", R"([{"ID": 2, "LeftTime": 1.5}])"},
    {"Blood", R"([{"ID": 1, "BloodAttr": {"LD": 1, "GG": 2}}])"},
    {"Building", R"([{"ID": 1, "Pos": [1, 2]}])"},
    {"PlotSubBuilding", R"([{"ID": 0}, {"ID": 4, "Pid": 5}, {"ID": 5, "AttrSingleNeed": {"Type": "WX"}}])"},
    {"Achievements", R"([{"ID": 1, "RewardToDaoJu": [{"Id": 501, "Num": 3}]}])"},
};

TEST(ConfigContainer, SplitsHandWrittenBytes) {
    // The header is the number of files, lowest byte first, and a second number that may differ
    // from the 1 that CombineConfigData writes. Each file is then its name's length in groups of
    // seven bits, the name, a four-byte length and the data. 81 00 is the length 1 spread over two
    // groups. The FF behind the last file is ignored, and the files come out ordered by name.
    const auto files =
        ConfigHelper::Unpack(HexString("02 0 0 0  63 0 0 0  01 62 01 0 0 0 AA  81 00 61 0 0 0 0  FF"));
    EXPECT_THAT(files, ElementsAre(Pair("a", IsEmpty()), Pair("b", ElementsAre(0xAA))));

    // A count of -1 gives no files, just as 0 would.
    EXPECT_THAT(ConfigHelper::Unpack(HexString("FF FF FF FF 01 0 0 0")), IsEmpty());
    // The last file may claim more than is left: this one asks for 2^31 - 1 bytes and gets the two
    // that are there.
    EXPECT_THAT(ConfigHelper::Unpack(HexString("01 0 0 0 01 0 0 0  01 61 FF FF FF 7F 01 02")),
                ElementsAre(Pair("a", ElementsAre(1, 2))));
}

TEST(ConfigContainer, RefusesMalformedEntries) {
    // Five groups of seven bits already cover a 32-bit length, so a sixth is refused. FF FF FF FF
    // 0F sets all 32 bits and reads as -1.
    for (const char* hex : {
             "00 0 0 0 01 0 0",                                 // a short header
             "01 0 0 0 01 0 0 0  80 80 80 80 80 00  0 0 0 0",   // six groups
             "01 0 0 0 01 0 0 0  FF FF FF FF 0F  0 0 0 0",      // a negative name length
             "01 0 0 0 01 0 0 0  01 61 FF FF FF FF",            // a negative file length
             "02 0 0 0 01 0 0 0  01 61 0 0 0 0  01 61 0 0 0 0", // one name twice
         }) {
        EXPECT_THROW(ConfigHelper::Unpack(HexString(hex)), cfg::TableDataError) << hex;
    }
}

TEST(ConfigContainer, CombinesOnlyTheTableFilesOfAFolder) {
    const TemporaryFolder folder;
    // The target lies in the folder that is combined, so the second call finds it there. Without
    // the ending .bytes it must stay out of the container.
    const auto target = folder.Path() / "container";
    const auto combine = [&] {
        ConfigHelper::CombineConfigData(folder.Path(), target);
        return ReadFile(target);
    };
    std::filesystem::create_directory(folder.Path() / "inner");
    WriteFile(folder.Path() / "inner/deep.bytes", "x");
    // The count is 0, because the files of an inner folder are not taken.
    EXPECT_EQ(combine(), HexString("0 0 0 0 1 0 0 0"));

    // A length of 200 takes two groups of seven bits, C8 01, so the longer prefix is both written
    // and read here. The name comes back without its ending.
    const std::string longName(200, 'n');
    WriteFile(folder.Path() / (longName + ".bytes"), "A");
    EXPECT_THAT(ConfigHelper::Unpack(combine()), ElementsAre(Pair(longName, ElementsAre('A'))));
}

TEST(ConfigLoading, InitBuildsTheTablesFromTheAsset) {
    TestApplication app;
    Assets().AddText("AllConfigData",
                     ConfigHelper::Pack(cfg::EncodeTables({{"Vertical", R"([{"InitStone": 7}])"}})));
    app.Await(ConfigManager::Instance().Init());
    EXPECT_EQ(ConfigManager::Instance().GetVertical().InitStone, 7);

    app.Restart();
    // An empty container unpacks without an error, so the failure comes from items_item, the first
    // table asked for. It must reach the caller that awaits Init and also appear once among the
    // application's errors.
    Assets().AddText("AllConfigData", ConfigHelper::Pack({}));
    EXPECT_THAT([&] { app.Await(ConfigManager::Instance().Init()); },
                ThrowsMessage<cfg::TableDataError>(HasSubstr("items_item")));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("items_item")));
}

TEST(ConfigLoading, AsksForTheFilesByTheirStoredNamesInOrder) {
    const ConfigFiles files = cfg::EncodeTables({});
    std::string asked;
    // The names are the keys of the files in the container, and at throws for one that
    // EncodeTables did not make. The order matters too, since it decides which tables are already
    // filled when a later one fails.
    cfg::Tables().Load([&](const std::string& file) {
        asked += file + " ";
        return cfg::TableByteReader(files.at(file));
    });
    EXPECT_EQ(asked, "items_item items_itemd items_treasure items_equip items_equipquality items_equipattr "
                     "items_equipsloticon role_attr buildings_building buildings_subbuilding plots_plotworld "
                     "plots_plotpartner plots_plotsubbuilding plots_plotstart plots_plotend dungeons_dungeon "
                     "dungeons_dungeonmonster monsters_monster skills_skill skills_xinfa skills_buff "
                     "bloods_blood achievement_achievelevel achievement_achievements partners_partner "
                     "difficults_difficult name rewardstones_rewardstone vertical mainroleupxp "
                     "heavenelevates_heavenelevate deadyearrewards_deadyearreward dujie_level dujie_tianjie "
                     "screatplacestoneconsume screatplacetreasurepool screatstepicon newpeoplehelp ");
}

TEST(ConfigLoading, ResolvesReferencesInAnyDirectionAndKeepsDanglingOnesEmpty) {
    TestApplication app;
    InstallTables(LinkedTables);
    const cfg::Tables& tables = Config();

    EXPECT_EQ(tables.Treasure[501].ItemID_Ref, &tables.Item[501]);
    // No skill has the ID 999, so null stands in its place. The entry isn't left out, which keeps
    // Skills_Ref parallel to Skills.
    EXPECT_THAT(tables.Treasure[501].Skills_Ref, ElementsAre(&tables.Skill[7], nullptr));
    EXPECT_EQ(tables.Skill[7].EffectParam[0]->As<cfg::Skills::EffectNSJ>()->Buffid_Ref, &tables.Buff[2]);
    EXPECT_EQ(tables.Achievements[1].RewardToDaoJu[0].Id_Ref, &tables.Item[501]);
    // Row 4 points to row 5, which is read after it, so a reference can't be resolved while its
    // own row is being read.
    EXPECT_EQ(tables.PlotSubBuilding[4].Pid_Ref, &tables.PlotSubBuilding[5]);
    // LinkedTables also has a row with the ID 0, which an absent Pid would find if it were taken
    // for 0.
    EXPECT_EQ(tables.PlotSubBuilding[5].Pid_Ref, nullptr) << "an absent id is not the id 0";
}

TEST(ConfigLoading, StopsAtAMissingFileAndResolvesNothing) {
    TestApplication app;
    ConfigFiles files = cfg::EncodeTables(LinkedTables);
    // The bytes are still there, but under a name with capitals, and names must match exactly.
    files["Skills_Skill"] = files.extract("skills_skill").mapped();

    EXPECT_THAT([&] { ConfigManager::Instance().Load(files); },
                ThrowsMessage<cfg::TableDataError>(HasSubstr("skills_skill")));
    // What was read before the failure stays: Treasure has its row 501, but its reference is null
    // because nothing was resolved. Buff comes after Skill in the order, so it is empty.
    EXPECT_EQ(Config().Treasure[501].ItemID_Ref, nullptr);
    EXPECT_THAT(Config().Buff.DataList(), IsEmpty());
}

TEST(ConfigLoading, ADamagedContainerLoadsOrFailsCleanly) {
    TestApplication app;
    const auto whole = ConfigHelper::Pack(cfg::EncodeTables(LinkedTables));
    // Any exception other than TableDataError leaves this lambda and fails the test.
    const auto loads = [](std::string_view container) {
        try {
            ConfigManager::Instance().Load(ConfigHelper::Unpack(container));
            return true;
        } catch (const cfg::TableDataError&) {
            return false;
        }
    };
    ASSERT_TRUE(loads(whole));
    for (std::size_t place = 0; place < whole.size(); ++place) {
        // A cut inside the last file gets through Unpack, which hands over what is left, and must
        // then be noticed when that file's table is read.
        EXPECT_FALSE(loads(whole.substr(0, place))) << "cut to " << place << " bytes";
        for (const char damage : {'\x00', '\x7F', '\xE7', '\xFF'}) {
            auto damaged = whole;
            damaged[place] = damage;
            // The result is dropped because a changed byte may still make a valid value, such as
            // another number. What counts is that nothing but a TableDataError is thrown.
            loads(damaged);
        }
    }
}

TEST(ConfigLoading, NamesTheTableRowAndByteOfTheDamage) {
    TestApplication app;
    // Two rows of three one-byte numbers, "02  01 01 05  02 02 09", and an item whose name's length is its
    // third byte.
    const std::vector<TableSource> sources = {
        {"MainRoleUpXp", R"([{"ID": 1, "Lv": 1, "Xp": 5}, {"ID": 2, "Lv": 2, "Xp": 9}])"},
        {"Item", R"([{"ID": 1, "Name": "环"}])"},
        {"Skill", R"([{"ID": 7, "EffectParam": [{"$type": "EffectNSJ", "Buffid": 2}]}])"},
    };
    const ConfigFiles whole = cfg::EncodeTables(sources);
    cfg::TableByteWriter kind;
    kind.WriteInt(cfg::Skills::EffectNSJ::__ID__);
    const auto& skill = whole.at("skills_skill");
    // The type id is found by its encoded bytes, since its place depends on the fields that Skill
    // writes in front of it.
    const auto kindAt = std::search(skill.begin(), skill.end(), kind.Bytes().begin(), kind.Bytes().end());
    ASSERT_NE(kindAt, skill.end());

    // Bytes count from 0 and rows from 1. In mainroleupxp, byte 0 is the row count, bytes 1 to 3
    // are row 1 and bytes 4 to 6 are row 2. Without byte 6 the second Xp is missing. FF at byte 4
    // asks for a number of five bytes where three remain, and 01 there repeats the key of row 1.
    // In skills_skill, 05 is a whole number by itself, so it replaces the type id.
    const std::pair<std::function<void(ConfigFiles&)>, std::string> damages[] = {
        {[](ConfigFiles& files) { files["mainroleupxp"].resize(6); },
         "table mainroleupxp, row 2, byte 6: the data ends where a number was expected"},
        {[](ConfigFiles& files) { files["mainroleupxp"][4] = 0xFF; },
         "table mainroleupxp, row 2, byte 4: the data ends too soon: 5 bytes needed, 3 bytes left"},
        {[](ConfigFiles& files) { files["mainroleupxp"][4] = 0x01; },
         "table mainroleupxp, row 2: MainRoleUpXp holds the key 1 twice"},
        {[](ConfigFiles& files) { files["items_item"][2] = 0x7F; },
         "table items_item, row 1, byte 3: the data ends too soon: 127 bytes needed, 11 bytes left"},
        {[&](ConfigFiles& files) { files["skills_skill"][kindAt - skill.begin()] = 0x05; },
         fmt::format("table skills_skill, row 1, byte {}: no kind of record has the type id 5",
                     kindAt - skill.begin())},
        {[](ConfigFiles& files) { files["vertical"] = {0x01}; },
         "table vertical, row 1, byte 1: the data ends where a number was expected"},
    };
    for (const auto& [damage, message] : damages) {
        // Each damage gets a fresh copy, because Load stops at the first bad table and would hide
        // a later one.
        ConfigFiles files = whole;
        damage(files);
        EXPECT_THAT([&] { ConfigManager::Instance().Load(files); },
                    ThrowsMessage<cfg::TableDataError>(testing::StrEq(message)));
    }

    // Damage to the container itself lies in no table, unless it ends inside a file before the last.
    EXPECT_THAT([] { ConfigHelper::Unpack(HexString("01 0 0 0 01 0 0 0  05 61")); },
                ThrowsMessage<cfg::TableDataError>(
                    testing::StrEq("byte 9: the data ends too soon: 5 bytes needed, 1 byte left")));
    // The count promises two files, so this one isn't the last and may not be short. With a count
    // of 1 the same bytes would unpack, and the file would hold AA BB.
    EXPECT_THAT([] { ConfigHelper::Unpack(HexString("02 0 0 0 01 0 0 0  01 61 05 0 0 0 AA BB")); },
                ThrowsMessage<cfg::TableDataError>(testing::StrEq(
                    "table a, byte 2: the container ends inside this file, after 2 of its 5 bytes")));
}

} // namespace
} // namespace Qingya::Testing
