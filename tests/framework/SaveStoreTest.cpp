#include "framework/save/BinarySaveManagers.h"
#include "framework/save/UniversalSaveManager.h"
#include "platform/core/Files.h"
#include "platform/storage/Preferences.h"
#include "support/platform/TestApplication.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <functional>
#include <map>
#include <set>

namespace Qingya {

// A record whose reading trips over something other than its bytes.
struct FussyYear {
    int Year = 0;
};

template <>
struct JsonForm<FussyYear> {
    static void Read(const Json& json, FussyYear& record) {
        record.Year = json["Year"] == 2 ? throw std::bad_alloc() : json["Year"].get<int>();
    }
};

} // namespace Qingya

namespace Qingya::Velk {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct Chronicle {
    int Year = 0;
    std::string Text;
    QINGYA_FIELDS(Year, Text)
    bool operator==(const Chronicle&) const = default;
};

class SaveStore : public testing::Test {
protected:
    void Save(int year) { store.Serialize("Life", Chronicle{year, std::string(100, 'x')}); }

    // As the game reads: the year saved, or 0 for no life.
    int Continue() {
        return store.FileExists("Life") ? store.Deserialize<Chronicle>("Life").value_or(Chronicle{}).Year : 0;
    }

    fs::path File(const std::string& prefix = "") { return store.GetFullPath(prefix + "Life"); }

    std::set<std::string> Files() {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(store.GetDirectory())) {
            names.insert(entry.path().filename());
        }
        return names;
    }

    Testing::TestApplication app;
    UniversalSaveManager store;
};

TEST_F(SaveStore, KeepsTheNewestWriteAndTheVersionBefore) {
    EXPECT_FALSE(store.Deserialize<Chronicle>("Life"));
    Save(1);
    const std::string first = ReadFile(File());
    EXPECT_THAT(Files(), ElementsAre("Life", "_New_Life"));
    Save(1);
    EXPECT_THAT(Files(), ElementsAre("Life", "_Backup_Life", "_New_Life"));
    EXPECT_EQ(ReadFile(File("_Backup_")), first);
    EXPECT_EQ(ReadFile(File("_New_")), ReadFile(File()));
    EXPECT_NE(ReadFile(File()), first);
    EXPECT_EQ(File(), app.DataFolder() / "UserData/Life");
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SaveStore, FallsBackToBackupWhenMainIsCut) {
    Save(1);
    Save(2);
    const std::string whole = ReadFile(File());
    for (std::size_t length = 0; length < whole.size(); ++length) {
        WriteFile(File(), whole.substr(0, length));
        ASSERT_EQ(Continue(), 1) << length;
        ASSERT_EQ(app.TakeErrors().size(), length == 0 ? 0U : 1U);
        ASSERT_EQ(ReadFile(File()), ReadFile(File("_Backup_"))) << "quitting now must not lose the life";
    }
}

TEST_F(SaveStore, DeletesOnlyWhatItReadAndFoundDamaged) {
    Save(1);
    Save(2);
    const fs::path aside = app.DataFolder() / "Aside";
    fs::rename(File(), aside);
    fs::create_symlink("/proc/self/mem", File()); // It opens, and then every read fails.
    EXPECT_EQ(Continue(), 1);
    EXPECT_TRUE(fs::is_symlink(File()));
    fs::rename(aside, File());
    EXPECT_EQ(store.Deserialize<FussyYear>("Life").value_or(FussyYear{}).Year, 1);
    EXPECT_EQ(Continue(), 2);

    WriteFile(File(), "garbled");
    WriteFile(File("_Backup_"), "garbled too");
    EXPECT_EQ(Continue(), 0);
    EXPECT_THAT(Files(), ElementsAre("_New_Life"));
    EXPECT_EQ(app.TakeErrors().size(), 4U);
}

TEST_F(SaveStore, KeepsARecordOfAnotherShapeAndItsBackup) {
    Save(1);
    Save(2);
    const std::string backup = ReadFile(File("_Backup_"));
    // Both whole, neither of the type asked for: as after an update that changed a field's type.
    const std::string textYear = UniversalSaveManager::Encode(Json{{"Year", "two"}});
    const std::string list = UniversalSaveManager::Encode(Json::array({1}));
    WriteFile(File(), textYear);
    WriteFile(File("_Backup_"), list);
    EXPECT_EQ(Continue(), 0);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Life holds"), HasSubstr("_Backup_Life holds")));
    EXPECT_EQ(ReadFile(File()), textYear);
    EXPECT_EQ(ReadFile(File("_Backup_")), list);

    // One that reads takes its place in the game, and the other stays as it is.
    WriteFile(File("_Backup_"), backup);
    EXPECT_EQ(Continue(), 1);
    EXPECT_EQ(app.TakeErrors().size(), 1U);
    EXPECT_EQ(ReadFile(File()), textYear);
    EXPECT_THAT(Files(), ElementsAre("Life", "_Backup_Life", "_New_Life"));
}

TEST_F(SaveStore, DoesNotReviveADeletedLife) {
    Save(1);
    Save(2);
    store.Delete("Life");
    EXPECT_EQ(store.Deserialize<Chronicle>("Life")->Year, 1);
    EXPECT_EQ(Continue(), 0);

    Save(7);
    WriteFile(File(), "");
    EXPECT_EQ(Continue(), 7);
}

TEST_F(SaveStore, SurvivesAFailureAtEachStepOfAWrite) {
    for (const char* prefix : {"_New_", "_Backup_", ""}) {
        Save(1);
        const fs::path obstacle = File(prefix).string() + ".tmp";
        fs::create_directory(obstacle);
        Save(2);
        fs::remove(obstacle);
        EXPECT_EQ(app.TakeErrors().size(), 1U) << prefix;
        EXPECT_EQ(Continue(), 1) << prefix;
    }
}

TEST_F(SaveStore, SurvivesAFullDisk) {
    Save(1);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit nearlyFull{70, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    Save(2);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(app.TakeErrors().size(), 1U);
    EXPECT_EQ(Continue(), 1);
    EXPECT_THAT(Files(), ElementsAre("Life", "_New_Life"));
}

TEST_F(SaveStore, AnswersWhyAWriteFailedAndWritesItWhenItCan) {
    const fs::path folder = app.DataFolder() / "UserData";
    const fs::path aside = app.DataFolder() / "Aside";
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const struct {
        const char* obstacle;
        std::function<void()> block;
        std::function<void()> clear;
        SaveResult cause;
    } cases[] = {
        {"a file where the folder was",
         [&] {
             fs::rename(folder, aside);
             WriteFile(folder, "");
         },
         [&] {
             fs::remove(folder);
             fs::rename(aside, folder);
         },
         SaveResult::FolderNotWritable},
        {"a full disk",
         [&] {
             const rlimit full{0, usual.rlim_max};
             setrlimit(RLIMIT_FSIZE, &full);
         },
         [&] { setrlimit(RLIMIT_FSIZE, &usual); }, SaveResult::DiskFull},
    };
    using Told = std::pair<std::string, SaveResult>;
    std::vector<Told> told;
    store.OnWritten = [&](const std::string& name, SaveResult result) { told.emplace_back(name, result); };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.obstacle);
        told.clear();
        Save(1);
        each.block();
        EXPECT_EQ(store.Serialize("Life", Chronicle{2}), each.cause);
        EXPECT_EQ(store.Serialize("Life", Chronicle{3}), each.cause);
        EXPECT_FALSE(store.IsAllSaved());
        each.clear();
        EXPECT_EQ(Continue(), 1);
        EXPECT_EQ(store.Serialize("Bag", Chronicle{}), SaveResult::Saved);
        EXPECT_TRUE(store.IsAllSaved());
        EXPECT_EQ(Continue(), 3) << "the latest version waited, and went with the next write";
        EXPECT_THAT(told, ElementsAre(Told("Life", SaveResult::Saved), Told("Life", each.cause),
                                      Told("Life", each.cause), Told("Bag", SaveResult::Saved),
                                      Told("Life", SaveResult::Saved)));
        EXPECT_EQ(app.TakeErrors().size(), 2U);

        // What was deleted while it waited stays deleted.
        each.block();
        Save(4);
        each.clear();
        store.Delete("Life");
        store.Serialize("Bag", Chronicle{});
        EXPECT_EQ(Continue(), 0);
        EXPECT_TRUE(store.IsAllSaved());
        EXPECT_EQ(app.TakeErrors().size(), 1U);
    }
    std::signal(SIGXFSZ, handler);
}

TEST_F(SaveStore, SurvivesBeingKilledWhileSaving) {
    // The child saves these in turn, each write a version of its own and of its own size, so that a
    // cut file could look whole.
    const std::array<std::string, 3> names{"Life", "Bag", "Fame"};
    const auto version = [](int write) {
        return Chronicle{write, std::string(static_cast<std::size_t>(write * 37 % 500), 'x')};
    };
    std::map<std::string, Chronicle> saved;
    for (const std::string& name : names) {
        store.Serialize(name, saved[name] = version(0));
    }
    int writes = 1;
    for (int kills = 0; kills < 200; ++kills) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        if (child == 0) {
            for (int next = writes; write(progress[1], "+", 1) == 1; ++next) {
                store.Serialize(names[next % names.size()], version(next));
            }
            _exit(1);
        }
        // Each mark announces one write, so only the last one marked may have been cut short.
        close(progress[1]);
        char mark = 0;
        int begun = 0;
        for (const int wanted = Random::Range(1, 7); begun < wanted && read(progress[0], &mark, 1) == 1;) {
            ++begun;
        }
        usleep(Random::Range(0, 20000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(progress[0], &mark, 1) == 1) {
            ++begun;
        }
        close(progress[0]);
        ASSERT_GE(begun, 1);
        for (const int last = writes + begun - 1; writes < last; ++writes) {
            saved[names[writes % names.size()]] = version(writes);
        }
        for (const std::string& name : names) {
            const std::optional<Chronicle> record = store.Deserialize<Chronicle>(name);
            ASSERT_TRUE(record) << name;
            if (name == names[writes % names.size()] && *record == version(writes)) {
                saved[name] = *record;
            }
            ASSERT_TRUE(*record == saved[name]) << name << " reads as write " << record->Year << ", not "
                                                << saved[name].Year << ", after " << kills << " kills";
        }
        ++writes;
    }
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST_F(SaveStore, RefusesNamesThatLeaveItsFolder) {
    store.Serialize("../Escape", Chronicle{});
    store.Serialize(app.DataFolder() / "Escape", Chronicle{});
    EXPECT_EQ(app.TakeErrors().size(), 2U);
    EXPECT_FALSE(fs::exists(app.DataFolder() / "Escape"));
    EXPECT_THROW(store.SetUserFolder(".."), std::invalid_argument);
    store.SetUserFolder("7");
    EXPECT_EQ(File(), app.DataFolder() / "UserData/7/Life");
}

TEST_F(SaveStore, WritesQueuedRequestsOneAtATime) {
    store.Enqueue({"Life", ToJson(Chronicle{1})});
    store.Enqueue({"Life", ToJson(Chronicle{2})});
    app.Step();
    EXPECT_EQ(Continue(), 1);
    app.Step(2);
    EXPECT_EQ(Continue(), 2);
}

TEST_F(SaveStore, TheBinaryStoresGiveADefaultForWhatIsMissing) {
    PersistentSaveManager files;
    PreferencesSaveManager preferences;
    for (IGameSave* binary : std::initializer_list<IGameSave*>{&files, &preferences}) {
        EXPECT_EQ(binary->Deserialize<Chronicle>("Life")->Year, 0);
        binary->Serialize("Life", Chronicle{1, "a long first version"});
        binary->Serialize("Life", Chronicle{2, ""});
        EXPECT_EQ(binary->Deserialize<Chronicle>("Life")->Year, 2);
        EXPECT_THROW(binary->Deserialize<std::vector<int>>("Life"), JsonError);
        binary->Delete("Life");
        EXPECT_FALSE(binary->FileExists("Life"));
    }
    EXPECT_TRUE(Prefs().HasKey("Life"));
}

} // namespace
} // namespace Qingya::Velk
