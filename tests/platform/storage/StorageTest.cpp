/*
 * Checks what is kept on disk: the data folder and its lock, the preferences and the log. Each
 * test works in a temporary folder or in the folder of a TestApplication, and several put
 * something unexpected in a file's place first. Restart stands for ending and reopening the game,
 * so what is read after it has come from disk. The common rule is that a thing in the way is
 * reported or moved aside, and that nothing outside the folder changes.
 */
#include "platform/core/Files.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/LogFile.h"
#include "platform/storage/Preferences.h"
#include "support/platform/TestApplication.h"

#include <sys/stat.h>

#include <map>

namespace Qingya::Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

TEST(DataFolder, BelongsToOneGameAtATimeAndToNoOtherUser) {
    const TemporaryFolder home;
    const fs::path path = home.Path() / "share/qingya";
    // The folder is made beforehand with ordinary permissions, so the check below shows that an
    // existing folder is narrowed to its owner too.
    fs::create_directories(path);
    {
        const DataFolder first(path);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
        // The expected words mean "is already running". The lock lasts as long as the first
        // object, so the folder opens again after the block.
        EXPECT_THAT([&] { DataFolder second(path); },
                    ThrowsMessage<DataFolderError>(HasSubstr("已经在运行")));
    }
    EXPECT_NO_THROW(DataFolder{path});
}

TEST(DataFolder, SaysWhichFolderCannotBeWritten) {
    const TemporaryFolder home;
    // A plain file where the parent folder should be makes creating the path fail.
    WriteFile(home.Path() / "share", "a file in the way");
    const fs::path path = home.Path() / "share/qingya";
    EXPECT_THAT([&] { DataFolder folder(path); }, ThrowsMessage<DataFolderError>(HasSubstr(path.string())));
}

TEST(DataFolder, NamesTheLockFileThatIsInTheWay) {
    const TemporaryFolder home;
    const fs::path path = home.Path() / "qingya";
    const fs::path lock = path / "lock";
    // The lock's place is taken by a folder that is not empty, so it can neither be opened for
    // writing nor simply removed.
    fs::create_directories(lock / "kept");
    EXPECT_THAT([&] { DataFolder folder(path); }, ThrowsMessage<DataFolderError>(HasSubstr(lock.string())));
    // Opened through a link, it would make the file that the link names.
    fs::remove_all(lock);
    fs::create_symlink(home.Path() / "elsewhere", lock);
    EXPECT_THAT([&] { DataFolder folder(path); }, ThrowsMessage<DataFolderError>(HasSubstr(lock.string())));
    EXPECT_FALSE(fs::exists(home.Path() / "elsewhere"));
}

TEST(Preferences, KeepTheirValuesAndTypesAcrossARestart) {
    TestApplication app;
    Prefs().SetInt("count", 1);
    // A whole number stored as a float must come back as a float. GetInt does not find it and
    // returns its default, -1.
    Prefs().SetFloat("volume", 1);
    Prefs().SetFloat("time", 1.7735e9F);
    Prefs().SetString("login", R"({"名":"青"})");
    Prefs().SetString("old", "x");
    Prefs().Save();
    // This follows the save, so the key is gone later only if Restart writes unsaved changes
    // itself.
    Prefs().DeleteKey("old");
    app.Restart();

    EXPECT_EQ(Prefs().GetInt("count"), 1);
    EXPECT_EQ(Prefs().GetFloat("volume"), 1);
    EXPECT_EQ(Prefs().GetInt("volume", -1), -1);
    EXPECT_EQ(Prefs().GetFloat("time"), 1.7735e9F);
    EXPECT_EQ(Prefs().GetString("login"), R"({"名":"青"})");
    EXPECT_FALSE(Prefs().HasKey("old"));
}

TEST(Preferences, EachDamagedFileIsSetAside) {
    TestApplication app;
    const std::string file = app.DataFolder() / "preferences.json";
    // The first text breaks off in the middle; the second is valid JSON with a string where a
    // number belongs.
    for (const char* damaged : {R"({"ints":{"a":)", R"({"ints":{"a":"one"}})"}) {
        app.Restart();
        // The file is written after the restart because the preferences are read at their first
        // use, in the line below.
        WriteFile(file, damaged);
        EXPECT_FALSE(Prefs().HasKey("a"));
        EXPECT_THAT(app.TakeWarnings(), SizeIs(1));
        Prefs().SetInt("a", 2);
    }
    app.Restart();
    EXPECT_EQ(Prefs().GetInt("a"), 2);
    // The numbers in the names keep the second damaged file from replacing the first.
    EXPECT_EQ(ReadFile(file + ".damaged1"), R"({"ints":{"a":)");
    EXPECT_EQ(ReadFile(file + ".damaged2"), R"({"ints":{"a":"one"}})");
}

TEST(Preferences, WhatIsNoFileIsSetAsideAndNeverWaitedOn) {
    TestApplication app;
    const fs::path file = app.DataFolder() / "preferences.json";
    // Opening a pipe that has no writer can block, and reading /dev/zero never ends, so a plain
    // read would hang on either. The map sorts by key: the link comes first and becomes damaged1,
    // the pipe damaged2.
    const std::map<std::string, Action<>> plants{
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); }},
        {"a link to endless bytes", [&] { fs::create_symlink("/dev/zero", file); }},
    };
    for (const auto& [kind, plant] : plants) {
        SCOPED_TRACE(kind);
        Prefs().SetInt("a", 1);
        // This restart writes the value out, so the planted thing takes the place of a good file
        // and the value must be missing afterwards.
        app.Restart();
        fs::remove(file);
        plant();
        app.Restart();
        EXPECT_FALSE(Prefs().HasKey("a"));
        EXPECT_THAT(app.TakeWarnings(), SizeIs(1));
    }
    EXPECT_TRUE(fs::is_symlink(file.string() + ".damaged1"));
    EXPECT_TRUE(fs::is_fifo(file.string() + ".damaged2"));
}

TEST(Preferences, AFailedSaveIsTriedAgain) {
    TestApplication app;
    Prefs().SetInt("a", 1);
    // A folder of the same name makes the save fail. The value must still count as unsaved, so
    // that the restart writes it once the folder is gone.
    fs::create_directory(app.DataFolder() / "preferences.json");
    Prefs().Save();
    EXPECT_THAT(app.TakeErrors(), SizeIs(1));

    fs::remove(app.DataFolder() / "preferences.json");
    app.Restart();
    EXPECT_EQ(Prefs().GetInt("a"), 1);
}

TEST(LogFile, KeepsTheNewestLinesWithinItsLimit) {
    const TemporaryFolder folder;
    // The limit of 12 counts the line end. "one" and "two" take 8 bytes and "three" would make 14,
    // so a new file begins. "three" and "four" take 11, and the long line starts another file, cut
    // to 11 characters and its line end. Each pass opens the log anew, so the size must come from
    // the file on disk.
    for (const char* line : {"one", "two", "three", "four", "a line that is too long"}) {
        LogFile(folder.Path() / "log", 12).WriteLine(line);
    }
    EXPECT_EQ(ReadFile(folder.Path() / "log.old"), "three\nfour\n");
    EXPECT_EQ(ReadFile(folder.Path() / "log"), "a line that\n");
}

TEST(LogFile, WritesThroughNoLinkAndWaitsOnNoPipe) {
    const TemporaryFolder folder;
    const fs::path outside = folder.Path() / "outside";
    const fs::path log = folder.Path() / "log";
    WriteFile(outside, "not a log\n");
    fs::create_symlink(outside, log);
    LogFile(log).WriteLine("one");
    EXPECT_EQ(ReadFile(log), "one\n");
    EXPECT_EQ(ReadFile(outside), "not a log\n");

    fs::remove(log);
    ASSERT_EQ(mkfifo(log.c_str(), S_IRUSR | S_IWUSR), 0);
    // Opening a pipe without a reader could block here. The pipe is moved to the old name and a
    // regular file takes its place.
    LogFile(log).WriteLine("two");
    EXPECT_EQ(ReadFile(log), "two\n");
    EXPECT_TRUE(fs::is_fifo(log.string() + ".old"));

    // A hard link, planted before the log is opened or while it is open.
    fs::remove(log);
    fs::remove(log.string() + ".old");
    fs::create_hard_link(outside, log);
    LogFile open(log);
    open.WriteLine("three");
    EXPECT_EQ(ReadFile(log), "three\n");
    fs::remove(log.string() + ".old");
    // The open log gains a second name. The next line must go to a new file, which leaves "three"
    // alone under that name.
    fs::create_hard_link(log, outside.string() + "2");
    open.WriteLine("four");
    EXPECT_EQ(ReadFile(log), "four\n");
    EXPECT_EQ(ReadFile(outside), "not a log\n");
    EXPECT_EQ(ReadFile(outside.string() + "2"), "three\n");
}

TEST(LogFile, ReceivesTheApplicationsLog) {
    const TestApplication app;
    LogFile::Attach();
    Log::Info("第 {} 年", 3);
    EXPECT_THAT(ReadFile(app.DataFolder() / "qingya.log"), testing::EndsWith("第 3 年\n"));
}

} // namespace
} // namespace Qingya::Testing
