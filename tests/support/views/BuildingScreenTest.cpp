/*
 * Steers a life to the building that a test is about and reads the widgets shown there. Visit
 * passes the years, opens the main screen if it is not open and enters the building by an event;
 * the readers then look widgets up by path.
 */
#include "support/views/BuildingScreenTest.h"

#include "adventure/buildings/Events.h"
#include "game/attributes/AttrSource.h"

namespace Qingya::Testing {

using namespace View;

void BuildingScreenTest::BeginLife() {
    StartLife();
    HearYearsPlots();
}

void BuildingScreenTest::Visit(int buildingId, int year) {
    // A year already reached passes no time, and there is no way back to an earlier one.
    while (World().Year() < year) {
        NextYear();
        HearYearsPlots();
    }
    if (!IsOpen<MainView>()) {
        Open<MainView>();
    }
    Game().SendEvent(EnterBuildingEvent{buildingId});
    Settle();
}

void BuildingScreenTest::SetAttr(AttrType type, float value) {
    // Clears this source first, so that Final gives what the other sources add up to. If they give
    // 30 and 100 is wanted, the second call sets 70.
    Hero().SetValue(type, 0, AttrSource::DuJie);
    Hero().SetValue(type, value - Final(type), AttrSource::DuJie);
}

std::string BuildingScreenTest::SpriteOf(std::string_view query) {
    return window.Find(query)->Get<Image>()->GetSprite()->Name();
}

std::string BuildingScreenTest::ColorOf(std::string_view query) {
    return window.Find(query)->Get<Text>()->GetColor().ToHex();
}

std::vector<std::string> BuildingScreenTest::Listed(std::string_view list, std::string_view path) {
    std::vector<std::string> texts;
    // A list that is not found gives no texts, the same as an empty one.
    if (const auto container = window.Find(list)) {
        for (const auto& child : container->Children()) {
            texts.push_back(child->Get<Text>(path)->GetText());
        }
    }
    return texts;
}

} // namespace Qingya::Testing
