/*
 * Exercises reading and replacing files against a real temporary folder. Reading must return every
 * byte whatever size the file reports, and must refuse links, special files and files over the
 * limit with an error that IsWrongKindOfFile recognises. Replacing must put a new file under the
 * name without writing through a link, and must clean up its own temporaries but nothing else.
 */
#include "platform/core/Files.h"

#include "support/platform/Seams.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <set>
#include <string>

namespace Qingya::Testing {
namespace {

TEST(Files, ReadWholeFilesWhateverSizeTheySayTheyAre) {
    const TemporaryFolder folder;
    // The sizes lie around 65,536 to catch a mistake at the edge of a block, and the last one
    // needs several blocks.
    for (const std::size_t size : {0, 1, 65'535, 65'536, 65'537, 300'001}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        for (std::size_t at = 0; at < size; ++at) {
            // The pattern repeats every 251 bytes, which does not divide 65,536, so a block that
            // is lost or read twice shows up: byte 0 is 0, while byte 65,536 is 25 * 7 = 175.
            bytes[at] = static_cast<char>(at * 7 % 251);
        }
        WriteFile(folder.Path() / "bytes", bytes, Flush::No);
        EXPECT_EQ(ReadFile(folder.Path() / "bytes"), bytes);
    }
    // Such a file says that it is empty.
    const std::string status = ReadFile("/proc/self/status");
    // Searching backwards from position 0 can match at the very start and nowhere else.
    EXPECT_EQ(status.rfind("Name:", 0), 0U);
    EXPECT_NE(status.find("VmRSS:"), std::string::npos);
}

TEST(Files, ReadOnlyARegularFileWithinItsLimit) {
    const TemporaryFolder folder;
    const std::filesystem::path outside = folder.Path() / "outside";
    WriteFile(outside, "bytes of another file");
    const auto plant = [&](const std::string& name, auto make) {
        const std::filesystem::path file = folder.Path() / name;
        make(file);
        return file;
    };
    // Each of these once blocked for good, grew without end, or was read as if it were a save.
    const std::filesystem::path wrong[] = {
        plant("pipe", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); }),
        plant("zeros", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }),
        plant("link", [&](const auto& file) { std::filesystem::create_symlink(outside, file); }),
        plant("folder", [](const auto& file) { std::filesystem::create_directory(file); }),
    };
    for (const auto& file : wrong) {
        SCOPED_TRACE(file.filename().string());
        // Caught by hand because the error code matters here as well as the type. The link is
        // refused even though its target is an ordinary file that can be read by its own name.
        try {
            ReadFile(file);
            ADD_FAILURE() << "read";
        } catch (const std::system_error& failure) {
            EXPECT_TRUE(IsWrongKindOfFile(failure.code())) << failure.what();
        }
    }
    // The text is exactly 21 bytes long, so the limit itself is still allowed, and 20 is the first
    // that fails.
    EXPECT_EQ(ReadFile(outside, 21), "bytes of another file");
    // Whether the size is known before or found in reading.
    for (const auto& [file, limit] : {std::pair{outside, 20}, {"/proc/self/status", 100}}) {
        SCOPED_TRACE(file);
        try {
            ReadFile(file, limit);
            ADD_FAILURE() << "read";
        } catch (const std::system_error& failure) {
            EXPECT_EQ(failure.code(), std::errc::file_too_large);
            EXPECT_TRUE(IsWrongKindOfFile(failure.code()));
        }
    }
    try {
        ReadFile(folder.Path() / "missing");
    } catch (const std::system_error& failure) {
        // An absent file must stay distinguishable from one that is there but unusable.
        EXPECT_FALSE(IsWrongKindOfFile(failure.code()));
    }
}

TEST(Files, AReplacementWritesThroughNoLinkAndLeavesNoTemporary) {
    const TemporaryFolder folder;
    const std::filesystem::path outside = folder.Path() / "outside";
    const std::filesystem::path store = folder.Path() / "store";
    std::filesystem::create_directory(store);
    const std::filesystem::path file = store / "record";
    // A link where the file goes, and others where a temporary of a name made from it could go.
    WriteFile(outside, "not ours");
    // The new file has to take the place of the link. Opening the name for writing would follow it
    // and overwrite the file outside.
    std::filesystem::create_symlink(outside, file);
    std::filesystem::create_symlink(outside, file.string() + ".tmp");
    std::filesystem::create_directory(file.string() + ".new");
    // The first round replaces the link, the second the regular file that the first one left.
    for (const Flush flush : {Flush::No, Flush::ToDisk}) {
        ReplaceFile(file, "ours", flush);
        EXPECT_EQ(ReadFile(file), "ours");
    }
    EXPECT_EQ(ReadFile(outside), "not ours");
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A folder that cannot be replaced fails the write, and its temporary goes.
    std::filesystem::create_directory(store / "folder");
    // A file cannot be renamed over a folder, so this fails at the last step, when the temporary
    // already exists.
    EXPECT_THROW(ReplaceFile(store / "folder", "ours"), std::system_error);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(store)) {
        names.insert(entry.path().filename());
    }
    // The set sorts the names, as a folder is listed in no particular order. The planted
    // record.tmp and record.new must survive, since they are not the temporaries of a write.
    EXPECT_THAT(names, testing::ElementsAre("folder", "record", "record.new", "record.tmp"));
}

TEST(Files, AReplacementClearsTheTemporariesThatKilledWritesLeftBehind) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "record";
    const std::filesystem::path outside = folder.Path() / "outside";
    WriteFile(outside, "not ours");
    WriteFile(folder.Path() / "record.a1B2c3.tmp", "cut short");
    // Clearing this one must remove the link and leave its target alone.
    std::filesystem::create_symlink(outside, folder.Path() / "record.Z9y8X7.tmp");
    WriteFile(folder.Path() / "other.a1B2c3.tmp", "another file's");
    ReplaceFile(file, "ours");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.insert(entry.path().filename());
    }
    // A temporary belongs to the file whose name it starts with, so the one for other stays: a
    // write to that file may still be using it.
    EXPECT_THAT(names, testing::ElementsAre("other.a1B2c3.tmp", "outside", "record"));
    EXPECT_EQ(ReadFile(outside), "not ours");
}

} // namespace
} // namespace Qingya::Testing
