#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonData.h"
#include "support/platform/TestApplication.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>

// The keys that the code and the templates spell out, found by their form. A key put together at run time
// is left to the test of its screen.
namespace Qingya::Testing {
namespace {

// The quoted texts outside comment lines, each with one of the files that it is in.
std::map<std::string, std::string> QuotedTextsOfTheGame() {
    const std::filesystem::path project = QINGYA_PROJECT_FOLDER;
    const std::regex quoted(R"re("([\w/.\[\]]+)")re");
    std::map<std::string, std::string> texts;
    for (const char* folder : {"src", "content/screens"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(project / folder)) {
            std::ifstream file(entry.is_regular_file() ? entry.path() : "");
            for (std::string line; std::getline(file, line);) {
                line = line.substr(0, line.find("// "));
                if (line.find('"') == std::string::npos || line.starts_with("#include")) {
                    continue;
                }
                for (std::sregex_iterator match(line.begin(), line.end(), quoted), end; match != end;
                     ++match) {
                    // A whole picture's key has no form of its own, so it keeps the property's name.
                    const bool isPicture = match->prefix().str().ends_with("sprite: ");
                    texts[(isPicture ? "sprite: " : "") + match->str(1)] = entry.path().filename();
                }
            }
        }
    }
    return texts;
}

bool IsInCatalog(const std::string& key) {
    return Assets().Contains(key);
}

bool IsInSomeAtlas(const std::string& sprite) {
    return std::ranges::any_of(Assets().WithLabel("atlases"), [&](const AssetLocation& atlas) {
        return Assets().Contains(SpriteKey(atlas.Key, sprite));
    });
}

bool PlaysUnderItsOwnName(const std::string& effect) {
    const auto data = Assets().LoadNow<SkeletonData>(effect + "_SkeletonData");
    // The upgrade's light is the one exception.
    return data && data->FindAnimation(effect == "PGFX_201" ? "01" : effect);
}

bool IsSkeleton(const std::string& key) {
    return Assets().LoadNow<SkeletonData>(key) != nullptr;
}

bool IsSound(const std::string& key) {
    return Assets().LoadNow<AudioClip>(key) != nullptr;
}

bool IsWholePieceOfMusic(const std::string& key) {
    const auto clip = Assets().LoadNow<AudioClip>(key);
    return clip && clip->Length() >= 45;
}

TEST(NamedAssets, EveryKeyInTheCodeAndTheTemplatesResolves) {
    const std::pair<const char*, bool (*)(const std::string&)> kinds[] = {
        {R"(sprite: (\w+|\w+\[\w+\]))", IsInCatalog},
        {R"(([A-Z]\w+\[\w+\]))", IsInCatalog},
        {R"(((?:Ty|Denglu|Fuben|Dujie|Chengjiu|Huobi|Maininterface|Baowu)_\w*\d))", IsInSomeAtlas},
        {R"((PGFX_\d+))", PlaysUnderItsOwnName},
        {R"((\w+_SkeletonData))", IsSkeleton},
        {R"((SFX/.+))", IsSound},
        {R"((BGM/.+))", IsWholePieceOfMusic},
    };
    TestApplication application;
    const auto texts = QuotedTextsOfTheGame();
    for (const auto& [pattern, resolves] : kinds) {
        const std::regex form(pattern);
        int found = 0;
        for (const auto& [text, file] : texts) {
            if (std::smatch key; std::regex_match(text, key, form)) {
                EXPECT_TRUE(resolves(key[1])) << key[1] << " in " << file;
                ++found;
            }
        }
        EXPECT_GT(found, 0) << pattern;
    }
}

} // namespace
} // namespace Qingya::Testing
