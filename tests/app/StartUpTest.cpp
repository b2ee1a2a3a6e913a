/*
 * Starts the game in a test window and follows it to the start screen or to the dialog that ends a
 * damaged start. Most tests launch once to get past consent and login, which a restart remembers,
 * and then restart with other content. That content comes from an asset added in memory, from an
 * install folder of links with some files replaced, or from an update served by a scripted cloud.
 * Added assets and cloud answers are set up between Restart() and StartGame(), while the content
 * folder is set before Restart().
 */
#include "app/Game.h"
#include "config/ConfigHelper.h"
#include "framework/manager/audio/AudioManager.h"
#include "game/helpers/SDKHelper.h"
#include "game/helpers/StaticHelper.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"
#include "services/loader/DamagedInstall.h"
#include "services/loader/Loader.h"
#include "services/local/LocalBackend.h"
#include "support/config/TestTables.h"
#include "support/platform/TestAssets.h"
#include "support/platform/TestWindow.h"
#include "support/services/ScriptedCloud.h"

namespace Qingya::Testing {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class StartUp : public testing::Test {
protected:
    bool ComesToShow(std::string_view words) {
        // The wait has a limit, so words that do not come make this false instead of hanging the
        // test.
        return app.StepUntil([&] { return window.Shows(words); }, 5);
    }

    void LaunchForTheFirstTime() {
        StartGame();
        // Consent comes first and the guest login after it. A failed ASSERT leaves only this
        // helper, so the tests check for the start screen themselves.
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
    // The condition runs again at each step, which lets it check for a blank window all along the
    // way. It asks for the loader's scene to be gone as well, because the start screen's words
    // alone do not show that the change of scenes is over.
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
    // Set before the launch, so that the login finds it. The user in the test above is ad free and
    // would not do here.
    Services::LocalBackendSetting::Instance().userId = 7;
    LaunchForTheFirstTime();
    ASSERT_TRUE(ComesToShow("开始游戏"));
    int paid = 0;
    GameLogic::SDKHelper::OfferRewardAd([&] { ++paid; });
    app.Advance(2);
    window.Tap("Card/BtnClose");
    // Closing the card after 2 pays nothing, while sitting through 12 pays once. The final count
    // of 1 also shows that the closed card does not pay late.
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
    // The container's names are in lower case. Byte 4 is the second row's ID, and 0xFF as the
    // first byte of a number asks for more bytes than the two that follow, so the error is found
    // in row 2 at byte 4.
    files["mainroleupxp"][4] = 0xFF;
    const std::string flipped = ConfigHelper::Pack(files);
    // The container's last file is that of the constants.
    const std::string whole = ConfigHelper::Pack(ShippedFiles());
    // Three bytes off the end fall in the last table. The cut at 20 keeps the 12 letters of the
    // name, 4 bytes between name and contents, and 4 bytes of contents. Six bytes end before a
    // table's name can be read, so the dialog can name the container alone.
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
        // Stands in for the shipped tables in this start, so it has to be there before StartGame()
        // reads them.
        Assets().AddText("AllConfigData", container);
        StartGame();
        ASSERT_TRUE(ComesToShow(shown)) << logged;
        EXPECT_TRUE(window.Shows("游戏数据已损坏，青崖岁时记无法启动。"));
        // One matcher means exactly one error: the damage is logged once, with nothing else beside
        // it. Taking the errors out also leaves none for the next round.
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(logged)));
        window.Shot("DamagedTables");
        window.Tap("退出游戏");
        EXPECT_TRUE(App().IsQuitRequested());
    }
}

// A copy of the shipped content in the folder, linked file by file, but for the files given: each has bytes
// of its own, or is missing when it has none.
fs::path InstallWith(const fs::path& folder, const std::map<std::string, std::optional<std::string>>& files) {
    const fs::path shipped = ShippedContent();
    for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
        // The iterator gives a folder before its contents, so the copy's folder exists by the time
        // files are linked into it.
        const fs::path copy = folder / fs::relative(entry.path(), shipped);
        if (entry.is_directory()) {
            fs::create_directories(copy);
        } else {
            fs::create_symlink(entry.path(), copy);
        }
    }
    for (const auto& [file, bytes] : files) {
        // The link has to go first. Writing to it would follow it and change the shipped file
        // itself, for the other tests too. For a file without bytes this is the whole job.
        fs::remove(folder / file);
        if (bytes) {
            WriteFile(folder / file, *bytes);
        }
    }
    return folder;
}

TEST_F(StartUp, ShippedFilesUnlikeTheirCatalogStopAtADialogThatNamesThemButEditedSettingsStart) {
    LaunchForTheFirstTime();
    ASSERT_TRUE(ComesToShow("开始游戏"));

    const fs::path shipped = ShippedContent();
    std::string changed = ReadFile(shipped / "data/AllConfigData.bytes");
    // XOR with a value other than zero is sure to change the byte. The size stays the same, so it
    // takes the hash to notice.
    changed[changed.size() / 2] ^= 0x77;
    const struct {
        const char* file;
        std::optional<std::string> bytes;
    } damages[] = {
        {"data/AllConfigData.bytes", changed},
        {"data/AllConfigData.bytes", std::nullopt},
        {"text/profanity.txt", ReadFile(shipped / "text/profanity.txt").substr(0, 40)},
        {"screens/home/StartView.qml", ReadFile(shipped / "screens/home/StartView.qml") + "\n"},
    };
    const TemporaryFolder folder;
    int installs = 0;
    const auto start = [&](const std::map<std::string, std::optional<std::string>>& files) {
        // Each start gets a numbered folder of its own, because creating a link fails where an
        // earlier install has left one.
        app.Settings.ContentFolder = InstallWith(folder.Path() / std::to_string(++installs), files);
        app.Restart();
        window.Open();
        StartGame();
    };
    for (const auto& [file, bytes] : damages) {
        start({{file, bytes}});
        ASSERT_TRUE(ComesToShow(fmt::format("损坏的是 {}。", file))) << file;
        EXPECT_TRUE(window.Shows("游戏数据已损坏，青崖岁时记无法启动。"));
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(fmt::format("The file {} of", file))));
        window.Tap("退出游戏");
        EXPECT_TRUE(App().IsQuitRequested());
    }

    // Whoever installs the game may edit any of its settings.
    std::map<std::string, std::optional<std::string>> edited;
    for (const auto& location : ShippedCatalog().WithLabel("settings")) {
        // The added line break changes size and hash but leaves the JSON valid, so a settings file
        // held to the catalog would stop the start.
        edited[location.File] = ReadFile(shipped / location.File) + "\n";
    }
    // If the label matched nothing, the start below would succeed without having tried an edited
    // file.
    ASSERT_EQ(edited.size(), 11U);
    // One file gets a changed value as well, not just a line break more.
    edited["settings/UISetting.json"] =
        ReplaceAll(*edited["settings/UISetting.json"], "\"a\": 0.7", "\"a\": 0.5");
    start(edited);
    EXPECT_TRUE(ComesToShow("开始游戏"));
}

// The shipped catalog, as an update that brings these bytes as the file.
Catalog WithFile(std::string_view file, const std::string& bytes) {
    Catalog update;
    const Catalog shipped = ShippedCatalog();
    for (AssetLocation location : shipped.Locations()) {
        // When no entry has this file, the result is simply the shipped catalog.
        if (location.File == file) {
            // Hash and size are set together to describe the new bytes. The entry's key, type and
            // labels stay as shipped, so the game asks for the file under the same name.
            location.Hash = ContentHash(bytes);
            location.Size = std::ssize(bytes);
        }
        update.Add(std::move(location));
    }
    return update;
}

Catalog WithTables(const std::string& tables) {
    return WithFile("data/AllConfigData.bytes", tables);
}

TEST_F(StartUp, AnInstalledUpdateStartsWithDesignDataOfItsOwn) {
    // The update's tables differ from the shipped ones only after their last entry, which nobody reads.
    const std::string tables = ReadFile(ShippedContent() / "data/AllConfigData.bytes") + "update";
    const Catalog update = WithTables(tables);
    const auto cloud = ScriptedCloud::Install();
    // Only the catalog and the changed tables have answers here. The files that are the same in
    // both catalogs have to come from the shipped content.
    cloud->Respond(std::string(Catalog::FileName), WebResponse::Reply(200, update.ToJson()));
    cloud->Respond("AllConfigData.bytes", WebResponse::Reply(200, tables));
    Assets().AddText("ContentSetting", R"({"address": "https://content.test"})");

    const auto startsOnTheUpdate = [&] {
        ASSERT_TRUE(ComesToShow("开始游戏"));
        // Current() and BuiltIn() are one object while no update is in force, so comparing
        // addresses tells which content runs. The text then shows that the tables are the
        // update's.
        EXPECT_NE(&Assets().Current(), &Assets().BuiltIn());
        EXPECT_EQ(Assets().LoadNow<TextAsset>("AllConfigData")->Text(), tables);
    };
    LaunchForTheFirstTime();
    startsOnTheUpdate();
    // From the installed copy alone.
    app.Restart();
    window.Open();
    StartGame();
    startsOnTheUpdate();
}

TEST_F(StartUp, WhatTheLoaderIsMadeOfIsHeldToTheCatalogBeforeItIsRead) {
    const fs::path shipped = ShippedContent();
    const std::string catalog = ReadFile(shipped / Catalog::FileName);
    // The catalog holds an entry per line, and the next line cuts this one out with its line
    // break. If the entry were not found, substr would throw, so a change of format fails the test
    // instead of emptying it of meaning.
    const std::string loaderLine = catalog.substr(catalog.find(R"({"key":"Loader",)"));
    const std::string loaderEntry = loaderLine.substr(0, loaderLine.find('\n') + 1);
    // The type is changed within the one entry, which is then put back. Replacing it across the
    // whole catalog would change the other templates too.
    const auto loaderAs = [&](std::string_view type) {
        return ReplaceAll(
            catalog, loaderEntry,
            ReplaceAll(loaderEntry, R"("type":"template")", fmt::format(R"("type":"{}")", type)));
    };
    // An empty string is a file without bytes, while nullopt is a file that is missing. The last
    // four keep the catalog readable but leave it without a template called Loader.
    const struct {
        const char* file;
        std::optional<std::string> bytes;
        const char* logged;
    } damages[] = {
        {"screens/kit/View.qml", "", "The file screens/kit/View.qml of"},
        {"screens/loader/Loader.qml", "", "The file screens/loader/Loader.qml of"},
        {"screens/kit/IconButton.qml", ReadFile(shipped / "screens/kit/IconButton.qml").substr(0, 99),
         "The file screens/kit/IconButton.qml of"},
        {"screens/kit/qmldir", ReadFile(shipped / "screens/kit/qmldir") + "Extra 1.0 Extra.qml\n",
         "The file screens/kit/qmldir of"},
        {"text/Proto/Privacy.txt", ReadFile(shipped / "text/Proto/Privacy.txt") + "!",
         "The file text/Proto/Privacy.txt of"},
        {"catalog.json", std::nullopt, "its catalog.json is missing or malformed"},
        {"catalog.json", "[" + catalog.substr(1), "its catalog.json is missing or malformed"},
        {"catalog.json", ReplaceAll(catalog, loaderEntry, ""), "catalog.json names no template 'Loader'"},
        {"catalog.json", loaderAs("text"), "catalog.json names no template 'Loader'"},
        {"catalog.json", loaderAs("sprite"), "catalog.json names no template 'Loader'"},
        {"catalog.json", loaderAs("skeleton"), "catalog.json names no template 'Loader'"},
    };
    const TemporaryFolder folder;
    int installs = 0;
    for (const auto& [file, bytes, logged] : damages) {
        app.Settings.ContentFolder = InstallWith(folder.Path() / std::to_string(++installs), {{file, bytes}});
        app.Restart();
        // Runs with neither an open window nor StartGame(), since this check comes before both.
        // The exception carries the words for the player, and the log has the details.
        EXPECT_THAT([] { Services::Loader::CheckOwnFiles(); },
                    testing::ThrowsMessage<Services::DamagedInstallError>(
                        HasSubstr(fmt::format("损坏的是 {}。", file))))
            << logged;
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(logged)));
    }

    // Neither the game's other files nor its settings are the loader's: the start holds the one kind to the
    // catalog and lets the other be edited.
    app.Settings.ContentFolder = InstallWith(
        folder.Path() / "other",
        {{"screens/home/StartView.qml", ""},
         {"settings/LoaderSetting.json", ReadFile(shipped / "settings/LoaderSetting.json") + "\n"}});
    app.Restart();
    // The emptied StartView.qml is damage as well, but the loader does not use it, so it is left
    // for the start itself to find.
    EXPECT_NO_THROW(Services::Loader::CheckOwnFiles());
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST_F(StartUp, AnUpdateThatCouldNotStartTheGameIsRefusedOrDroppedAndTheGamesOwnContentStartsIt) {
    LaunchForTheFirstTime();
    ASSERT_TRUE(ComesToShow("开始游戏"));
    // The tables may be left out for updates that are refused by their catalog alone.
    const auto launch = [&](const Catalog& update, const std::string& tables = {}) {
        app.Restart();
        window.Open();
        const auto cloud = ScriptedCloud::Install();
        cloud->Respond(std::string(Catalog::FileName), WebResponse::Reply(200, update.ToJson()));
        cloud->Respond("AllConfigData.bytes", WebResponse::Reply(200, tables));
        Assets().AddText("ContentSetting", R"({"address": "https://content.test"})");
        StartGame();
    };
    const fs::path installed = app.DataFolder() / "content";

    Catalog withoutTables;
    const Catalog shipped = ShippedCatalog();
    for (const AssetLocation& location : shipped.Locations()) {
        if (location.Key != "AllConfigData") {
            withoutTables.Add(location);
        }
    }
    // One update lacks just the tables and the other lacks everything. Both are turned down on
    // reading the catalog, so the content folder is not even created and the start goes on with
    // the built-in content.
    for (const Catalog& update : {withoutTables, Catalog()}) {
        launch(update);
        ASSERT_TRUE(ComesToShow("开始游戏"));
        EXPECT_EQ(&Assets().Current(), &Assets().BuiltIn());
        EXPECT_THAT(app.TakeWarnings(), ElementsAre(HasSubstr("lacks '")));
        EXPECT_FALSE(fs::exists(installed));
    }

    // Tables of its own that read but cannot set the game up.
    const std::string tables =
        ConfigHelper::Pack(ShippedFiles({{"HeavenElevate", R"([{"Type": "LD", "Grage": 2}])"}}));
    const Catalog update = WithTables(tables);
    launch(update, tables);
    // These tables match their catalog, so the update is accepted and the trouble shows only when
    // the game is set up from them. This start ends at the dialog, and dropping the update is what
    // lets the next one through.
    ASSERT_TRUE(ComesToShow("损坏的是 AllConfigData。"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("cannot set the game up")));
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(HasSubstr("is dropped")));
    EXPECT_FALSE(fs::exists(installed));

    // With no content server at all.
    app.Restart();
    // The content address is not added again after this restart, so the start depends on what the
    // last one left in the data folder.
    window.Open();
    StartGame();
    ASSERT_TRUE(ComesToShow("开始游戏"));
    EXPECT_EQ(&Assets().Current(), &Assets().BuiltIn());
}

// The catalog and its one file of its own, served from the address in the content settings.
void Serve(const Catalog& update, std::string_view file, const std::string& bytes) {
    // Call this after Restart() and before StartGame(). The file is answered for by the last part
    // of its path, so the folder it lies in does not matter.
    const auto cloud = ScriptedCloud::Install();
    cloud->Respond(std::string(Catalog::FileName), WebResponse::Reply(200, update.ToJson()));
    cloud->Respond(fs::path(file).filename(), WebResponse::Reply(200, bytes));
    Assets().AddText("ContentSetting", R"({"address": "https://content.test"})");
}

// The import is valid and the second line cannot be parsed, which gives the "Expected token" that
// the tests look for in the log.
constexpr const char* NotATemplate = "import QtQuick\nThis is not a template {{{ ;;\n";

TEST_F(StartUp, AnUpdateWhoseLoaderCannotBeBuiltIsDroppedBeforeTheWindowOpensAndThatStartRunsOnTheGamesOwn) {
    LaunchForTheFirstTime();
    ASSERT_TRUE(ComesToShow("开始游戏"));
    const fs::path installed = app.DataFolder() / "content";
    // An update whose templates can all be built stays in force.
    app.Restart();
    window.Open();
    Serve(WithFile("text/profanity.txt", "update"), "text/profanity.txt", "update");
    StartGame();
    ASSERT_TRUE(ComesToShow("开始游戏"));
    app.Restart();
    Services::Loader::CheckOwnFiles();
    window.Open();
    StartGame();
    ASSERT_TRUE(ComesToShow("开始游戏"));
    // The update's text is still the one loaded, so CheckOwnFiles() has not dropped an update
    // whose templates are in order.
    EXPECT_EQ(Assets().LoadNow<TextAsset>("profanity")->Text(), "update");

    // The loader reads the kit's View, and the later screens alone its ScrollGrid. Its Theme is a singleton,
    // which no template is built from but those that import the kit.
    const std::string brokenSingleton = std::string("pragma Singleton\n") + NotATemplate;
    const struct {
        const char* file;
        std::string bytes;
    } updates[] = {
        {"screens/loader/Loader.qml", NotATemplate},
        {"screens/kit/View.qml", NotATemplate},
        {"screens/kit/ScrollGrid.qml", NotATemplate},
        {"screens/kit/Theme.qml", brokenSingleton},
    };
    // Each round ends with its update dropped, so the next file is tried on the game's own content
    // and not on top of the last broken one.
    for (const auto& [file, bytes] : updates) {
        // The start that installs it is already on the game's own loader.
        app.Restart();
        window.Open();
        Serve(WithFile(file, bytes), file, bytes);
        StartGame();
        ASSERT_TRUE(ComesToShow("开始游戏")) << file;
        // The broken file gets installed, because its hash and size are those the catalog gives.
        // Matching the catalog says nothing about whether a template can be built.
        ASSERT_NE(&Assets().Current(), &Assets().BuiltIn());

        // Without the server, as main() starts: the check comes before the window.
        app.Restart();
        // Nothing is thrown although an error is logged: the game's own content is whole, so
        // falling back to it is enough to go on.
        EXPECT_NO_THROW(Services::Loader::CheckOwnFiles());
        EXPECT_THAT(app.TakeErrors(), ElementsAre(AllOf(HasSubstr("cannot be built"), HasSubstr(file),
                                                        HasSubstr("Expected token"))));
        EXPECT_THAT(app.TakeWarnings(), ElementsAre(HasSubstr("so that this start runs on the game's own")));
        EXPECT_EQ(&Assets().Current(), &Assets().BuiltIn());
        // With the folder gone, later starts do not come upon the same update again.
        EXPECT_FALSE(fs::exists(installed));
        window.Open();
        StartGame();
        EXPECT_TRUE(ComesToShow("开始游戏")) << file;
    }
}

TEST_F(StartUp, AnUpdateWithAScreenThatCannotBeBuiltStopsAtADialogThatNamesItAndIsDropped) {
    LaunchForTheFirstTime();
    ASSERT_TRUE(ComesToShow("开始游戏"));
    const char* file = "screens/home/StartView.qml";
    app.Restart();
    window.Open();
    // The start screen is no part of the loader, so this trouble comes up in the same start that
    // installs the update, with the window already open. That is why the player sees a dialog
    // here, and the fallback has to wait for the next start.
    Serve(WithFile(file, NotATemplate), file, NotATemplate);
    StartGame();
    ASSERT_TRUE(ComesToShow("损坏的是 screens/home/StartView.qml。"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(AllOf(HasSubstr("The template screens/home/StartView.qml of "
                                                              "'StartView' cannot be built"),
                                                    HasSubstr("Expected token"))));
    // The warning speaks of the next start, unlike the one for a broken loader, which speaks of
    // this start.
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(HasSubstr("so that the next start runs on the game's own")));
    EXPECT_FALSE(fs::exists(app.DataFolder() / "content"));

    app.Restart();
    // An exception here would fail the test, so this also shows that nothing of the dropped update
    // is left to trip the check.
    Services::Loader::CheckOwnFiles();
    window.Open();
    StartGame();
    ASSERT_TRUE(ComesToShow("开始游戏"));
    EXPECT_EQ(&Assets().Current(), &Assets().BuiltIn());
}

} // namespace
} // namespace Qingya::Testing
