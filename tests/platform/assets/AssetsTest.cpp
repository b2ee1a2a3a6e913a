/*
 * Checks the path of an asset from source file through the content build and its catalog to a
 * loaded object. One group of tests writes sources to a temporary folder, runs the build tool as a
 * separate process and restarts the application on the output. The others need no build: they
 * parse a catalog from a string or add texts to the running application's assets directly. Faults
 * are expected as tool output, logged errors or exceptions, depending on the stage that meets
 * them.
 */
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/Settings.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/skeleton/SkeletonData.h"
#include "support/platform/TestApplication.h"
#include "support/platform/TestAssets.h"

namespace Qingya::Testing {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Runs the real content build over a few sources and starts the game on its output.
class BuiltContent : public testing::Test {
protected:
    void SetUp() override {
        Source("art/parts/ink.svg", R"(<rect width="40" height="20" fill="#1B2A30"/>)");
        // The viewBox gives the size in canvas units, 40 by 20, while width and height give the 4
        // by 2 pixels of the built picture.
        Source("art/Icons/Star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" width="4"
            height="2" data-border="1 2 3 4"><!-- include ink --></svg>)");
        Source("text/Proto/Privacy.txt", "隐私");
    }

    // Writing to a path already used replaces that source, which is how a test changes one between
    // builds.
    void Source(const fs::path& file, std::string_view bytes) const {
        CreatePrivateFolder((_sources / file).parent_path());
        WriteFile(_sources / file, bytes);
    }

    // Gives what the tool complained of.
    std::string Build() {
        // The tool is looked for beside the test's own executable, so the working directory does
        // not matter.
        const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "qingya-content";
        const fs::path log = _folder.Path() / "log";
        const auto command = fmt::format("'{}' '{}' '{}' '{}' 2>'{}'", tool.string(), _sources.string(),
                                         _output.string(), _cache.string(), log.string());
        const bool succeeded = std::system(command.c_str()) == 0;
        // Holds the tool to one rule in every build: it exits with zero exactly when it has
        // written nothing to its error stream.
        EXPECT_EQ(succeeded, ReadFile(log).empty());
        _app.Restart();
        return ReadFile(log);
    }

    // Members are initialised in this order, so the folder must precede the paths made from it and
    // the output path must precede the application. Destruction runs backwards, ending the
    // application before its folder.
    TemporaryFolder _folder;
    fs::path _sources = _folder.Path() / "sources";
    fs::path _output = _folder.Path() / "output";
    fs::path _cache = _folder.Path() / "cache";
    TestApplication _app{{.ContentFolder = _output}};
};

TEST_F(BuiltContent, EachKindOfSourceLoadsByItsKey) {
    Source("sound/SFX/Bell.ogg", ToneFile(440, 0.5F));
    Source("animations/skills/Spark.json",
           R"({"slots": [{"name": "a", "sprite": "Icons[Star]"}], "animations": {"go": {}}})");
    ASSERT_EQ(Build(), "");

    const auto star = Assets().LoadNow<Sprite>("Icons[Star]");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->Size(), (Vec2{40, 20}));
    EXPECT_THAT(star->Border(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Sprite::FromEncoded("", ReadFile(_output / "art/Icons/Star.png"))->Size(), (Vec2{4, 2}));
    EXPECT_EQ(Assets().LoadNow<SpriteAtlas>("Icons")->GetSprite("Star"), star);
    EXPECT_EQ(Assets().LoadNow<SkeletonData>("Spark_SkeletonData")->SetupPose("").Slots[0].Picture, star);
    // The source is an .ogg file, but its key ends in .mp3.
    EXPECT_EQ(Assets().LoadNow<AudioClip>("SFX/Bell.mp3")->Length(), 0.5F);
    EXPECT_EQ(Assets().LoadNow<TextAsset>("Proto/Privacy")->Text(), "隐私");
    // Reaching the picture by atlas, skeleton, label or key gives the same object, not an equal
    // copy, while star holds it.
    EXPECT_EQ(Assets().LoadNow(Assets().WithLabel("Icons").at(0).Guid), star);

    // The returned pointer is a temporary that dies with this statement, so expiry shows that the
    // assets keep no owning reference of their own.
    const std::weak_ptr<Asset> released = Assets().LoadNow("Proto/Privacy");
    EXPECT_TRUE(released.expired());
}

TEST_F(BuiltContent, ARebuildTouchesOnlyWhatChanged) {
    ASSERT_EQ(Build(), "");
    const fs::path star = _output / "art/Icons/Star.png";
    const auto firstWritten = fs::last_write_time(star);
    const std::string firstPixels = ReadFile(star);

    fs::remove(_sources / "text/Proto/Privacy.txt");
    ASSERT_EQ(Build(), "");
    EXPECT_EQ(fs::last_write_time(star), firstWritten);
    EXPECT_FALSE(fs::exists(_output / "text/Proto/Privacy.txt"));

    // Star.svg itself stays the same and only the part it includes changes, so the build has to
    // follow includes to know that the star is out of date.
    Source("art/parts/ink.svg", R"(<rect width="40" height="20" fill="#C8553D"/>)");
    ASSERT_EQ(Build(), "");
    EXPECT_NE(ReadFile(star), firstPixels);
}

TEST_F(BuiltContent, TheBuildNamesEveryBadSource) {
    Source("art/Icons/Orphan.svg", R"(<svg viewBox="0 0 1 1"><!-- include nothing --></svg>)");
    Source("art/Icons/Broken.svg", R"(<svg viewBox="0 0 1 1"><g></svg>)");
    // Two sources of different kinds that end up with the same key, Twin.
    Source("text/Twin.txt", "");
    Source("settings/Twin.json", "");
    EXPECT_THAT(Build(),
                testing::AllOf(HasSubstr("Orphan.svg"), HasSubstr("Broken.svg"), HasSubstr("'Twin'")));
}

TEST_F(BuiltContent, ABadAssetIsLoggedWithItsKeyAndGivesNothing) {
    Source("sound/SFX/Noise.ogg", "not sound");
    Source("animations/Cut.json", R"({"animations": )");
    // The build accepts both broken sources without complaint; their faults come to light only
    // when they are loaded.
    ASSERT_EQ(Build(), "");
    fs::remove(_output / "art/Icons/Star.png");

    // The last two name files that exist, the build's log beside the output and a file by its
    // path, but neither is a key.
    for (const char* key :
         {"SFX/Noise.mp3", "Cut_SkeletonData", "Icons[Star]", "../log", "text/Proto/Privacy.txt"}) {
        EXPECT_FALSE(Assets().LoadNow(key));
        EXPECT_THAT(_app.TakeErrors(), ElementsAre(HasSubstr(key)));
    }
}

TEST(Catalog, RefusesFilesOutsideTheContentFolder) {
    const auto withFile = [](std::string file) {
        return ReplaceAll(R"({"version":1,"assets":[{"key":"a","type":"text","file":"FILE","hash":")" +
                              ContentHash("") + "\"}]}",
                          "FILE", file);
    };
    // Shows that the catalog text is otherwise valid, so the refusals below are due to the path
    // alone.
    EXPECT_NO_THROW(Catalog::Parse(withFile("text/a.txt")));
    // The second path climbs out only after entering a folder, the fourth becomes a zero character
    // once the JSON is read, and the last is refused although it lies inside the folder.
    for (const char* file : {"../a", "text/../../a", "/etc/passwd", "a\\u0000b", "catalog.json"}) {
        EXPECT_THROW(Catalog::Parse(withFile(file)), std::runtime_error) << file;
    }
}

TEST(AssetCatalog, LoadsThatFollowEachOtherEndInOneFrame) {
    TestApplication app;
    Assets().AddText("Page", "…");
    int loads = 0;
    // The counter is passed as a parameter because the coroutine outlives the temporary lambda,
    // and a capture would be gone when it resumes.
    Detach(App(), [](int& count) -> Task<> {
        while (co_await Assets().Load("Page")) {
            ++count;
        }
    }(loads));
    EXPECT_EQ(loads, 0);
    app.Step();
    EXPECT_GE(loads, 100);
}

struct WindowSetting {
    int width = 1080;
    std::string title;
    QINGYA_FIELDS(width, title)
};

TEST(Settings, KeepDefaultsAndSurviveBadFiles) {
    TestApplication app;
    Assets().AddText("Good", R"({"title": "青崖"})");
    // A value of the wrong type gives no settings at all, not the default width.
    Assets().AddText("Bad", R"({"width": "wide"})");
    EXPECT_EQ(LoadSettings<WindowSetting>("Good")->width, 1080);
    EXPECT_EQ(LoadSettings<WindowSetting>("Good")->title, "青崖");
    EXPECT_FALSE(LoadSettings<WindowSetting>("Bad"));
    EXPECT_FALSE(LoadSettings<WindowSetting>("Absent"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Bad"), HasSubstr("Absent")));
}

} // namespace
} // namespace Qingya::Testing
