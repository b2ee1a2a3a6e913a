/*
 * Takes content updates through their whole cycle against a loopback server: check the remote
 * catalog, download what it lists, install it, and restart to see what stays in force. The fixture
 * keeps two content folders, one with the game's own files and one that the server reads from.
 * Publish rewrites the remote folder, Update pairs a check with a download, and Restart brings the
 * application up again. Progress texts and completion flags pile up across restarts, so the
 * expected lists cover a test from its start.
 */
#include "framework/manager/ResManager.h"
#include "platform/assets/ContentFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "support/platform/TestAssets.h"
#include "support/platform/TestServer.h"

#include <atomic>

namespace Qingya::Testing {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Velk::ResManager;

constexpr std::size_t Megabyte = 1 << 20;

// The game's own content says "old"; a real server on loopback offers a newer one.
class ContentUpdates : public testing::Test {
protected:
    void SetUp() override {
        WriteTextContent(_builtIn.Path(), {{"Story", "old"}, {"Kept", "kept"}});
        Publish("new");
        _app.Settings.ContentFolder = _builtIn.Path();
        Restart();
    }

    void Publish(std::string story) const {
        // Padding makes each published story exactly half a megabyte, so versions differ in hash
        // but not in size. Story() trims the padding off again.
        story.resize(Megabyte / 2, ' ');
        WriteTextContent(_remote.Path(),
                         {{"Story", story}, {"Kept", "kept"}, {"新 章", std::string(Megabyte, 'x')}});
    }

    void Restart() {
        _app.Restart();
        SetAddress(_server.Address());
        ResManager::ProgressEvent() = [this](float, const std::string& text) { _progress.push_back(text); };
        ResManager::CompletionEvent() = [this](bool success) { _completions.push_back(success); };
    }

    static void SetAddress(const std::string& address) {
        Assets().AddText("ContentSetting", R"({"address": ")" + address + "\"}");
    }

    Velk::UpdateCheck Check() { return TestServer::Await(_app, ResManager::CheckUpdate()); }
    void Update(bool showPercent = false) {
        TestServer::Await(_app, ResManager::DownloadAssets(Check().Keys.value(), showPercent));
    }
    static std::string Story() { return std::string(Trim(Assets().LoadNow<TextAsset>("Story")->Text())); }

    ServerReply Serve(const WebRequest& request) {
        ++_requests;
        // The leading slash is cut off because joining a rooted path would discard the remote
        // folder and start from the root of the file system.
        const fs::path file = _remote.Path() / request.Url.substr(1);
        if (!fs::exists(file)) {
            return {.Status = 404};
        }
        const bool cut = _cutting && request.Url.ends_with("章.txt");
        return {.Body = ReadFile(file), .CutAfter = cut ? std::optional(Megabyte / 2) : std::nullopt};
    }

    TemporaryFolder _builtIn;
    TemporaryFolder _remote;
    std::atomic<int> _requests = 0;
    std::atomic<bool> _cutting = false;
    std::vector<std::string> _progress;
    std::vector<bool> _completions;
    // Declared after everything that Serve uses and before the application, so destruction ends
    // the application first, then the server, and only then the counters and folders.
    TestServer _server{[this](const WebRequest& request) { return Serve(request); }};
    TestApplication _app{TestServer::ClientSettings()};
};

TEST_F(ContentUpdates, DownloadWhatChangedAndUseItFromThenOn) {
    const auto check = Check();
    EXPECT_TRUE(check.Needed);
    // Half a megabyte of story plus one megabyte for the new file. Kept is among the keys but adds
    // nothing, since the game already has that content.
    EXPECT_EQ(check.Size, "1.50");
    ASSERT_THAT(check.Keys, testing::Optional(ElementsAre("Kept", "Story", "新 章")));
    EXPECT_EQ(Story(), "old");

    TestServer::Await(_app, ResManager::DownloadAssets(*check.Keys, false));
    // One request for the catalog and two for files; Kept is not fetched.
    EXPECT_EQ(_requests, 3);
    EXPECT_EQ(_progress.front(), "0.00MB/1.50MB");
    EXPECT_THAT(_progress, Contains("0.50MB/1.50MB"));
    EXPECT_THAT(_completions, ElementsAre(true));
    EXPECT_EQ(Story(), "new");
    EXPECT_EQ(Assets().LoadBuiltIn<TextAsset>("Story")->Text(), "old");

    Restart();
    EXPECT_FALSE(Check().Needed);
    EXPECT_EQ(Story(), "new");
    EXPECT_EQ(Assets().LoadNow<TextAsset>("Kept")->Text(), "kept");
}

TEST_F(ContentUpdates, ATamperedFileLeavesThePreviousUpdateInForce) {
    Update(true);
    EXPECT_THAT(_progress, Contains("33%"));
    Publish("newer");
    // The catalog still holds the hash of the newer story. The replacement has the same length, so
    // only the hash can give it away.
    WriteFile(_remote.Path() / "text/Story.txt", std::string(Megabyte / 2, '!'));
    Update();
    EXPECT_THAT(_completions, ElementsAre(true, false));
    EXPECT_THAT(_app.TakeWarnings(), ElementsAre(HasSubstr("hash")));
    EXPECT_EQ(Story(), "new");
    Restart();
    EXPECT_EQ(Story(), "new");
}

TEST_F(ContentUpdates, ACutDownloadChangesNothingAndCanBeTakenUpAgain) {
    _cutting = true;
    const auto keys = Check().Keys.value();
    TestServer::Await(_app, ResManager::DownloadAssets(keys, false));
    EXPECT_EQ(Story(), "old");
    // Of the 1.5 MB, the finished story's half no longer counts, while the broken file still
    // counts in full.
    EXPECT_EQ(_app.Await(ResManager::GetDownloadSize(keys)), Megabyte);

    _cutting = false;
    TestServer::Await(_app, ResManager::DownloadAssets(keys, false));
    EXPECT_THAT(_completions, ElementsAre(false, true));
    EXPECT_EQ(Story(), "new");
}

TEST_F(ContentUpdates, ACatalogThatNeedsNoDownloadComesIntoForceAtOnce) {
    // Story now has the same bytes as the built-in Kept. Content is matched by what it holds and
    // not by its key, so nothing needs fetching and the new catalog applies within the check
    // itself.
    WriteTextContent(_remote.Path(), {{"Story", "kept"}, {"Kept", "kept"}});
    const auto check = Check();
    EXPECT_FALSE(check.Needed || check.Keys);
    EXPECT_EQ(check.Size, "");
    EXPECT_EQ(Story(), "kept");

    // A file of no bytes is there as soon as its catalog is.
    WriteTextContent(_remote.Path(), {{"Story", "old"}, {"Kept", "kept"}, {"Empty", ""}});
    _requests = 0;
    EXPECT_FALSE(Check().Needed);
    EXPECT_EQ(_requests, 1);
    ASSERT_TRUE(Assets().Contains("Empty"));
    EXPECT_EQ(Assets().LoadNow<TextAsset>("Empty")->Text(), "");
    Restart();
    EXPECT_TRUE(Assets().Contains("Empty"));
    EXPECT_THAT(_app.TakeWarnings(), testing::IsEmpty());
}

TEST_F(ContentUpdates, ACatalogWithoutAKeyOfTheGamesOwnIsRefusedAndSoIsOneInstalledSo) {
    const fs::path catalog = _remote.Path() / Catalog::FileName;
    // The last two entries read the intact catalog while the array is built, before the loop
    // overwrites it, so each differs from it in one respect only.
    const struct {
        std::string json;
        const char* logged;
    } refusals[] = {
        {R"({"version":1,"assets":[]})", "lacks 'Kept'"},
        {ReplaceAll(ReadFile(catalog), R"({"key":"Kept",)", R"({"key":"Other",)"), "lacks 'Kept'"},
        {ReplaceAll(ReadFile(catalog), R"("type":"text","labels":[],"file":"text/Kept.txt")",
                    R"("type":"template","labels":[],"file":"text/Kept.txt")"),
         "changes the type of 'Kept'"},
    };
    for (const auto& [json, logged] : refusals) {
        WriteFile(catalog, json);
        EXPECT_FALSE(Check().Needed) << logged;
        EXPECT_THAT(_app.TakeWarnings(), ElementsAre(HasSubstr(logged)));
        EXPECT_FALSE(fs::exists(_app.DataFolder() / "content")) << logged;
        EXPECT_EQ(Story(), "old");
    }

    // As an earlier build, which took any catalog, would have installed it.
    Publish("new");
    Update();
    const fs::path installed = Assets().Current().Root();
    WriteTextContent(installed, {{"Story", "new"}});
    // The installed folder is named after the hash of its catalog, so a rewritten catalog needs
    // the folder renamed and the record changed to match. That leaves the missing key as the one
    // thing to object to.
    const std::string version = ContentHash(ReadFile(installed / Catalog::FileName));
    fs::rename(installed, installed.parent_path() / version);
    const std::string record = ReadFile(installed.parent_path() / "installed.json");
    WriteFile(installed.parent_path() / "installed.json",
              ReplaceAll(record, installed.filename().string(), version));
    Restart();
    EXPECT_EQ(Story(), "old");
    EXPECT_THAT(_app.TakeWarnings(), ElementsAre(HasSubstr("lacks 'Kept'")));
    EXPECT_FALSE(fs::exists(_app.DataFolder() / "content"));
}

// Two things undo an update at the next start: an installed file that was altered, and game
// content that changed since the update was installed.
TEST_F(ContentUpdates, InstalledContentIsDroppedWhenItOrTheGameChanges) {
    Update();
    WriteFile(Assets().Current().Root() / "text/Story.txt", "altered");
    Restart();
    EXPECT_EQ(Story(), "old");

    Update();
    WriteTextContent(_builtIn.Path(), {{"Story", "rebuilt"}});
    Restart();
    EXPECT_EQ(Story(), "rebuilt");
}

TEST_F(ContentUpdates, ABadAddressOrCatalogIsNoUpdate) {
    // None of these leads to a request: no address, plain http to a host other than loopback, and
    // a scheme that is not http.
    for (const std::string address : {"", "http://content.invalid", "file:///tmp"}) {
        SetAddress(address);
        EXPECT_FALSE(Check().Needed) << address;
    }
    EXPECT_EQ(_requests, 0);

    SetAddress(_server.Address());
    const fs::path catalog = _remote.Path() / Catalog::FileName;
    // First a file path that climbs out of the content folder, then text that is not JSON. Both
    // strings exist before the loop first overwrites the catalog.
    for (const std::string& text :
         {ReplaceAll(ReadFile(catalog), "text/Story", "../../Story"), std::string("<html>")}) {
        WriteFile(catalog, text);
        EXPECT_FALSE(Check().Needed);
    }
    fs::remove(catalog);
    EXPECT_FALSE(Check().Needed);
    EXPECT_EQ(Story(), "old");
}

TEST_F(ContentUpdates, DeletingTheCacheFollowsNoLink) {
    const fs::path cache = _app.DataFolder() / "content-cache";
    fs::create_directory_symlink(_remote.Path(), cache);
    ResManager::DeleteCatalogCache();
    // This makes a real folder only if the link itself is gone; the second deletion then meets a
    // link inside the cache.
    fs::create_directory(cache);
    fs::create_directory_symlink(_remote.Path(), cache / "link");
    ResManager::DeleteCatalogCache();
    EXPECT_FALSE(fs::exists(cache));
    EXPECT_TRUE(fs::exists(_remote.Path() / "text/Story.txt"));
}

TEST_F(ContentUpdates, ALocalBundleIsPreferredButOnlyFromItsOwnFolder) {
    CreatePrivateFolder(_builtIn.Path() / "Bundles");
    WriteFile(_builtIn.Path() / "Bundles/Art", "");
    EXPECT_EQ(ResManager::InternalIdTransformFunc({.Key = "Art", .File = "art"}),
              _builtIn.Path() / "Bundles/Art");
    EXPECT_EQ(ResManager::InternalIdTransformFunc({.Key = "Music", .File = "music"}), "music");
    // This key would climb out of Bundles into the content folder, so the file name comes back
    // unchanged.
    EXPECT_EQ(ResManager::InternalIdTransformFunc({.Key = "../catalog.json", .File = "a"}), "a");
}

} // namespace
} // namespace Qingya::Testing
