/*
 * Tests the files that the game keeps: what they contain, whose they are, and what happens when
 * one is missing, damaged, foreign, from another build or cannot be written. WriteSave and
 * ReadSave handle a record as plain text, while ReadFile and WriteFile touch the stored bytes.
 * Restart goes as far as the start screen, and Continue also takes up the saved life. A record has
 * a backup with the prefix _Backup_, which is read when the main file is refused. Errors and
 * warnings pile up in app until they are taken, so their order and number are part of many tests.
 */
#include "framework/save/UniversalSaveManager.h"
#include "game/achievements/AchieveModel.h"
#include "game/afterlife/Commands.h"
#include "game/creation/CreateRoleModel.h"
#include "game/difficulty/DifficultModel.h"
#include "game/guidance/NewComerModel.h"
#include "game/helpers/StaticHelper.h"
#include "game/items/ItemHelper.h"
#include "game/items/ItemSystem.h"
#include "game/items/PackageModel.h"
#include "game/plots/Commands.h"
#include "game/plots/StartPlotModel.h"
#include "game/start/Commands.h"
#include "game/storage/Events.h"
#include "game/storage/GameStorageSystem.h"
#include "game/team/TeamModel.h"
#include "game/techniques/SkillSystem.h"
#include "game/treasures/TreasuresModel.h"
#include "game/upgrades/Commands.h"
#include "game/upgrades/HeavenMainModel.h"
#include "game/world/WorldModel.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "support/game/GameTest.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The record of the current life. It reads as empty text while there is no life.
constexpr const char* RunFile = GameStorageSystem::FileName;
// The lasting records that carry a uid. The item and achievement records have none, so they take
// no part in the tests of ownership.
constexpr const char* UsersFiles[] = {"StartData",           "StartPlotModelData", "NewComerData",
                                      "HeavenMainModelData", "DifficultData",      "CreateRoleViewModelData"};

using Saves = GameTest;

// Every record that the game keeps, the run's first.
std::vector<std::string> EveryRecord() {
    // Nine names in all. Tests refer to them by position, so the texts read from them must be kept
    // in the same order.
    std::vector<std::string> names{RunFile, "ItemSaveData", "AchieveSaveData"};
    names.insert(names.end(), std::begin(UsersFiles), std::end(UsersFiles));
    return names;
}

TEST_F(Saves, TheFirstStartWritesEveryLastingRecord) {
    Start();
    const std::pair<const char*, const char*> files[] = {
        {"StartData", R"({"LastLoginTime":"03/15/2026 12:00:00","uid":"7"})"},
        {"StartPlotModelData", R"({"_isWatched":false,"uid":"7"})"},
        {"NewComerData",
         R"({"IsNewComer":false,"HaveBeenToMainView":false,"HaveBeenToDungeon":false,"uid":"7"})"},
        {"HeavenMainModelData",
         R"({"RecordAttr":{"1":0,"2":0},"_watchRemainNum":2,"_dateTime":"03/15/2026 12:00:00",)"
         R"("OnClickWatchAdTime":"01/01/0001 00:00:00","RecordLunHuiNum":0,"uid":"7"})"},
        {"DifficultData", R"({"CurSelectDiff":1,"UnlockedDiff":1,"uid":"7"})"},
        {"CreateRoleViewModelData",
         R"({"_recordSelectId":[],"_panelIncludeId":null,"_totalComsumNum":0,"_watchRemainNum":3,)"
         R"("_dateTime":"01/01/0001 00:00:00","_name":"","uid":"7"})"},
        {"AchieveSaveData",
         R"({"AchieveUnLockList":[],"ListHeadPortrait":["Head_1"],"CurrShowHeadPortrait":"Head_1"})"},
        {"ItemSaveData", R"({"Data":{"1":0,"2":200}})"},
        {RunFile, ""},
    };
    // The second pass shows that another start with nothing done changes none of the texts, dates
    // included.
    for (const char* start : {"first", "second"}) {
        for (const auto& [name, json] : files) {
            EXPECT_EQ(ReadSave(name), json) << name << " after the " << start << " start";
        }
        Restart();
    }
}

TEST_F(Saves, TheRunRecordKeepsItsKeysInOrder) {
    Start();
    StartLife();
    const Json record = ParseJson(ReadSave(RunFile));
    std::string keys;
    for (const auto& entry : record.items()) {
        keys += entry.key() + " ";
    }
    // The order is compared as well as the names, so a field added, moved or renamed in any of the
    // saved models shows up here.
    EXPECT_EQ(keys,
              "plots ListPopupAchieve _CurrentBuilding _buildings _combatData Level MaxLevel LastYear "
              "_dungeons uid _equipments _plotItems _partner UpLevelPartners YearPlotHistory "
              "_yearPartnerRandomKVP _yearPartnerPlotsHistory _yearMainAndRandomPlots Energy maxEnergy "
              "Stone MainRoleData GridsAndStatus TreasurePositon Steps TreasureId isGetTreasure OpenTime "
              "yList _members _treasures _difficult _name Year ");
    EXPECT_TRUE(record["UpLevelPartners"].is_null());
    // No story has been picked for the year yet, which is stored as -1 for both the main and the
    // random one.
    EXPECT_EQ(JsonText(record["_yearMainAndRandomPlots"]), "[-1,-1]");
    EXPECT_EQ(JsonText(record["_partner"][0]["plot"]),
              R"({"LastPlotId":0,"PlotHistory":[],"RoundTalkTimes":0})");
}

TEST_F(Saves, RecordsWithoutAUserAreAdoptedWithTheirContent) {
    // A uid may be lacking in four ways: no key, blanks, null or empty text. Each counts as no
    // owner, and the current user's uid is written in.
    WriteSave("StartData", R"({"LastLoginTime":"01/02/2020 03:04:05"})");
    WriteSave("StartPlotModelData", R"({"_isWatched":true,"uid":" "})");
    WriteSave("NewComerData", R"({"IsNewComer":true,"uid":null})");
    WriteSave("HeavenMainModelData", R"({"RecordAttr":null,"RecordLunHuiNum":4})");
    WriteSave("DifficultData", R"({"CurSelectDiff":2,"UnlockedDiff":3,"uid":""})");
    WriteSave("CreateRoleViewModelData", R"({"_recordSelectId":null,"_name":null})");
    WriteSave("AchieveSaveData", R"({"AchieveUnLockList":null,"ListHeadPortrait":null})");
    Start();
    for (const char* name : UsersFiles) {
        EXPECT_THAT(ReadSave(name), EndsWith(R"("uid":"7"})")) << name;
    }

    // The first start wrote the records again with a uid. This second one shows that their
    // contents came through and that none of them is now taken for somebody else's.
    Restart();
    EXPECT_FALSE(ExitGameEvent::isUsed());
    EXPECT_EQ(Model<StartModel>().LastLoginTime(), DateTime(2020, 1, 2, 3, 4, 5));
    EXPECT_TRUE(Model<StartPlotModel>().IsWatched());
    EXPECT_TRUE(Model<NewComerModel>().IsNewComer());
    EXPECT_EQ(Model<HeavenMainModel>().RecordLunHuiNUm, 4);
    EXPECT_EQ(Model<DifficultModel>().CurSelectDiff(), 2);
    // The record had null and no portrait, so the default one is in use.
    EXPECT_EQ(Model<AchieveModel>().CurrShowHeadPortrait, "Head_1");
    // A start without any records gives 200 blood stones, as the first test shows. Here records
    // were already present, and there are none.
    EXPECT_EQ(BloodStones(), 0);
}

TEST_F(Saves, AnyOneRecordOfAnotherUserRaisesTheAlarm) {
    Start();
    for (const char* name : UsersFiles) {
        WriteSave(name, R"({"uid":"8"})");
        Restart();
        EXPECT_TRUE(ExitGameEvent::isUsed()) << name;
        // Given back to user 7 before the next turn, so that only one file at a time is foreign
        // and each is shown to be enough by itself.
        WriteSave(name, R"({"uid":"7"})");
    }
    Restart();
    EXPECT_FALSE(ExitGameEvent::isUsed());
}

TEST_F(Saves, AnotherUsersFilesAreReadButNeverWritten) {
    Start();
    StartLife();
    // Unlocks the second difficulty, which gives the other user something to read and to select
    // below.
    Model<DifficultModel>().PassCurrentDifficult();
    // Only the run and the files with a uid are compared, since those are the ones that belong to
    // a user.
    const auto readAll = [&] {
        std::vector<std::string> texts{ReadSave(RunFile)};
        for (const char* name : UsersFiles) {
            texts.push_back(ReadSave(name));
        }
        return texts;
    };
    const auto before = readAll();

    user = "8";
    // On a new day the start command would have a new login date to write, so an unchanged file
    // means that the write was held back.
    app.Clock().Start = app.Clock().Start.AddDays(1);
    Restart();
    EXPECT_EQ(Model<DifficultModel>().UnlockedDiff(), 2);
    auto& storage = System<GameStorageSystem>();
    // The life is found but is not this user's: the two checks answer separate questions.
    EXPECT_TRUE(storage.CheckHasEffectiveData());
    EXPECT_FALSE(storage.CheckisDataLigle());
    // From here on every call would write or delete something for the owner. None of them may
    // reach the files.
    Send<StartCommand>(DateTime::Now());
    Send<StartPlotCommand>(true);
    Model<DifficultModel>().SetCurSelect(2);
    StartLife();
    storage.DeleteData();
    EXPECT_EQ(readAll(), before);
}

TEST_F(Saves, ARunRecordWithEveryKeyMissingOrNullCanStillBeLivedAndEnded) {
    Start();
    StartLife();
    Json nulls = ParseJson(ReadSave(RunFile));
    // The loop goes by reference, so every key stays in the record and only its value is lost.
    for (Json& value : nulls) {
        value = nullptr;
    }
    for (const std::string& record : {std::string("{}"), JsonText(nulls)}) {
        WriteSave(RunFile, record);
        Continue();
        // The first thing asked of such a life is its worth at the end, which must come out as 0
        // and not fail.
        EXPECT_EQ(System<HeavenSystem>().CalZhenYuanNum(), 0);
        HearYearsPlots();
        NextYear();
        // The year's end writes a complete record again, now with the uid of the present user.
        EXPECT_THAT(ReadSave(RunFile), HasSubstr(R"("uid":"7")"));
        EXPECT_FALSE(ExitGameEvent::isUsed());
    }
}

TEST_F(Saves, AnEndedOrUnreadableLifeIsNotOffered) {
    Start();
    StartLife();
    NextYear();
    auto& storage = System<GameStorageSystem>();
    storage.DeleteData();
    EXPECT_FALSE(storage.CheckHasEffectiveData()) << "its backup must not bring it back";

    // Two ways of being unreadable: the main copy is a list and not an object, and the backup has
    // text where the year should be a number. Each is reported, which makes two errors.
    WriteSave(RunFile, "[]");
    WriteSave(std::string("_Backup_") + RunFile, R"({"Year":"two"})");
    EXPECT_FALSE(storage.CheckHasEffectiveData());
    EXPECT_EQ(app.TakeErrors().size(), 2U);
    StartLife();
    // The new life is written in their place, and they beside it.
    const std::string kept = std::string(RunFile) + ".refused1";
    // The blank before the name matters: without it the first pattern would fit the backup's
    // message too.
    EXPECT_THAT(app.TakeErrors(), ElementsAre(EndsWith(" " + kept), EndsWith(" _Backup_" + kept)));
    EXPECT_TRUE(storage.CheckHasEffectiveData());
}

TEST_F(Saves, ALifeWithNoCopyThatReadsIsKeptAsideWhenTheNextOneIsWritten) {
    namespace fs = std::filesystem;
    const fs::path folder = app.DataFolder() / "UserData";
    const std::string backupFile = std::string("_Backup_") + RunFile;
    Start();
    StartLife();
    // Two years pass so that the main file and its backup have both been written before their
    // bytes are taken.
    NextYear();
    NextYear();
    // Both copies with a byte flipped, and both deciphering to null.
    std::string flippedMain = ReadFile(folder / RunFile);
    std::string flippedBackup = ReadFile(folder / backupFile);
    // One bit changed in the middle is enough to spoil the whole copy. The raw bytes are used
    // here, because ReadSave would give the deciphered text.
    flippedMain[flippedMain.size() / 2] ^= 0x01;
    flippedBackup[flippedBackup.size() / 2] ^= 0x01;
    // Null is enciphered properly, so this copy can be deciphered and is turned down only for what
    // it holds. That is why it is kept under "refused" and not "damaged".
    const std::string null = Velk::UniversalSaveManager::Encode(nullptr);
    const struct {
        const char* word;
        std::string main, backup;
    } versions[] = {{"damaged", flippedMain, flippedBackup}, {"refused", null, null}};
    for (const auto& [word, main, backup] : versions) {
        SCOPED_TRACE(word);
        WriteFile(folder / RunFile, main);
        WriteFile(folder / backupFile, backup);
        Restart();
        auto& storage = System<GameStorageSystem>();
        EXPECT_FALSE(storage.CheckHasEffectiveData());
        // The main file is tried first and the backup after it, and each attempt leaves one error
        // in that order.
        EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::StartsWith(std::string(RunFile) + " "),
                                                  testing::StartsWith(backupFile + " ")));
        // Nothing moves until a life is written in their place.
        Restart();
        EXPECT_FALSE(System<GameStorageSystem>().CheckHasEffectiveData());
        EXPECT_EQ(ReadFile(folder / RunFile), main);
        EXPECT_EQ(ReadFile(folder / backupFile), backup);
        // The second look reports both copies again. Those errors are dropped so that only the
        // ones from the new life are compared below.
        app.TakeErrors();
        StartLife();
        // The number counts per word: the second round gets "refused1" although "damaged1" is
        // already there.
        const std::string kept = fmt::format("{}.{}1", RunFile, word);
        EXPECT_THAT(app.TakeErrors(), ElementsAre(EndsWith(" " + kept), EndsWith(" _Backup_" + kept)));
        // The bytes are kept exactly as they were found, so whatever is left in them is not lost.
        EXPECT_EQ(ReadFile(folder / kept), main);
        EXPECT_EQ(ReadFile(folder / ("_Backup_" + kept)), backup);
        EXPECT_TRUE(System<GameStorageSystem>().CheckHasEffectiveData());
    }
}

TEST_F(Saves, ARecordInAnothersFileIsRefusedAndItsBackupTaken) {
    Start();
    StartLife();
    HearYearsPlots();
    NextYear();
    const std::vector<std::string> names = EveryRecord();
    // The texts as the game itself wrote them, by position in names. They serve below as main
    // files, as backups and as planted records.
    std::vector<std::string> own;
    for (const std::string& name : names) {
        own.push_back(ReadSave(name));
    }
    // Each read as the start reads it, the run's record as the start screen does.
    const auto restart = [&](const std::function<std::string(std::size_t)>& version) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            WriteSave(names[i], version(i));
            // The backup is always the file's own good record, so any refused main file has
            // something to fall back on.
            WriteSave("_Backup_" + names[i], own[i]);
        }
        Restart();
        EXPECT_TRUE(System<GameStorageSystem>().CheckHasEffectiveData()) << "the life is offered";
    };

    // As the game wrote them, and as an older game did, before their last few fields: those that it
    // wrote again at the start keep what they held.
    restart([&](std::size_t i) { return own[i]; });
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
    std::vector<Json> older;
    for (const std::string& version : own) {
        Json record = ParseJson(version);
        // Drops up to three fields but at least one. The login record has 2 and loses 1, the
        // achievements have 3 and lose 2, and longer ones lose 3. The item record has a single
        // field, so it is left as an empty object.
        for (std::size_t newer = std::clamp<std::size_t>(record.size() - 1, 1, 3); newer > 0; --newer) {
            // The record keeps its fields in written order, so the one before the end is the
            // newest.
            record.erase(std::prev(record.end()).key());
        }
        older.push_back(std::move(record));
    }
    restart([&](std::size_t i) { return JsonText(older[i]); });
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Json main = ParseJson(ReadSave(names[i]));
        // Only the fields that the older record had are compared, since the game fills in the rest
        // by itself.
        for (const auto& [key, value] : older[i].items()) {
            EXPECT_EQ(main.at(key), value) << names[i] << " " << key;
        }
    }

    // Every record in the file of every other, each turn all at once.
    std::vector<testing::Matcher<std::string>> refusals;
    for (const std::string& name : names) {
        refusals.push_back(testing::StartsWith(name + " holds a record of another shape"));
    }
    // With nine files the turns run from 1 to 8, so each file is given the record of each of the
    // other eight, 72 pairs in all. Turn 0 would give each its own.
    for (std::size_t turn = 1; turn < names.size(); ++turn) {
        const auto other = [&](std::size_t i) { return (i + turn) % names.size(); };
        restart([&](std::size_t i) { return own[other(i)]; });
        // Those that the start wrote again kept what they refused aside first.
        std::vector<std::string> told;
        std::map<std::string, std::string> keptAs;
        for (const std::string& error : app.TakeErrors()) {
            constexpr std::string_view Kept = " and is kept as ";
            // A message about keeping begins with the file's name and ends with the name it was
            // kept under, and both are cut out of the text. All other messages have to be
            // refusals.
            if (const auto at = error.find(Kept); at != std::string::npos) {
                keptAs.emplace(error.substr(0, error.find(' ')), error.substr(at + Kept.size()));
            } else {
                told.push_back(error);
            }
        }
        // Exactly one refusal for each file, in any order. A record taken by mistake would be
        // missing here.
        EXPECT_THAT(told, testing::UnorderedElementsAreArray(refusals)) << turn;
        // Without this the test would also pass if no file had been written again, and the first
        // branch below would go unchecked.
        EXPECT_FALSE(keptAs.empty());
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Left as it was, or written over with what the backup gave and kept aside; the backup stays.
            const std::string main = ReadSave(names[i]);
            if (keptAs.contains(names[i])) {
                EXPECT_EQ(main, own[i]) << names[i] << " in the file of " << names[other(i)];
                EXPECT_EQ(ReadSave(keptAs[names[i]]), own[other(i)]) << names[i];
            } else {
                EXPECT_EQ(main, own[other(i)]) << names[i] << " in the file of " << names[other(i)];
            }
            EXPECT_EQ(ReadSave("_Backup_" + names[i]), own[i])
                << names[i] << " in the file of " << names[other(i)];
        }
    }
}

TEST_F(Saves, ALifeUnderAnotherRecordsFileGoesOnFromItsBackup) {
    namespace fs = std::filesystem;
    const fs::path folder = app.DataFolder() / "UserData";
    Start();
    StartLife();
    // Nine years pass, from 1 to 10. The main file then holds year 10 and the backup year 9.
    for (int year = 1; year < 10; ++year) {
        HearYearsPlots();
        NextYear();
    }
    const int stones = BloodStones();
    // The 5 stones are written to the main item file only. Its backup still has the old number,
    // which shows later which of the two was read.
    ItemHelper::AddItemByFlag(ItemFlag::BloodStone, 5);
    // Read as empty, these once gave a life of year 0 to continue, and every item 0 at the start.
    fs::copy_file(folder / "AchieveSaveData", folder / RunFile, fs::copy_options::overwrite_existing);
    fs::copy_file(folder / "StartData", folder / "ItemSaveData", fs::copy_options::overwrite_existing);
    const std::string planted = ReadSave(RunFile);

    // The backups that the game went on from stay beside what it writes next.
    const auto runBackupYear = [&] {
        return ParseJson(ReadSave("_Backup_" + std::string(RunFile))).at("Year");
    };
    const std::string plantedItems = ReadSave("ItemSaveData");
    Continue();
    // The items are written again at the start, and the run at the year's end: each keeps what it refused.
    EXPECT_THAT(app.TakeErrors(),
                testing::UnorderedElementsAre(HasSubstr("another shape"), HasSubstr("another shape"),
                                              EndsWith("kept as ItemSaveData.refused1")));
    // Year 9 and the number of stones before the 5 were added: both were taken from the backups.
    EXPECT_EQ(Model<WorldModel>().Year(), 9);
    EXPECT_EQ(BloodStones(), stones);
    // The item record was written anew from its backup, so the two are equal. The refused text is
    // kept under its own name.
    EXPECT_EQ(ReadSave("_Backup_ItemSaveData"), ReadSave("ItemSaveData"));
    EXPECT_EQ(ReadSave("ItemSaveData.refused1"), plantedItems);
    EXPECT_EQ(runBackupYear(), 9);
    HearYearsPlots();
    NextYear();
    // The planted record does not become the new backup when year 10 is written. The backup that
    // the life went on from stays in place.
    EXPECT_EQ(runBackupYear(), 9);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(EndsWith(fmt::format("kept as {}.refused1", RunFile))));
    EXPECT_EQ(ReadSave(std::string(RunFile) + ".refused1"), planted);
    Continue();
    EXPECT_EQ(Model<WorldModel>().Year(), 10);
    EXPECT_EQ(BloodStones(), stones);
    // Both main files are good again, so nothing is left to report.
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST_F(Saves, RecordsOfANewerBuildKeepWhatTheyHeld) {
    Start();
    // As a build that added fields to them wrote them, and their backups.
    const std::string items = R"({"Data":{"1":40,"2":450},"FutureField":7})";
    // Six unknown fields of different types stand beside the six known ones. Even that many must
    // not make the record look like one of another shape.
    const std::string upgrades =
        R"({"RecordAttr":{"1":2,"2":1},"_watchRemainNum":2,"_dateTime":"03/15/2026 12:00:00",)"
        R"("OnClickWatchAdTime":"01/01/0001 00:00:00","RecordLunHuiNum":4,"uid":"7",)"
        R"("A":1,"B":[],"C":"","D":{},"E":null,"F":true})";
    // The backup is given the same text, so that a refusal of the main file could not be the
    // reason for wrong values.
    for (const std::string prefix : {"", "_Backup_"}) {
        WriteSave(prefix + "ItemSaveData", items);
        WriteSave(prefix + "HeavenMainModelData", upgrades);
    }
    for (const char* start : {"first", "second"}) {
        SCOPED_TRACE(start);
        Restart();
        EXPECT_EQ(Soul(), 40);
        EXPECT_EQ(BloodStones(), 450);
        EXPECT_EQ(Model<HeavenMainModel>().RecordLunHuiNUm, 4);
        // What the newer build added is lost with the first write, and what both know stays.
        for (const std::string prefix : {"", "_Backup_", "_New_"}) {
            // The test itself never writes the _New_ copy, so it comes from the game's own saving.
            // The second start reads what the first one wrote.
            EXPECT_THAT(ReadSave(prefix + "ItemSaveData"), HasSubstr(R"({"Data":{"1":40,"2":450})"))
                << prefix;
            EXPECT_THAT(ReadSave(prefix + "HeavenMainModelData"),
                        HasSubstr(R"({"RecordAttr":{"1":2,"2":1},)"))
                << prefix;
        }
    }
}

TEST_F(Saves, AFailingSaveIsToldOnceWithTheYearKeptAndSoIsTheFirstToSucceedAgain) {
    namespace fs = std::filesystem;
    const fs::path folder = app.DataFolder() / "UserData";
    const fs::path aside = app.DataFolder() / "Aside";
    // Moves the folder away and puts a plain file under its name, so that nothing can be written
    // there. The old saves wait in Aside until clear brings them back.
    const auto block = [&] {
        fs::rename(folder, aside);
        WriteFile(folder, "");
    };
    const auto clear = [&] {
        fs::remove(folder);
        fs::rename(aside, folder);
    };
    Start();
    StartLife();
    NextYear();
    auto& storage = System<GameStorageSystem>();
    // The event only says that there is something to tell. The notice itself is fetched with
    // TakeSaveNotice, which gives it out once and is then empty.
    const auto& told = Heard<SaveNoticeEvent>();
    EXPECT_FALSE(storage.TakeSaveNotice());

    block();
    NextYear();
    // Added while nothing can be written. The end of the test shows that these stones still reach
    // the disk once saving works again.
    ItemHelper::AddItemByFlag(ItemFlag::BloodStone, 5);
    const int stones = BloodStones();
    NextYear();
    EXPECT_EQ(Model<WorldModel>().Year(), 4) << "the life goes on in memory";
    // Years 3 and 4 both failed to save, but only the first failure is announced.
    ASSERT_EQ(told.size(), 1U);
    const std::optional<SaveNotice> failure = storage.TakeSaveNotice();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Cause, Velk::SaveResult::FolderNotWritable);
    // Year 2 was the last to be written before the folder was blocked.
    EXPECT_EQ(failure->KeptYear, 2);
    EXPECT_FALSE(storage.TakeSaveNotice());
    EXPECT_THAT(app.TakeErrors(), testing::Not(testing::IsEmpty()));

    clear();
    // Years 5 and 6 are both saved. The notice comes with the first, yet it names 6, because the
    // year is read when the notice is taken.
    NextYear();
    NextYear();
    ASSERT_EQ(told.size(), 2U);
    const std::optional<SaveNotice> success = storage.TakeSaveNotice();
    ASSERT_TRUE(success);
    EXPECT_EQ(success->Cause, Velk::SaveResult::Saved);
    EXPECT_EQ(success->KeptYear, 6) << "the year safe when it is told";
    EXPECT_FALSE(storage.TakeSaveNotice());

    // A failure that ends before anyone asked leaves nothing to tell.
    block();
    NextYear();
    clear();
    NextYear();
    // Year 7 failed and year 8 was saved before anyone looked, so the failure and the recovery
    // cancel out.
    EXPECT_FALSE(storage.TakeSaveNotice());
    EXPECT_THAT(app.TakeErrors(), testing::Not(testing::IsEmpty()));

    // And a game that ends while it fails takes up the year it named, with what that year held.
    block();
    NextYear();
    // Year 9 is the one that fails here, so 8 is named, and 8 is where the continued life begins.
    EXPECT_EQ(storage.TakeSaveNotice()->KeptYear, 8);
    clear();
    Continue();
    EXPECT_EQ(Model<WorldModel>().Year(), 8);
    EXPECT_EQ(BloodStones(), stones);
    EXPECT_THAT(app.TakeErrors(), testing::Not(testing::IsEmpty()));
}

TEST_F(Saves, LastingRecordsOutliveTheRowsThatTheyName) {
    // The selected 8 is beyond the difficulties in the tables and comes out as 3.
    WriteSave("DifficultData", R"({"CurSelectDiff":8,"UnlockedDiff":9})");
    WriteSave("AchieveSaveData", R"({"AchieveUnLockList":[404]})");
    WriteSave("HeavenMainModelData", R"({"RecordAttr":{"77":3,"1":50}})");
    WriteSave("CreateRoleViewModelData",
              R"({"_recordSelectId":[{"ID":404,"IsSelect":true},{"ID":1001}],"_totalComsumNum":30})");
    Start();
    EXPECT_EQ(Model<DifficultModel>().CurSelectDiff(), 3);
    // The whole selection is dropped together with its total of 30, although 1001 alone might have
    // been kept.
    EXPECT_TRUE(Model<CreateRoleModel>().RecordSelectId.empty());
    EXPECT_EQ(Model<CreateRoleModel>().TotalComsumNum, 0);
    // The unknown 77 stays in the record with its value, and the missing 2 is added with 0.
    EXPECT_THAT(ReadSave("HeavenMainModelData"), HasSubstr(R"({"77":3,"1":50,"2":0})"));

    StartLife();
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(HasSubstr("achievement 404")));
    NextYear();
    // Confirming and resetting go over the recorded attributes, the unknown 77 among them, and
    // have to get through.
    Send<ConfirmCommand>();
    Send<ResetAttrCommand>();
    EXPECT_EQ(Soul(), 7);
}

TEST_F(Saves, TheLoginDayMovesOnlyWithTheCalendar) {
    Start();
    const DateTime firstStart = Model<StartModel>().LastLoginTime();
    // The last second of the same day: the stored time does not move, since only the date counts.
    Send<StartCommand>(DateTime(2026, 3, 15, 23, 59, 59));
    app.Clock().Start = app.Clock().Start.AddDays(1);
    Restart();
    EXPECT_EQ(Model<StartModel>().LastLoginTime(), firstStart) << "so the second day gets its notice";

    Send<StartCommand>(DateTime(2026, 3, 16));
    Restart();
    // A new date is stored, and the restart shows that it was written to disk.
    EXPECT_EQ(Model<StartModel>().LastLoginTime(), DateTime(2026, 3, 16));
}

TEST_F(Saves, ALifeThatNamesRowsTheTablesNoLongerHaveIsContinuedWithoutThem) {
    Start(SmallTables({{"PlotWorld", R"([{"ID": 11, "Year": 1, "PlotType": "Start",
        "Rewards": [{"$type": "RewardItem", "Id": 21}, {"$type": "RewardItem", "Id": 510}]}])"}}));
    StartLife({1002});
    HearYearsPlots();
    // The hero has to wear, know and own something from each of the tables that are emptied below,
    // and have a partner in the team.
    ASSERT_TRUE(System<ItemSystem>().Equip(Hero(), Model<PackageModel>().Equipments().at(0)));
    System<SkillSystem>().LearnSkill(Hero(), 1);
    Befriend(1);
    NextYear();

    // Takes effect with the next Continue. Partner 3 is the only one left, so 1 and 2 are lost,
    // and 1 also leaves the team.
    tables = SmallTables(
        {{"PlotWorld", "[]"},
         {"Treasure", "[]"},
         {"Equip", "[]"},
         {"Skill", "[]"},
         {"Partner", R"([{"ID": 3, "Name": "丙", "XinfaId": 1, "PredicateFavorability": [10],
                                          "FavorabilityAddYear": [1]}])"},
         {"Blood", R"([{"ID": 1001, "Type": "ROLE", "Quality": "A", "BloodBassType": "Other"}])"}});
    Continue();
    // One warning for each lost entry, in the order in which they are loaded. The hero's bloodline
    // 1002 is gone from its table too, but no warning is expected for it.
    EXPECT_THAT(app.TakeWarnings(),
                ElementsAre(HasSubstr("equipment 1,"), HasSubstr("technique 1,"), HasSubstr("partner 1,"),
                            HasSubstr("partner 2,"), HasSubstr("treasure 510,")));
    EXPECT_TRUE(Hero().Equipment().empty());
    EXPECT_TRUE(Model<TreasuresModel>().GetTreasures().empty());
    EXPECT_THAT(Model<PartnersModel>().Partner(), ElementsAre(Friend(3)));
    EXPECT_TRUE(Model<TeamModel>().Members().empty());
    // Hearing and ending one more year shows that the life can be played on and not merely loaded.
    HearYearsPlots();
    NextYear();
    EXPECT_EQ(Model<WorldModel>().Year(), 3);
}

} // namespace
} // namespace Qingya::Testing
