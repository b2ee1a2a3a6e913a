/*
 * Tests the way from JSON text to the binary container that the game loads. The output of
 * EncodeTables is compared byte by byte, and ProblemsOf turns the error of CompileTables into a
 * text, so that tests can compare what an author would read. The last test goes the whole way
 * through a folder: it reads the sources, compiles them, writes the container, unpacks it and
 * loads it into the ConfigManager.
 */
#include "Bytes.h"
#include "platform/core/Files.h"
#include "support/config/TestTables.h"
#include "support/platform/TestApplication.h"

namespace Qingya::Testing {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// An empty text means that the sources compile. An exception of another type is not caught and
// fails the test that asked.
std::string ProblemsOf(const std::vector<TableSource>& sources) {
    try {
        cfg::CompileTables(sources);
        return "";
    } catch (const cfg::TableSourceError& error) {
        return error.what();
    }
}

TEST(TableCompiler, WritesFieldsInSchemaOrderWithDefaults) {
    // The row of HeavenElevate names Effect first, yet the bytes of its 0.5 come last: the schema
    // sets the order of fields, not the text.
    const auto files = cfg::EncodeTables({
        {"HeavenElevate", R"([{"Effect": 0.5, "ResComsum": 5000, "Grage": 200, "Type": "ATTK"}])"},
        {"Achievements", R"([{"ID": 1, "AchieveConType": [{"$type": "ConTypeTeam", "TeamNum": 6}]}])"},
        {"PlotEnd", R"([{"ID": 1, "PartnerID": 0}, {"ID": 2, "PartnerID": null}])"},
    });
    // Only three tables have a source here, but the others get a file too. Item has no rows and
    // becomes the single byte 00, its count.
    EXPECT_EQ(files.size(), 38U);
    EXPECT_EQ(files.at("heavenelevates_heavenelevate"), HexBytes("01  07 80 C8 93 88 00 00 00 3F"));
    EXPECT_EQ(files.at("achievement_achievements"), HexBytes("01  01 0 0 0 0  01 E6 91 9B FC 06  0 0 0"));
    // A field that may be null begins with a byte that says whether a value follows. PartnerID 0
    // becomes 01 00 and null becomes 00, so partner 0 and no partner stay apart.
    EXPECT_EQ(files.at("plots_plotend"), HexBytes("02  01 0 0 01 00 0 0  02 0 0 00 0 0"));
    EXPECT_EQ(files.at("items_item"), HexBytes("00"));
}

TEST(TableCompiler, NamesTheFileRowAndFieldOfAMistake) {
    // Messages count rows from 1 but the entries of a list inside a row from 0, so Rewards[1] is
    // the second reward. 2147483648 is one more than a 32-bit int holds, and 1e39 lies beyond the
    // largest float, about 3.4e38; both must be reported, not wrapped or turned into infinity.
    const std::pair<TableSource, const char*> cases[] = {
        {{"Item", R"([{"ID": 1}, {"ID": 7, "Nmae": ""}])"},
         "Item.json, row 2 (ID 7), Nmae: ItemCfg has no such field"},
        {{"Item", R"([{"ID": 7, "Quality": "PINK"}])"},
         R"(Item.json, row 1 (ID 7), Quality: unknown name "PINK")"},
        {{"Item", R"([{"ID": 7, "Quality": 3}])"}, "Quality: expected a text, found 3"},
        {{"Item", R"([{"ID": 1.5}])"}, "ID: expected a whole number"},
        {{"Item", R"([{"ID": 2147483648}])"}, "ID: expected a whole number"},
        {{"Item", R"([{"ID": 7, "Name": null}])"}, "Name: expected a text, found null"},
        {{"Item", R"([{"ID": 7}, {"ID": 7}])"}, "row 2 (ID 7): repeats the key 7 of Item.json, row 1"},
        {{"Item", R"([7])"}, "Item.json, row 1: expected an object"},
        {{"Item", R"({"ID": 7})"}, "Item.json: expected a list of rows"},
        {{"Item", "[\n{]"}, "line 2"},
        {{"Itme", "[]"}, "Itme.json: there is no table Itme"},
        {{"Attr", R"([{"ID": 1, "Key": "LD"}, {"ID": 2, "Key": "LD"}])"}, "repeats the key LD"},
        {{"HeavenElevate", R"([{"Type": "LD", "Grage": 1}, {"Type": "LD", "Grage": 1}])"},
         "repeats the key LD/1"},
        {{"Vertical", "[{}, {}]"}, "Vertical.json, row 2: this table holds only one row"},
        {{"Buff", R"([{"LeftTime": 1e39}])"}, "LeftTime: expected a number"},
        {{"Building", R"([{"Pos": [1]}])"}, "Pos: expected [x, y]"},
        {{"Blood", R"([{}, {"ID": 1, "BloodAttr": {"LD": 1, "LD": 2}}])"},
         "Blood.json, row 2, BloodAttr.LD: written twice"},
        {{"PlotWorld", R"([{"Rewards": [{}, {"$type": "RewardStone", "Num": 1, "Num": 2}]}])"},
         "PlotWorld.json, row 1, Rewards[1].Num: written twice"},
        {{"Blood", R"([{"BloodAttr": {"Luck": 1}}])"}, R"(BloodAttr: unknown name "Luck")"},
        {{"PlotWorld", R"([{"Conds": [{"Id": 1}]}])"}, R"(Conds[0]: expected an object with "$type")"},
        {{"PlotWorld", R"([{"Conds": [{"$type": "CostStone"}]}])"},
         R"(Conds[0].$type: unknown kind "CostStone")"},
        {{"Equip", R"([{"ID": 3, "ItemID": 9}])"},
         "Equip.json, row 1 (ID 3), ItemID: no ItemCfg has the key 9"},
        {{"PlotWorld", R"([{"ID": 1, "ListEvent": [1, 0]}])"}, "ListEvent[1]: no PlotWorldCfg has the key 0"},
        {{"PlotWorld", R"([{"Rewards": [{"$type": "RewardItem", "Id": 9}]}])"}, "Rewards[0].Id: no ItemCfg"},
    };
    for (const auto& [source, problem] : cases) {
        // Each source is compiled alone, so a reference into another table, such as ItemID 9 of
        // Equip, has no row to find.
        EXPECT_THAT(ProblemsOf({source}), HasSubstr(problem)) << source.Text;
    }
}

TEST(TableCompiler, AllowsAnEmptyPositionInAnEnemyGroup) {
    // A 0 in Monsters1 is an empty position, while a 0 in ListEvent, in the test above, is a
    // reference that must be found. The bare rows take the key 0, which gives references left at
    // their default a row to point at.
    EXPECT_EQ(ProblemsOf({{"Skill", "[{}]"},
                          {"XinFa", "[{}]"},
                          {"Monster", R"([{"ID": 5}])"},
                          {"Dungeon", R"([{"BossId": 5}])"},
                          {"DungeonMonster", R"([{"Monsters1": [0, 5, 0]}])"}}),
              "");
}

TEST(TableCompiler, JoinsTheFilesOfAFolderInNameOrder) {
    TestApplication app;
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "Name");
    // Written against the order of their names, so that the order of creation cannot pass for it.
    WriteFile(folder.Path() / "Name/2-late.json", R"([{"ID": 1}])");
    WriteFile(folder.Path() / "Name/1-early.json", R"([{"ID": 2}])");
    // The out folder does not exist yet, so writing the container has to create it. It lies inside
    // the source folder, and the second read below must not take it for a table.
    const auto container = folder.Path() / "out/AllConfigData.bytes";

    cfg::WriteContainer(cfg::CompileTables(cfg::ReadTableSources(folder.Path())), container);
    ConfigManager::Instance().Load(ConfigHelper::Unpack(ReadFile(container)));
    ASSERT_EQ(Config().Name.DataList().size(), 2U);
    EXPECT_EQ(Config().Name.DataList().front().ID, 2);

    WriteFile(folder.Path() / "Name/3-again.json", R"([{"ID": 2}])");
    // The file later in name order gets the blame, and the message points to the earlier one that
    // already has the key.
    EXPECT_THAT(ProblemsOf(cfg::ReadTableSources(folder.Path())),
                StartsWith("Name/3-again.json, row 1 (ID 2): repeats the key 2 of Name/1-early.json"));
}

} // namespace
} // namespace Qingya::Testing
