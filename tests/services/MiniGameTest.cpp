/*
 * Checks that mini-game saves go through the host's storage and survive a missing host or
 * unreadable entries, and that the keyboard writes into a field only while it has the focus.
 */
#include "services/minigame/MiniGameInputs.h"
#include "services/minigame/MiniGameSaveManagers.h"
#include "support/platform/TestWindow.h"

#include <map>

namespace Qingya::Testing {
namespace {

using namespace Services;

struct HostFiles final : IMiniGameStorage {
    bool Exists(const std::string& filename) override { return Files.contains(filename); }
    // Throws for a name that is not stored, so a store has to ask Exists first.
    std::optional<Json> Load(const std::string& filename) override { return Files.at(filename); }
    void Delete(const std::string& filename) override { Files.erase(filename); }

    std::map<std::string, Json> Files;
};

TEST(MiniGameSaves, KeepNothingWithoutAHost) {
    TestApplication app;
    WeChatSaveManager store;
    store.Serialize("Run", 1);
    app.Step(5);
    EXPECT_FALSE(store.Deserialize<int>("Run"));
}

TEST(MiniGameSaves, FallBackToTheBackupAndDeleteWhatCannotBeRead) {
    const auto host = std::make_shared<HostFiles>();
    // Good is read directly and its backup is left alone. The "?" of Torn is no int, so the entry
    // is deleted and the backup's 3 is used. Lost has just a backup, which cannot be read either:
    // it is deleted and nothing is returned.
    host->Files = {
        {"Good", 1}, {"_Backup_Good", 2}, {"Torn", "?"}, {"_Backup_Torn", 3}, {"_Backup_Lost", "?"}};
    ByteDanceSaveManager store(host);
    EXPECT_EQ(store.Deserialize<int>("Good"), 1);
    EXPECT_EQ(store.Deserialize<int>("Torn"), 3);
    EXPECT_FALSE(store.Deserialize<int>("Lost"));
    EXPECT_THAT(host->Files, testing::ElementsAre(testing::Key("Good"), testing::Key("_Backup_Good"),
                                                  testing::Key("_Backup_Torn")));
}

TEST(MiniGameKeyboard, TypesOnlyIntoTheFocusedField) {
    TestApplication app;
    TestWindow window{app};
    const auto field =
        window.ShowSource(R"(View { InputField { objectName: "Name"; anchors.centerIn: parent } })")
            ->Find("Name");
    const auto keyboard = field->AddComponent<ByteDanceInput>();
    field->AddComponent<WeChatInput>();
    app.Step();
    // The field has not been tapped yet, so the text is dropped.
    keyboard->OnKeyboardConfirm("早");
    EXPECT_EQ(keyboard->input->GetText(), "");

    window.Tap("Name");
    keyboard->OnKeyboardComplete("青崖");
    EXPECT_EQ(keyboard->input->GetText(), "青崖");
    EXPECT_THAT(app.TakeInfos(), testing::ElementsAre("OnPointerClick"));
}

} // namespace
} // namespace Qingya::Testing
