#include "app/Game.h"
#include "config/ConfigHelper.h"
#include "framework/manager/audio/AudioManager.h"
#include "game/helpers/SDKHelper.h"
#include "game/helpers/StaticHelper.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"
#include "services/local/LocalBackend.h"
#include "support/config/TestTables.h"
#include "support/platform/TestWindow.h"

namespace Qingya::Testing {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class StartUp : public testing::Test {
protected:
    bool ComesToShow(std::string_view words) {
        return app.StepUntil([&] { return window.Shows(words); }, 5);
    }

    void LaunchForTheFirstTime() {
        StartGame();
        for (const char* button : {"同意", "游客登录"}) {
            ASSERT_TRUE(ComesToShow(button));
            window.Tap(button);
        }
    }

    TestApplication app;
    TestWindow window{app};
};

TEST_F(StartUp, ReachesTheStartScreenWithTwoTapsAndThenWithNone) {
    LaunchForTheFirstTime();
    ASSERT_TRUE(ComesToShow("开始游戏"));
    // The first screen's music starts although it is asked for before the sound has ever played.
    const Velk::AudioManager& audio = *Velk::AudioManager::Instance();
    ASSERT_TRUE(app.StepUntil([&] { return audio.IsMusicPlaying(); }, 2));
    EXPECT_THAT(audio.CurrentBGMClip()->Name(), testing::HasSubstr("BGM_denglu"));

    app.Restart();
    window.Open();
    StartGame();
    ASSERT_TRUE(app.StepUntil(
        [&] {
            EXPECT_FALSE(window.Texts().empty()) << "the window is never blank on the way";
            return window.Shows("开始游戏") && !Global<Scenes>().IsLoaded("Loader");
        },
        5));
    const auto& shared = GameLogic::StaticHelper::Instance();
    EXPECT_EQ(shared.uid, "10001");
    EXPECT_TRUE(shared.BFreeAD);
    EXPECT_TRUE(shared.BredeemCode);
}

TEST_F(StartUp, APlayerWhoIsNotAdFreeIsPaidForSittingThroughTheCard) {
    Services::LocalBackendSetting::Instance().userId = 7;
    LaunchForTheFirstTime();
    ASSERT_TRUE(ComesToShow("开始游戏"));
    int paid = 0;
    GameLogic::SDKHelper::OfferRewardAd([&] { ++paid; });
    app.Advance(2);
    window.Tap("Card/BtnClose");
    EXPECT_EQ(paid, 0);

    GameLogic::SDKHelper::OfferRewardAd([&] { ++paid; });
    app.Advance(12);
    EXPECT_EQ(paid, 1);
    window.Tap("开始游戏");
}

TEST_F(StartUp, DamagedTablesStopAtADialogThatNamesThemAndQuits) {
    LaunchForTheFirstTime();
    ASSERT_TRUE(ComesToShow("开始游戏"));

    // In place of the shipped rows, two rows of three one-byte numbers: "02  01 01 05  02 02 09".
    ConfigFiles files =
        ShippedFiles({{"MainRoleUpXp", R"([{"ID": 1, "Lv": 1, "Xp": 5}, {"ID": 2, "Lv": 2, "Xp": 9}])"}});
    files["mainroleupxp"][4] = 0xFF;
    const std::string flipped = ConfigHelper::Pack(files);
    // The container's last file is that of the constants.
    const std::string whole = ConfigHelper::Pack(ShippedFiles());
    const struct {
        std::string container;
        const char* logged;
        const char* shown;
    } damages[] = {
        {flipped, "table mainroleupxp, row 2, byte 4: the data ends too soon",
         "AllConfigData 中的表 mainroleupxp。"},
        {whole.substr(0, whole.size() - 3), "table vertical, row 1, byte ",
         "AllConfigData 中的表 vertical。"},
        {whole.substr(0, whole.find("mainroleupxp") + 20),
         "table mainroleupxp, byte 4: the container ends inside this file, after 4 of its ",
         "AllConfigData 中的表 mainroleupxp。"},
        {whole.substr(0, 6), "byte 4: the data ends too soon", "损坏的是 AllConfigData。"},
        // Tables that read, but that the upgrades cannot be set up from.
        {ConfigHelper::Pack(ShippedFiles({{"HeavenElevate", R"([{"Type": "LD", "Grage": 2}])"}})),
         "The tables in AllConfigData cannot set the game up: The upgrade", "损坏的是 AllConfigData。"},
    };
    for (const auto& [container, logged, shown] : damages) {
        app.Restart();
        window.Open();
        Assets().AddText("AllConfigData", container);
        StartGame();
        ASSERT_TRUE(ComesToShow(shown)) << logged;
        EXPECT_TRUE(window.Shows("游戏数据已损坏，青崖岁时记无法启动。"));
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(logged)));
        window.Shot("DamagedTables");
        window.Tap("退出游戏");
        EXPECT_TRUE(App().IsQuitRequested());
    }
}

TEST_F(StartUp, ShippedFilesUnlikeTheirCatalogStopAtADialogThatNamesThemButEditedSettingsStart) {
    LaunchForTheFirstTime();
    ASSERT_TRUE(ComesToShow("开始游戏"));

    const fs::path shipped = fs::read_symlink("/proc/self/exe").parent_path() / "content";
    const auto changed = [](std::string bytes) {
        bytes[bytes.size() / 2] ^= 0x77;
        return bytes;
    };
    const struct {
        const char* file;
        std::string bytes;
        const char* shown;
    } installs[] = {
        {"data/AllConfigData.bytes", changed(ReadFile(shipped / "data/AllConfigData.bytes")),
         "损坏的是 data/AllConfigData.bytes。"},
        {"text/profanity.txt", ReadFile(shipped / "text/profanity.txt").substr(0, 40),
         "损坏的是 text/profanity.txt。"},
        {"screens/home/StartView.qml", ReadFile(shipped / "screens/home/StartView.qml") + "\n",
         "损坏的是 screens/home/StartView.qml。"},
        {"settings/UISetting.json",
         ReplaceAll(ReadFile(shipped / "settings/UISetting.json"), "\"a\": 0.7", "\"a\": 0.5"), nullptr},
    };
    const TemporaryFolder folder;
    for (const auto& [file, bytes, shown] : installs) {
        // The shipped content, linked file by file, but for one file of its own.
        const fs::path install = folder.Path() / fs::path(file).stem();
        fs::create_directory(install);
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const fs::path copy = install / fs::relative(entry.path(), shipped);
            if (entry.is_directory()) {
                fs::create_directory(copy);
            } else {
                fs::create_symlink(entry.path(), copy);
            }
        }
        fs::remove(install / file);
        WriteFile(install / file, bytes);

        app.Settings.ContentFolder = install;
        app.Restart();
        window.Open();
        StartGame();
        if (!shown) {
            EXPECT_TRUE(ComesToShow("开始游戏")) << file;
            continue;
        }
        ASSERT_TRUE(ComesToShow(shown)) << file;
        EXPECT_TRUE(window.Shows("游戏数据已损坏，青崖岁时记无法启动。"));
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(fmt::format("The file {} of", file))));
        window.Tap("退出游戏");
        EXPECT_TRUE(App().IsQuitRequested());
    }
}

} // namespace
} // namespace Qingya::Testing
