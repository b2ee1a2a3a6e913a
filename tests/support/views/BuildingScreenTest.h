#pragma once

#include "support/views/MainScreenTest.h"

namespace Qingya::Testing {

// A life inside one of its buildings, over the main screen.
class BuildingScreenTest : public MainScreenTest {
protected:
    static constexpr int Sect = 1;
    static constexpr int Market = 2;
    static constexpr int Tower = 7;
    static constexpr int DemonSeal = 8;

    void SetUp() override {
        MainScreenTest::SetUp();
        BeginLife();
    }
    static void BeginLife();

    // Lets the years pass, their stories heard, and then enters the building.
    void Visit(int buildingId, int year);

    static int& Energy() { return Res().Energy.Value; }
    static int& Stones() { return Res().Stone.Value; }
    static void SetAttr(GameLogic::AttrType type, float value);

    // Of the widget at the end of that path.
    std::string SpriteOf(std::string_view query);
    std::string ColorOf(std::string_view query);
    // The text at a path below each child of a list.
    std::vector<std::string> Listed(std::string_view list, std::string_view path = {});
};

} // namespace Qingya::Testing
