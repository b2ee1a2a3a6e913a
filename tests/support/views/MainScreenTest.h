#pragma once

#include "game/resources/ResModel.h"
#include "game/world/WorldModel.h"
#include "support/views/ScreenTest.h"
#include "views/home/main/MainView.h"
#include "views/partner/plot/PlotView.h"

namespace Qingya::Testing {

// A life on the main screen.
class MainScreenTest : public ScreenTest {
protected:
    // Restarts with these rows in place of a shipped table's.
    void ReplaceTable(const std::string& table, std::string rows) {
        std::erase_if(tables, [&](const TableSource& source) { return source.Table == table; });
        tables.push_back({table, std::move(rows)});
        RestartWithWindow();
    }

    // Begins a life and opens the main screen on that year's first story.
    void BeginYear(int year) {
        StartLife();
        while (World().Year() < year) {
            HearYearsPlots();
            NextYear();
        }
        Open<View::MainView>();
    }

    // The same, with the year's stories told.
    void RoamYear(int year) {
        BeginYear(year);
        TapThroughStories();
    }

    // Takes the last choice each time, which never needs an attribute, and every reward.
    void TapThroughStories() {
        for (int taps = 0; IsOpen<View::PlotView>(); ++taps) {
            ASSERT_LT(taps, 60) << "The story does not end.";
            window.Tap(Velk::UI().GetTopView()->Name() == "PlotView" ? LastStoryButton()
                                                                     : window.Find("BtnConfirm"));
            Settle();
        }
    }

    // The text of a label, with its markup.
    std::string TextOf(std::string_view query) { return window.Find(query)->Get<Text>()->GetText(); }

    // The texts of the toasts on screen now, with their markup.
    std::vector<std::string> ToastTexts() {
        std::vector<std::string> texts;
        for (const auto& toast : window.FindAll("Message")) {
            texts.push_back(toast->Get<Text>()->GetText());
        }
        return texts;
    }

    static GameLogic::WorldModel& World() { return Model<GameLogic::WorldModel>(); }
    static GameLogic::ResModel& Res() { return Model<GameLogic::ResModel>(); }

private:
    Handle<SceneObject> LastStoryButton() {
        const auto choice = window.Find("Content/Text");
        return choice ? choice : window.Find("BtnNext");
    }
};

} // namespace Qingya::Testing
