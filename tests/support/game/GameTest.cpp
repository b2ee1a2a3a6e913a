/*
 * Drives the game's rules from a test, through commands, systems and save files. Start installs
 * the tables and brings up the architecture, and the life, plot and save helpers then work on that
 * running game. The members `tables` and `user` outlive a restart of `app`, which is how Restart
 * and Continue bring the same game back. Helpers that play a life need Start to have run first.
 */
#include "support/game/GameTest.h"

#include "framework/save/UniversalSaveManager.h"
#include "game/GameIds.h"
#include "game/achievements/AchieveSystem.h"
#include "game/difficulty/DifficultModel.h"
#include "game/helpers/StaticHelper.h"
#include "game/items/Item.h"
#include "game/items/ItemHelper.h"
#include "game/partners/PartnerSystem.h"
#include "game/plots/WorldPlotSystem.h"
#include "game/storage/GameStorageSystem.h"
#include "game/world/Commands.h"
#include "game/world/WorldSystem.h"

#include <fstream>

namespace Qingya::Testing {

using namespace GameLogic;

// Replacement goes by table name and takes the whole table, not single rows. Given a Skill table,
// the result has the caller's Skill rows and the rows below for everything else; given nothing, it
// is the list below unchanged.
std::vector<TableSource> SmallTables(std::vector<TableSource> replacements) {
    // The rows lean on one another: Treasure 510 and Equip 1 name items 510 and 21, the partners
    // name XinFa 1, and Building 1 names SubBuilding 101 and 206. A test that replaces one table
    // should keep the IDs that the others name. Partners 1 and 2 exclude each other, while 3
    // excludes nobody.
    std::vector<TableSource> tables{
        {"Attr", R"([
            {"ID": 1, "Key": "LD", "ToEquipTipName": "力道"}, {"ID": 2, "Key": "GG"}, {"ID": 3, "Key": "QX"},
            {"ID": 4, "Key": "WX"}, {"ID": 5, "Key": "ML"}, {"ID": 6, "Key": "WW"}, {"ID": 7, "Key": "ATTK"},
            {"ID": 8, "Key": "SHIELD"}, {"ID": 9, "Key": "MAXHP"}, {"ID": 12, "Key": "SPEED"},
            {"ID": 20, "Key": "ATTKP"}, {"ID": 28, "Key": "TL"}])"},
        {"Vertical", R"([{
            "MainroleInitAttrs": [{"Type": "LD", "Value": 10}, {"Type": "GG", "Value": 10},
                                  {"Type": "QX", "Value": 10}],
            "InitStone": 50, "YearAddStone": 100, "InitMaxEnergy": 20, "MainroleCritRating": 0.5,
            "PartnerCritRating": -1, "HeavenWatchAdTime": 300, "HeavenWatchAdMaxNum": 2,
            "MainRoleDefaultHeadPortrait": "Head_1"}])"},
        {"MainRoleUpXp", R"([{"ID": 1}, {"ID": 2, "Xp": 100}, {"ID": 3, "Xp": 200}])"},
        {"Level", R"([{"ID": 1, "Level": 1}, {"ID": 2, "Level": 2, "NeedAttr": 1000}])"},
        {"XinFa", R"([{"ID": 1, "Speed": 1, "CanLeanSkillClass": ["TONGYONG"]},
                      {"ID": 2, "Speed": 2, "CanLeanSkillClass": ["TONGYONG"]}])"},
        {"Skill", R"([{"ID": 1, "SkillClass": "TONGYONG", "SkillType": "ACTIVE", "ActiveType": "COMBAT"}])"},
        {"Blood", R"([
            {"ID": 1001, "Type": "ROLE", "Quality": "A", "BloodBassType": "Other"},
            {"ID": 1002, "Type": "ROLE", "Quality": "A", "BloodBassType": "WhenAdd",
             "BloodWhenAddAttr": {"LD": 3}},
            {"ID": 1024, "Type": "ROLE", "Quality": "S", "BloodBassType": "Other"},
            {"ID": 1025, "Type": "ROLE", "Quality": "S", "BloodBassType": "Other"}])"},
        {"Item", R"([{"ID": 1, "Flag": "soul"}, {"ID": 2, "Flag": "BloodStone"},
                     {"ID": 21, "Type": 1, "Quality": "GREEN"},
                     {"ID": 510, "Type": 2, "BagType": 2, "Quality": "BLUE"}])"},
        {"Treasure", R"([{"ID": 510, "ItemID": 510, "AddAttr": [{"Type": "QX", "Value": 8}]}])"},
        {"Equip", R"([{"ID": 1, "Slot": "HAND", "ItemID": 21}])"},
        {"EquipAttr", R"([{"Id": 1, "Type": "ATTKP", "Quality": "GREEN", "MainValue": 0.25}])"},
        {"EquipQuality", R"([{"Quality": "GREEN", "Rate0": 1}])"},
        {"Partner", R"([
            {"ID": 1, "Name": "甲", "XinfaId": 1, "ExclusiveId": [2], "GrowAttrs": [{"Type": "LD", "Value": 2}],
             "PredicateFavorability": [10, 20], "FavorabilityAddYear": [1, 1]},
            {"ID": 2, "Name": "乙", "XinfaId": 1, "ExclusiveId": [1],
             "PredicateFavorability": [10, 20], "FavorabilityAddYear": [1, 1]},
            {"ID": 3, "Name": "丙", "XinfaId": 1, "PredicateFavorability": [10], "FavorabilityAddYear": [1]}])"},
        {"Building", R"([{"ID": 1, "Name": "宗门", "BuildingType": "PLOT", "ShowYear": [1], "KeepYear": 99,
                          "SubBuildingId": [101, 206]}])"},
        {"SubBuilding", R"([{"ID": 101, "Partent": 1, "Name": "演武场", "ShowYear": [1], "KeepYear": 99},
                            {"ID": 206, "Partent": 1, "Name": "秘境"}])"},
        {"Difficult", R"([{"Level": 1, "Zhenyuan": 50, "WatchAdZhenyuan": 6000},
                          {"Level": 2, "Zhenyuan": 100, "WatchAdZhenyuan": 6001}, {"Level": 3}])"},
        {"DeadYearReward", R"([{"ID": 0}, {"ID": 1, "ZhunYuanNum": 7, "BloodStoneNum": 3},
                               {"ID": 2, "ZhunYuanNum": 20, "BloodStoneNum": 5},
                               {"ID": 3, "ZhunYuanNum": 40, "BloodStoneNum": 8}])"},
        {"HeavenElevate", R"([{"Type": "LD", "Grage": 1, "ResComsum": 10, "Effect": 5},
                              {"Type": "LD", "Grage": 2, "ResComsum": 30, "Effect": 12},
                              {"Type": "GG", "Grage": 1, "ResComsum": 20, "Effect": 4}])"},
        {"RewardStone", R"([{"Num": 0}, {"Num": 1}, {"Num": 2}, {"Num": 3}])"},
    };
    // Matching the defaults against the replacements before these are added keeps replacements
    // that share a name from knocking each other out.
    std::erase_if(tables, [&](const TableSource& table) {
        return std::ranges::count(replacements, table.Table, &TableSource::Table) > 0;
    });
    tables.insert(tables.end(), replacements.begin(), replacements.end());
    return tables;
}

// The sources are kept in the member so that a later Restart can install them again.
void GameTest::Start(std::vector<TableSource> sources) {
    tables = std::move(sources);
    // The uid is set on every start, so a test that changes `user` and then restarts comes back as
    // the other user.
    StaticHelper::Instance().uid = user;
    InstallTables(tables);
    // The reference is not needed here. The call is made so that the architecture stands before
    // the test's first command, and after the user and tables that it starts from.
    Game();
}

// The new application has to be there before Start installs anything into it. Start takes its
// argument by value, so it gets a copy and can safely move that back into the same member.
void GameTest::Restart() {
    app.Restart();
    Start(tables);
}

// The difficulty is whatever is selected at this moment, so a test that wants another one selects
// it first. The achievements are reset before the new world is made, as Continue resets them
// before it loads a life.
void GameTest::StartLife(std::vector<int> bloods) {
    System<AchieveSystem>().initEachGame();
    Send<CreateNewWorldCommand>(
        CreateCfg{std::move(bloods), Model<DifficultModel>().CurSelectDiff(), "青崖"});
}

void GameTest::NextYear() {
    Send<IsEnterNextYearCommand>();
}

// The first step comes from the teller, later ones from the model's CurrentPlot, and a null step
// ends the year. If step 11 needs no choice and leads to step 12, whose first option is closed and
// whose second ends the story, the answer is 11, 12.
std::vector<int> GameTest::HearYearsPlots() {
    constexpr std::size_t MostSteps = 200;
    auto& teller = System<WorldPlotSystem>();
    auto& model = Model<WorldPlotModel>();
    std::vector<int> shown;
    for (const IPlotNode* step = teller.GetCurrentPlot(model); step; step = model.CurrentPlot) {
        shown.push_back(step->Id());
        // A step whose options all stay closed remains current and is recorded again on each
        // round. The throw at the 201st entry turns that, or a story that loops, into a failure
        // that names the step instead of a test that hangs.
        if (shown.size() > MostSteps) {
            throw std::runtime_error(fmt::format("The year's stories are stuck at {}.", step->Id()));
        }
        if (!step->NeedSelect()) {
            teller.NextPlot(model);
            continue;
        }
        // Getting the same step back means that the option was not taken, so the next one is
        // tried. Any other answer, null included, means the story moved on, and the old step's
        // remaining options must be left alone.
        for (const int option : step->ListEvent()) {
            if (teller.SelectNextPlot(model, option) != step) {
                break;
            }
        }
    }
    return shown;
}

// A failed ASSERT_TRUE leaves this function but not the test that called it, so the test goes on
// with a restarted game and no life loaded. The life is loaded before ReCoverRegister runs on the
// world.
void GameTest::Continue() {
    Restart();
    auto& storage = System<GameStorageSystem>();
    ASSERT_TRUE(storage.CheckHasEffectiveData() && storage.CheckisDataLigle());
    System<AchieveSystem>().initEachGame();
    storage.UseData();
    System<WorldSystem>().ReCoverRegister();
}

// The save has to come before the restart, which drops the running game. Continue alone goes back
// to what was last saved.
void GameTest::SaveAndContinue() {
    System<GameStorageSystem>().SaveData();
    Continue();
}

// The ID must be that of a partner in the tables, because the pointer is used unchecked. The
// amount is read before it is added, so repeated calls go up level by level.
void GameTest::Befriend(int id) {
    System<PartnerSystem>().AddFavoriteXp(Friend(id), Friend(id)->NextFavoriteXp());
}

// The item is found by its flag, not its ID, so a test's own Item table needs the flagged rows
// too.
int GameTest::Soul() {
    return ItemHelper::GetItemByFlag(ItemFlag::Soul)->LeftNum();
}

int GameTest::BloodStones() {
    return ItemHelper::GetItemByFlag(ItemFlag::BloodStone)->LeftNum();
}

// A file that cannot be opened yields no bytes, so a missing file and an empty one both give the
// empty text, and Decode is not called for either.
std::string GameTest::ReadSave(const std::string& name) const {
    std::ifstream file(app.DataFolder() / "UserData" / name, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    return bytes.empty() ? "" : JsonText(Velk::UniversalSaveManager::Decode(bytes));
}

// The folder is made first because a test may write a save before the game has written one; an
// existing folder is no error. The text must be valid JSON, and an existing file of that name is
// overwritten.
void GameTest::WriteSave(const std::string& name, std::string_view json) const {
    std::filesystem::create_directories(app.DataFolder() / "UserData");
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read straight afterwards.
    std::ofstream(app.DataFolder() / "UserData" / name, std::ios::binary)
        << Velk::UniversalSaveManager::Encode(ParseJson(json));
}

} // namespace Qingya::Testing
