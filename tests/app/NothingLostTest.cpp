/*
 * Plays the game in a session and then takes away what its saves rely on: the room on the disk, or
 * one file of the data folder at a time. The folder is read into a map from path to bytes, which
 * serves to compare with and to rebuild the folder from. The damage is done while the session is
 * not running, so that the next launch is what meets it.
 */
#include "framework/save/UniversalSaveManager.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "playthrough/SensibleHand.h"
#include "support/platform/FileSizeLimit.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace Qingya::Playthrough {
namespace {

namespace fs = std::filesystem;
using Store = Velk::UniversalSaveManager;

// A player in the second year of a first life.
class NothingLost : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PlayToYear(2)); }

    bool Reach(const std::string& screen) {
        return hand.PlayUntil([&] { return session.TopScreen() && session.TopScreen()->Name() == screen; });
    }
    bool PlayToYear(int year) {
        return Reach("MainView") && hand.PlayUntil([&] { return Simulation::Year() == year; });
    }

    std::map<fs::path, std::string> ReadDataFolder() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(session.DataFolder())) {
            if (entry.is_regular_file()) {
                files[entry] = ReadFile(entry);
            }
        }
        return files;
    }

    // The hand plays on this session, so the session is declared first: it is then built before
    // the hand and destroyed after it.
    Session session{{.WindowSize = {270, 540}}};
    SensibleHand hand{session, 1};
};

TEST_F(NothingLost, WithAFullDiskTheGamePlaysOnAndTheEarlierSaveStays) {
    const auto saved = ReadDataFolder();
    const auto playOnAndRestart = [&] {
        // The limit holds until the lambda returns, so the relaunch runs without room too. Writing
        // past it fails with EFBIG, whose text the errors are checked for.
        const Testing::FileSizeLimit fullDisk(0);
        const bool hasPlayedOn = PlayToYear(3);
        session.Launch();
        return hasPlayedOn && Reach("MainView");
    };
    ASSERT_TRUE(playOnAndRestart());
    EXPECT_EQ(Simulation::Year(), 2);
    // Comparing the whole folder also shows that no half-written or temporary file is left behind.
    EXPECT_EQ(ReadDataFolder(), saved);

    // Taking the errors out empties the list, so the last check of this test sees only what came
    // after there was room.
    const auto complaints = std::exchange(session.Result().Errors, {});
    EXPECT_THAT(complaints, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(complaints, testing::Each(testing::HasSubstr(std::strerror(EFBIG))));

    // Once there is room again, so is there a save.
    ASSERT_TRUE(PlayToYear(3));
    session.Launch();
    ASSERT_TRUE(Reach("MainView"));
    EXPECT_EQ(Simulation::Year(), 3);
    EXPECT_THAT(session.Result().Errors, testing::IsEmpty());
}

// The last three are what another program may leave at a file's name.
enum class Damage { Cut, Garbled, Removed, Folder, Pipe, EndlessLink };
// Looked up by the index of the test's parameter, so this order and that of the values in the
// instantiation have to agree.
constexpr std::array DamageNames{"Cut", "Garbled", "Removed", "Folder", "Pipe", "EndlessLink"};

class NothingLostToDamage : public NothingLost, public testing::WithParamInterface<Damage> {
protected:
    void Inflict(const fs::path& file, std::string bytes) const {
        if (GetParam() == Damage::Removed) {
            fs::remove(file);
        } else if (GetParam() == Damage::Folder) {
            fs::remove(file);
            // With something inside, the folder cannot be removed by a plain remove or replaced by
            // renaming a file onto it.
            fs::create_directories(file / "kept");
        } else if (GetParam() == Damage::Pipe) {
            fs::remove(file);
            // Opening a pipe for reading waits for a writer, so a game that just opened the file
            // would hang here.
            ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0);
        } else if (GetParam() == Damage::EndlessLink) {
            fs::remove(file);
            // A read to the end of this file would not finish.
            fs::create_symlink("/dev/zero", file);
        } else if (GetParam() == Damage::Cut) {
            WriteFile(file, bytes.substr(0, bytes.size() / 2));
        } else {
            // Inverts every third byte in the middle third and keeps the length: of 90 bytes, the
            // ten at 30, 33 and so on up to 57. An empty file stays empty.
            for (std::size_t place = bytes.size() / 3; place < bytes.size() * 2 / 3; place += 3) {
                bytes[place] = static_cast<char>(~bytes[place]);
            }
            WriteFile(file, bytes);
        }
    }

    // Whatever stands in the data folder goes, what the damage put there and set aside included.
    void Restore(const std::map<fs::path, std::string>& files) const {
        for (const auto& entry : fs::directory_iterator(session.DataFolder())) {
            // For a link this removes the link and not what it points to, so /dev/zero is left
            // alone.
            fs::remove_all(entry);
        }
        for (const auto& [file, bytes] : files) {
            CreatePrivateFolder(file.parent_path());
            WriteFile(file, bytes);
        }
    }
};

TEST_P(NothingLostToDamage, TheGameStartsWhicheverFileIsHitAndBackupsComeBack) {
    session.Quit();
    const auto intact = ReadDataFolder();
    int restored = 0;
    for (const auto& [file, bytes] : intact) {
        SCOPED_TRACE(file.lexically_relative(session.DataFolder()).string());
        Restore(intact);
        Inflict(file, bytes);
        session.Launch();
        ASSERT_TRUE(Reach("StartView"));
        session.Wait(1);

        // A life that has ended is one whose file has been removed.
        const bool isLifeOver = GetParam() == Damage::Removed && file.filename() == "GlobalStorageSaveData";
        EXPECT_TRUE(session.Window().Shows(isLifeOver ? "开始游戏" : "继续游戏"));

        const auto backup = intact.find(file.parent_path() / Store::GetBackupFilename(file.filename()));
        // Either content will do, as the backup may differ from the last save. A removed file is
        // not expected to come back.
        if (backup != intact.end() && GetParam() != Damage::Removed) {
            const Json record = Store::Decode(ReadFile(file));
            EXPECT_TRUE(record == Store::Decode(backup->second) || record == Store::Decode(bytes)) << record;
            ++restored;
        }
        session.Quit();
    }
    // Keeps the test from passing when no file had a backup to compare.
    EXPECT_TRUE(restored > 0 || GetParam() == Damage::Removed);
}

INSTANTIATE_TEST_SUITE_P(, NothingLostToDamage,
                         testing::Values(Damage::Cut, Damage::Garbled, Damage::Removed, Damage::Folder,
                                         Damage::Pipe, Damage::EndlessLink),
                         [](const auto& test) { return DamageNames.at(test.index); });

} // namespace
} // namespace Qingya::Playthrough
