#pragma once

#include "game/partners/PartnersModel.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainRole.h"
#include "game/start/DravArchitecture.h"
#include "support/config/TestTables.h"
#include "support/platform/TestApplication.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Qingya::Testing {

// A world just big enough to live in, with no stories and no adventures; GameTest.cpp lists its rows. The
// tables given take the place of those of the same name.
std::vector<TableSource> SmallTables(std::vector<TableSource> replacements = {});

// The whole of the rules, with no window, over real save files.
class GameTest : public testing::Test {
protected:
    // Starts the game as the start-up does: the user, the tables, then the architecture.
    void Start(std::vector<TableSource> tables = SmallTables());
    // The same in a new Application, with `tables` and `user` as they are by then.
    void Restart();

    // What the screens do. A new life stands before its first year's stories.
    static void StartLife(std::vector<int> bloods = {});
    static void NextYear();
    // Hears the year's stories out, taking the first option that is open, and answers the steps shown.
    static std::vector<int> HearYearsPlots();
    // Restarts and takes up the saved life.
    void Continue();
    void SaveAndContinue();

    // The parts.
    static GameLogic::DravArchitecture& Game() { return GameLogic::DravArchitecture::Interface(); }
    template <class T>
    static T& Model() {
        return *Game().GetModel<T>();
    }
    template <class T>
    static T& System() {
        return *Game().GetSystem<T>();
    }
    template <class Command, class... Args>
    static void Send(Args&&... args) {
        Game().SendCommand<Command>(std::forward<Args>(args)...);
    }
    static GameLogic::MainRole& Hero() { return Model<GameLogic::MainCharacterModel>().MainRole(); }
    static float Final(GameLogic::AttrType type) { return Hero().GetFinalRoleAttrValue(type); }
    static GameLogic::PartnerPtr Friend(int id) { return Model<GameLogic::PartnersModel>().GetPartner(id); }
    // Gives the partner exactly the favour for its next level.
    static void Befriend(int id);
    static int Soul();
    static int BloodStones();

    // The events of that type from now on, until the next restart.
    template <class Event>
    static const std::vector<Event>& Heard() {
        const auto events = std::make_shared<std::vector<Event>>();
        Game().RegisterEvent<Event>([events](const Event& event) { events->push_back(event); });
        return *events;
    }

    // A save file as JSON text, behind the game's back. A missing one reads as the empty text.
    std::string ReadSave(const std::string& name) const;
    void WriteSave(const std::string& name, std::string_view json) const;

    TestApplication app;
    std::vector<TableSource> tables;
    std::string user = "7";
};

} // namespace Qingya::Testing
