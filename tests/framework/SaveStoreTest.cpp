/*
 * Tests how records are saved so that a life survives cut files, full disks, refused versions and
 * a kill in the middle of a write. The fixture saves Chronicles by year under the name Life and
 * reads them back as the game would, so that the year tells which version was found. A save leaves
 * the record itself, a _New_ copy and, from the second on, the _Backup_ of the version before.
 * Tests damage or block one of these, then compare the year, the files and the logged errors,
 * which TakeErrors hands over and so clears for the next step.
 */
#include "framework/save/BinarySaveManagers.h"
#include "framework/save/UniversalSaveManager.h"
#include "framework/security/AES.h"
#include "platform/core/Files.h"
#include "platform/storage/Preferences.h"
#include "support/Sanitizers.h"
#include "support/platform/FileSizeLimit.h"
#include "support/platform/TestApplication.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace Qingya {

// A record whose reading trips over something other than its bytes.
struct FussyYear {
    int Year = 0;
};

template <>
struct JsonForm<FussyYear> {
    // Year 2 stands for the trip: it throws bad_alloc though the bytes are whole, and other years
    // read as usual. A test can so make the main file fail while its backup, with year 1,
    // succeeds.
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

// While it lasts, only so many more files can be open at once.
class FewDescriptors {
public:
    explicit FewDescriptors(int left) {
        getrlimit(RLIMIT_NOFILE, &_usual);
        // The kernel gives the lowest free number, so none from this one on is to be had.
        const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
        close(lowestFree);
        // The limit is one above the highest number allowed. If 5 is the lowest free one, a left
        // of 1 sets the limit to 6, and just 5 can still be opened. The hard limit stays, so that
        // the destructor may raise the soft one again.
        const rlimit few{static_cast<rlim_t>(lowestFree + left), _usual.rlim_max};
        setrlimit(RLIMIT_NOFILE, &few);
    }
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;
    ~FewDescriptors() { setrlimit(RLIMIT_NOFILE, &_usual); }

private:
    rlimit _usual{};
};

// While it lasts, another program holds the file, so that an open that does not wait fails.
class HeldLease {
public:
    // The kernel tells the holder of a lease by SIGIO that someone else wants the file, and by
    // default that signal ends the process. It must therefore be ignored before the lease is
    // taken, which the order of the members ensures.
    explicit HeldLease(const fs::path& file)
        : _handler(std::signal(SIGIO, SIG_IGN)), _descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        // A write lease stands in the way of readers too, while a read lease would let them
        // through. It can be had only while nobody else has the file open.
        EXPECT_EQ(fcntl(_descriptor, F_SETLEASE, F_WRLCK), 0) << std::strerror(errno);
    }
    HeldLease(const HeldLease&) = delete;
    HeldLease& operator=(const HeldLease&) = delete;
    ~HeldLease() {
        // Closing gives up the lease, and only then may SIGIO have its old handler back.
        close(_descriptor);
        std::signal(SIGIO, _handler);
    }

private:
    void (*_handler)(int);
    int _descriptor;
};

struct Chronicle {
    int Year = 0;
    std::string Text;
    QINGYA_FIELDS(Year, Text)
    bool operator==(const Chronicle&) const = default;
};

class SaveStore : public testing::Test {
protected:
    // The text gives the file some length, so that a size limit can stop the write.
    void Save(int year) { store.Serialize("Life", Chronicle{year, std::string(100, 'x')}); }

    // As the game reads: the year saved, or 0 for no life.
    int Continue() {
        // Asks for the file first, because Deserialize may still find the backup of a life that
        // was deleted.
        return store.FileExists("Life") ? store.Deserialize<Chronicle>("Life").value_or(Chronicle{}).Year : 0;
    }

    fs::path File(const std::string& prefix = "") { return store.GetFullPath(prefix + "Life"); }

    // A set sorts by character code, in which capitals come before the underscore. That is why
    // Life stands ahead of _Backup_Life in the expected lists.
    std::set<std::string> Files() {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(store.GetDirectory())) {
            names.insert(entry.path().filename());
        }
        return names;
    }

    // Declared before the store, so that it is created first and goes last: the store writes into
    // its data folder.
    Testing::TestApplication app;
    UniversalSaveManager store;
};

TEST_F(SaveStore, KeepsTheNewestWriteAndTheVersionBefore) {
    EXPECT_FALSE(store.Deserialize<Chronicle>("Life"));
    Save(1);
    const std::string first = ReadFile(File());
    EXPECT_THAT(Files(), ElementsAre("Life", "_New_Life"));
    // The same record again, yet its bytes differ from the first write, as checked below. That
    // lets the test tell which write a file came from.
    Save(1);
    EXPECT_THAT(Files(), ElementsAre("Life", "_Backup_Life", "_New_Life"));
    EXPECT_EQ(ReadFile(File("_Backup_")), first);
    EXPECT_EQ(ReadFile(File("_New_")), ReadFile(File()));
    EXPECT_NE(ReadFile(File()), first);
    EXPECT_EQ(File(), app.DataFolder() / "UserData/Life");
    // Other users of the machine may neither read nor write it.
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SaveStore, FallsBackToBackupWhenMainIsCut) {
    Save(1);
    Save(2);
    const std::string whole = ReadFile(File());
    // Tries each cut, from an empty file to one byte short. An empty file is passed over in
    // silence, and any other cut logs one error.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        WriteFile(File(), whole.substr(0, length));
        ASSERT_EQ(Continue(), 1) << length;
        ASSERT_EQ(app.TakeErrors().size(), length == 0 ? 0U : 1U);
        // The read itself puts the backup in place of the cut file, so the next save has a whole
        // version to back up.
        ASSERT_EQ(ReadFile(File()), ReadFile(File("_Backup_"))) << "quitting now must not lose the life";
    }
}

TEST_F(SaveStore, DeletesNothingThatItCouldNotRead) {
    Save(1);
    Save(2);
    {
        const HeldLease held(File());
        // The main file is there but cannot be opened, so the backup is given for now and the main
        // file stays.
        EXPECT_EQ(Continue(), 1);
    }
    // Reading the main file throws and the backup gives year 1. The read after this one finds year
    // 2, so the main file was not replaced.
    EXPECT_EQ(store.Deserialize<FussyYear>("Life").value_or(FussyYear{}).Year, 1);
    EXPECT_EQ(Continue(), 2);

    WriteFile(File(), "garbled");
    WriteFile(File("_Backup_"), "garbled too");
    // With both garbled there is no life to offer, but the files stay. Across the whole test, four
    // errors tell of four files passed over.
    EXPECT_EQ(Continue(), 0);
    EXPECT_THAT(Files(), ElementsAre("Life", "_Backup_Life", "_New_Life"));
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre(HasSubstr("UserData/Life: "), HasSubstr("Life holds a record of another shape"),
                            HasSubstr("Life is damaged"), HasSubstr("_Backup_Life is damaged")));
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
    // Unlike a cut file, a whole one of another shape is not replaced by reading.
    EXPECT_EQ(ReadFile(File()), textYear);
    EXPECT_EQ(ReadFile(File("_Backup_")), list);

    // One that reads takes its place in the game, and the other stays as it is.
    WriteFile(File("_Backup_"), backup);
    EXPECT_EQ(Continue(), 1);
    EXPECT_EQ(app.TakeErrors().size(), 1U);
    EXPECT_EQ(ReadFile(File()), textYear);
    EXPECT_THAT(Files(), ElementsAre("Life", "_Backup_Life", "_New_Life"));
}

TEST_F(SaveStore, TakesAnObjectWithEveryFieldAsTheRecordWhateverItHoldsBeside) {
    // The year read, or nothing for a version refused.
    const std::pair<Json, std::optional<int>> versions[] = {
        // From a newer build, which added more fields than this record has.
        {{{"Year", 2}, {"Text", ""}, {"Mood", 1}, {"Omens", Json::array()}, {"Seal", "jade"}}, 2},
        // From an older one, which had not all of them yet.
        {{{"Year", 2}}, 2},
        {Json::object(), 0},
        // From other records, which share no more than half of their keys with this one.
        {{{"Year", 2}, {"Days", 3}}, std::nullopt},
        {{{"Text", ""}, {"Days", 3}, {"Hours", 4}}, std::nullopt},
    };
    for (const auto& [version, year] : versions) {
        SCOPED_TRACE(JsonText(version));
        WriteFile(File(), UniversalSaveManager::Encode(version));
        const std::optional<Chronicle> record = store.Deserialize<Chronicle>("Life");
        // Turns the record into its year but keeps the difference between year 0 and no record.
        EXPECT_EQ(record ? std::optional(record->Year) : std::nullopt, year);
        EXPECT_EQ(app.TakeErrors().size(), year ? 0U : 1U);
    }
}

TEST_F(SaveStore, KeepsWhatItRefusedAsideBeforeWritingInItsPlace) {
    // The store tells two cases apart by the ending of the name it keeps them under: what decodes
    // but does not fit the record is refused, and what does not decode is damaged. A null decodes,
    // so it is refused. Bytes under another password cannot be told from garbled ones.
    const std::string otherShape = UniversalSaveManager::Encode(Json{{"Year", "two"}});
    const std::string otherRecord = UniversalSaveManager::Encode(Json{{"Days", 3}});
    const std::string null = UniversalSaveManager::Encode(nullptr);
    const std::string otherPassword =
        AES::EncryptBytes(JsonText(ToJson(Chronicle{5})), "a password that this build lacks");
    const struct {
        const char* versions;
        std::string main;
        std::optional<std::string> backup;
        std::map<std::string, std::string> kept;
    } cases[] = {
        {"of another shape, alone", otherShape, std::nullopt, {{"Life.refused1", otherShape}}},
        {"both of other shapes",
         otherShape,
         otherRecord,
         {{"Life.refused1", otherShape}, {"_Backup_Life.refused1", otherRecord}}},
        {"of another shape, its backup damaged",
         otherShape,
         "garbled",
         {{"Life.refused1", otherShape}, {"_Backup_Life.damaged1", "garbled"}}},
        {"damaged, its backup of another shape",
         "garbled",
         otherRecord,
         {{"Life.damaged1", "garbled"}, {"_Backup_Life.refused1", otherRecord}}},
        {"both damaged",
         "garbled",
         "garbled too",
         {{"Life.damaged1", "garbled"}, {"_Backup_Life.damaged1", "garbled too"}}},
        {"damaged, alone", "garbled", std::nullopt, {{"Life.damaged1", "garbled"}}},
        {"both null", null, null, {{"Life.refused1", null}, {"_Backup_Life.refused1", null}}},
        // Another build may have the password.
        {"under another password",
         otherPassword,
         otherPassword,
         {{"Life.damaged1", otherPassword}, {"_Backup_Life.damaged1", otherPassword}}},
        // Nothing of a record is lost with these.
        {"empty", "", "", {}},
    };
    // Gives the files set aside by name with their bytes, so that one comparison covers names,
    // contents and anything too many.
    const auto keptAside = [&] {
        std::map<std::string, std::string> kept;
        for (const std::string& name : Files()) {
            if (name.find(".refused") != std::string::npos || name.find(".damaged") != std::string::npos) {
                kept.emplace(name, ReadFile(store.GetDirectory() / name));
            }
        }
        return kept;
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.versions);
        // Starts each case from an empty folder, for the numbers at the end of the names count on
        // from what is there.
        fs::remove_all(store.GetDirectory());
        WriteFile(File(), each.main);
        if (each.backup) {
            WriteFile(File("_Backup_"), *each.backup);
        }
        // Two starts that never write the record leave it where it is, and say which file they refused.
        EXPECT_EQ(Continue(), 0);
        EXPECT_EQ(Continue(), 0);
        EXPECT_TRUE(keptAside().empty());
        for (const std::string& error : app.TakeErrors()) {
            // Picks the expected beginning by the error itself, so the check is that a whole file
            // name comes first, followed by a space.
            EXPECT_THAT(error,
                        testing::StartsWith(error.starts_with("_Backup_") ? "_Backup_Life " : "Life "));
        }
        Save(1);
        // The first save moves what was refused out of the way before it writes. The save after it
        // finds a good version and sets nothing more aside.
        EXPECT_EQ(keptAside(), each.kept);
        // Each named with the file that it was.
        const std::vector<std::string> told = app.TakeErrors();
        EXPECT_EQ(told.size(), each.kept.size());
        for (const auto& [name, bytes] : each.kept) {
            EXPECT_THAT(told,
                        testing::Contains(testing::AllOf(
                            testing::StartsWith(name.substr(0, name.find('.')) + " "), HasSubstr(name))));
        }
        EXPECT_EQ(Continue(), 1);
        Save(2);
        EXPECT_EQ(keptAside(), each.kept);
    }

    // One that could not be read at all, as when another program held it.
    fs::remove_all(store.GetDirectory());
    Save(7);
    {
        const HeldLease held(File());
        EXPECT_EQ(Continue(), 0);
    }
    Save(1);
    EXPECT_EQ(app.TakeErrors().size(), 2U);
    // The version that could not be opened is whole and still holds year 7. It was set aside, not
    // overwritten.
    EXPECT_EQ(UniversalSaveManager::Decode(keptAside().at("Life.refused1"))["Year"], 7);

    // A later start that refuses another version keeps it beside the first.
    fs::remove_all(store.GetDirectory());
    for (const std::string& refused : {otherShape, otherRecord}) {
        WriteFile(File(), refused);
        EXPECT_EQ(Continue(), 0);
        Save(1);
        // One error for the refusal and one for the file kept.
        EXPECT_EQ(app.TakeErrors().size(), 2U);
    }
    EXPECT_EQ(keptAside(), (std::map<std::string, std::string>{{"Life.refused1", otherShape},
                                                               {"Life.refused2", otherRecord}}));
}

TEST_F(SaveStore, AWriteAfterTheBackupWasGivenKeepsThatBackupAndWhatWasRefused) {
    // What another record wrote, a field of another type, and nothing.
    int refusals = 0;
    for (const Json& other : {Json{{"Days", 3}}, Json{{"Year", "two"}}, Json()}) {
        Save(1);
        Save(2);
        const std::string given = ReadFile(File("_Backup_"));
        const std::string refused = UniversalSaveManager::Encode(other);
        WriteFile(File(), refused);
        // The game goes on with year 1 from the backup while the main file stays refused.
        ASSERT_EQ(Continue(), 1) << other;
        EXPECT_EQ(app.TakeErrors().size(), 1U);
        Save(2);
        // Backing up as usual would put the refused file over the version just played. The backup
        // must keep the bytes it had, and the refused file goes aside.
        EXPECT_EQ(ReadFile(File("_Backup_")), given) << other;
        // The folder is not cleared between the rounds, so the number goes up by one each time.
        const std::string kept = fmt::format("Life.refused{}", ++refusals);
        EXPECT_EQ(ReadFile(store.GetDirectory() / kept), refused) << other;
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("kept as " + kept)));
        // Then it moves on as ever.
        const std::string second = ReadFile(File());
        EXPECT_EQ(Continue(), 2);
        Save(3);
        EXPECT_EQ(ReadFile(File("_Backup_")), second);
    }
}

TEST_F(SaveStore, TakesWhatIsNoSaveAtARecordsNameForDamage) {
    const fs::path outside = app.DataFolder() / "Outside";
    WriteFile(outside, UniversalSaveManager::Encode(ToJson(Chronicle{9})));
    // Each of these once kept the record from being offered or saved again, hung the read, or grew it
    // without end.
    const std::map<std::string, Action<const fs::path&>> plants{
        {"a link to a save", [&](const fs::path& file) { fs::create_symlink(outside, file); }},
        {"a link to endless bytes", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); }},
        {"a folder", [](const fs::path& file) { fs::create_directories(file / "kept"); }},
        {"a file too long", [](const fs::path& file) { WriteFile(file, std::string(17 << 20, 'x')); }},
    };
    for (const auto& [kind, plant] : plants) {
        SCOPED_TRACE(kind);
        fs::remove_all(store.GetDirectory());
        Save(1);
        Save(2);
        // The name has to be free first, since a link or pipe cannot be made over a file.
        fs::remove(File());
        plant(File());
        EXPECT_EQ(Continue(), 1);
        // The backup now stands in its place as a plain file.
        EXPECT_EQ(ReadFile(File()), ReadFile(File("_Backup_")));
        EXPECT_EQ(app.TakeErrors().size(), 1U);
        // A folder may hold something, so it is moved aside with its contents and not deleted.
        EXPECT_EQ(fs::is_directory(File().string() + ".damaged1/kept"), kind == "a folder");
        Save(3);
        EXPECT_EQ(Continue(), 3);
    }
    // The file outside was neither changed nor replaced by the saves in between.
    EXPECT_EQ(UniversalSaveManager::Decode(ReadFile(outside))["Year"], 9);
}

TEST_F(SaveStore, WritesThroughNothingThatStandsAtItsNames) {
    const fs::path outside = app.DataFolder() / "Outside";
    WriteFile(outside, "not a save");
    // At the three names, and at those that their temporaries once had.
    for (const std::string name :
         {"_New_Life", "_Backup_Life", "Life", "_New_Life.tmp", "_Backup_Life.tmp", "Life.tmp"}) {
        for (const bool isFolder : {false, true}) {
            SCOPED_TRACE(name + (isFolder ? " as a folder" : " as a link"));
            fs::remove_all(store.GetDirectory());
            // Two saves, so that each of the three names exists before one is replaced. Removing a
            // .tmp name that is not there does no harm.
            Save(1);
            Save(1);
            const fs::path planted = store.GetDirectory() / name;
            fs::remove(planted);
            if (isFolder) {
                // With something in it, the folder cannot be cleared away by a plain remove, nor
                // replaced by a rename.
                fs::create_directories(planted / "kept");
            } else {
                fs::create_symlink(outside, planted);
            }
            Save(2);
            EXPECT_EQ(Continue(), 2);
            EXPECT_EQ(ReadFile(File()), ReadFile(File("_New_")));
        }
    }
    // Writing through the link at any of the names would have changed this text.
    EXPECT_EQ(ReadFile(outside), "not a save");
}

TEST_F(SaveStore, DoesNotReviveADeletedLife) {
    Save(1);
    Save(2);
    store.Delete("Life");
    // Deleting leaves the backup, so a plain read still gives year 1. The game does not see it,
    // because FileExists now says no.
    EXPECT_EQ(store.Deserialize<Chronicle>("Life")->Year, 1);
    EXPECT_EQ(Continue(), 0);

    Save(7);
    // With the main file emptied, the new life must come back as 7, and not as the 1 from the
    // backup of the deleted one.
    WriteFile(File(), "");
    EXPECT_EQ(Continue(), 7);
}

TEST_F(SaveStore, SurvivesAFailureAtEachStepOfAWrite) {
    // The new version goes to "_New_", the old one to "_Backup_", and the new one again to the main file,
    // which also holds its folder open, to sync it.
    struct Failure {
        const char* step;
        std::size_t oldLength;
        rlim_t fileSize;
        int descriptors;
    };
    // The lengths choose the step that fails. At first the old text is empty and the new one has
    // 1000 characters, too long for 200 bytes, so "_New_" fails. Then the new one is empty and
    // fits into 500 bytes, but the copy of the old 1000 does not, so "_Backup_" fails. In both, 9
    // descriptors are plenty.
    std::vector<Failure> failures{{"_New_", 0, 200, 9}, {"_Backup_", 1000, 500, 9}};
    // The address sanitizer needs a descriptor of its own to throw.
    if (!QINGYA_UNDER_ASAN) {
        failures.push_back({"", 1000, RLIM_INFINITY, 1});
    }
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.step);
        fs::remove_all(store.GetDirectory());
        store.Serialize("Life", Chronicle{1, std::string(failure.oldLength, 'x')});
        {
            // The limits hold for this block alone, so the first save and the read afterwards are
            // not affected.
            const Testing::FileSizeLimit small(failure.fileSize);
            const FewDescriptors few(failure.descriptors);
            store.Serialize("Life", Chronicle{2, std::string(1000 - failure.oldLength, 'x')});
        }
        EXPECT_EQ(app.TakeErrors().size(), 1U);
        // Whichever step failed, the version before is still there and is the one read.
        EXPECT_EQ(Continue(), 1);
    }
}

TEST_F(SaveStore, SurvivesAFullDisk) {
    Save(1);
    {
        // The text alone is 100 characters, so 70 bytes cannot hold the record.
        const Testing::FileSizeLimit nearlyFull(70);
        Save(2);
    }
    EXPECT_EQ(app.TakeErrors().size(), 1U);
    EXPECT_EQ(Continue(), 1);
    // No half-written file is left under another name, and no backup appears, since the write
    // failed before it.
    EXPECT_THAT(Files(), ElementsAre("Life", "_New_Life"));
}

TEST_F(SaveStore, AnswersWhyAWriteFailedAndWritesItWhenItCan) {
    const fs::path folder = app.DataFolder() / "UserData";
    const fs::path aside = app.DataFolder() / "Aside";
    // Lives outside the cases because the limit has to last from block() until clear().
    std::optional<Testing::FileSizeLimit> fullDisk;
    const struct {
        const char* obstacle;
        std::function<void()> block;
        std::function<void()> clear;
        SaveResult cause;
    } cases[] = {
        {"a file where the folder was",
         [&] {
             // The folder is moved, not deleted, so that year 1 is back once the obstacle is
             // cleared.
             fs::rename(folder, aside);
             WriteFile(folder, "");
         },
         [&] {
             fs::remove(folder);
             fs::rename(aside, folder);
         },
         SaveResult::FolderNotWritable},
        {"a full disk", [&] { fullDisk.emplace(0); }, [&] { fullDisk.reset(); }, SaveResult::DiskFull},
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
        // Takes the place of the waiting year 2, so just one version of a name waits at a time.
        EXPECT_EQ(store.Serialize("Life", Chronicle{3}), each.cause);
        EXPECT_FALSE(store.IsAllSaved());
        each.clear();
        // Clearing the obstacle writes nothing by itself: the old year is read until the next
        // save.
        EXPECT_EQ(Continue(), 1);
        EXPECT_EQ(store.Serialize("Bag", Chronicle{}), SaveResult::Saved);
        EXPECT_TRUE(store.IsAllSaved());
        EXPECT_EQ(Continue(), 3) << "the latest version waited, and went with the next write";
        // The waiting record follows the one that got through, so Bag is told before Life. Both
        // failed attempts were told with their cause as well.
        EXPECT_THAT(told, ElementsAre(Told("Life", SaveResult::Saved), Told("Life", each.cause),
                                      Told("Life", each.cause), Told("Bag", SaveResult::Saved),
                                      Told("Life", SaveResult::Saved)));
        EXPECT_EQ(app.TakeErrors().size(), 2U);

        // What was deleted while it waited stays deleted.
        each.block();
        // Fails and waits. The delete must drop it from the queue, or saving Bag would bring year
        // 4 back.
        Save(4);
        each.clear();
        store.Delete("Life");
        store.Serialize("Bag", Chronicle{});
        EXPECT_EQ(Continue(), 0);
        EXPECT_TRUE(store.IsAllSaved());
        EXPECT_EQ(app.TakeErrors().size(), 1U);
    }
}

TEST_F(SaveStore, SurvivesBeingKilledWhileSaving) {
    // The child saves these in turn, each write a version of its own and of its own size, so that a
    // cut file could look whole.
    const std::array<std::string, 3> names{"Life", "Bag", "Fame"};
    // A version follows from its number alone, so the parent can work out what the child wrote.
    // The lengths differ from one write to the next: 37 for write 1, 481 for write 13 and 18 for
    // write 14.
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
            // The mark goes out before the write, so the parent never knows of fewer writes than
            // were begun. Write 3 goes to name 3 % 3 = 0, Life, and write 4 to Bag.
            for (int next = writes; write(progress[1], "+", 1) == 1; ++next) {
                store.Serialize(names[next % names.size()], version(next));
            }
            // Leaves without running the destructors and exit handlers of the parent's copied
            // state.
            _exit(1);
        }
        // Each mark announces one write, so only the last one marked may have been cut short.
        close(progress[1]);
        char mark = 0;
        int begun = 0;
        for (const int wanted = Random::Range(1, 7); begun < wanted && read(progress[0], &mark, 1) == 1;) {
            ++begun;
        }
        // A random pause lets the kill fall at any point of a write, or between two.
        usleep(Random::Range(0, 20000));
        kill(child, SIGKILL);
        // The child has to be gone before the files are read and the last marks counted.
        waitpid(child, nullptr, 0);
        while (read(progress[0], &mark, 1) == 1) {
            ++begun;
        }
        close(progress[0]);
        ASSERT_GE(begun, 1);
        // If writes is 4 and three marks came, 4 and 5 are surely finished, since 6 was announced
        // after them. They are entered as saved, and writes stops at 6, the doubtful one.
        for (const int last = writes + begun - 1; writes < last; ++writes) {
            saved[names[writes % names.size()]] = version(writes);
        }
        for (const std::string& name : names) {
            const std::optional<Chronicle> record = store.Deserialize<Chronicle>(name);
            ASSERT_TRUE(record) << name;
            // The doubtful write may have got through or not. If its version is read, it counts as
            // saved from now on; if not, the name must still give its previous version.
            if (name == names[writes % names.size()] && *record == version(writes)) {
                saved[name] = *record;
            }
            ASSERT_TRUE(*record == saved[name]) << name << " reads as write " << record->Year << ", not "
                                                << saved[name].Year << ", after " << kills << " kills";
        }
        // Skips the doubtful number, so that no later child writes the same version again.
        ++writes;
    }
    // Not even an error may have been logged: a kill leaves whole versions, not damage to recover
    // from.
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST_F(SaveStore, RefusesNamesThatLeaveItsFolder) {
    store.Serialize("../Escape", Chronicle{});
    // Joining an absolute path to a folder drops the folder. This name and the one above lead to
    // the same place outside, so one check covers both.
    store.Serialize(app.DataFolder() / "Escape", Chronicle{});
    EXPECT_EQ(app.TakeErrors().size(), 2U);
    EXPECT_FALSE(fs::exists(app.DataFolder() / "Escape"));
    // A user folder is held to the same rule, but throws instead of logging.
    EXPECT_THROW(store.SetUserFolder(".."), std::invalid_argument);
    store.SetUserFolder("7");
    EXPECT_EQ(File(), app.DataFolder() / "UserData/7/Life");
}

TEST_F(SaveStore, WritesQueuedRequestsOneAtATime) {
    store.Enqueue({"Life", ToJson(Chronicle{1})});
    store.Enqueue({"Life", ToJson(Chronicle{2})});
    // One step writes one request, so the second is still waiting when the year is read.
    app.Step();
    EXPECT_EQ(Continue(), 1);
    app.Step(2);
    EXPECT_EQ(Continue(), 2);
}

TEST_F(SaveStore, TheBinaryStoresGiveADefaultForWhatIsMissing) {
    PersistentSaveManager files;
    PreferencesSaveManager preferences;
    for (IGameSave* binary : std::initializer_list<IGameSave*>{&files, &preferences}) {
        // The Universal store gives nothing for a record that was never saved; these give one with
        // its defaults.
        EXPECT_EQ(binary->Deserialize<Chronicle>("Life")->Year, 0);
        binary->Serialize("Life", Chronicle{1, "a long first version"});
        // Shorter than the version before, so anything left of the longer one would spoil the
        // read.
        binary->Serialize("Life", Chronicle{2, ""});
        EXPECT_EQ(binary->Deserialize<Chronicle>("Life")->Year, 2);
        // A record of another type throws here and is not turned into a default.
        EXPECT_THROW(binary->Deserialize<std::vector<int>>("Life"), JsonError);
        binary->Delete("Life");
        EXPECT_FALSE(binary->FileExists("Life"));
    }
    // The preferences keep their key after the delete, although FileExists no longer reports the
    // record.
    EXPECT_TRUE(Prefs().HasKey("Life"));
}

} // namespace
} // namespace Qingya::Velk
