#pragma once

#include "config/difficults/Difficult.h"
#include "views/common/GameView.h"

namespace Qingya::View {

using cfg::Difficults::DifficultCfg;

// One level of difficulty: what it changes, or only its name while it is locked.
class DifficultViewItem final : public Component {
public:
    void UpdateDifficultItemInfo(const DifficultCfg& row);

private:
    Handle<Text> TextContent = Bind("TextContent");
    Handle<SceneObject> Unlock = Bind("Unlock"); // the lock
    Handle<SceneObject> Check = Bind("Check");
    Handle<Button> BtnSelect = Bind("BtnSelect");
};

class DifficultListView final : public ListAdapter<const DifficultCfg*, DifficultViewItem> {
    void BindCell(DifficultViewItem& cell, const DifficultCfg* const& row, int) override {
        cell.UpdateDifficultItemInfo(*row);
    }
};

struct SelectDifficultViewController final : Velk::UIController {
    Handle<Button> BtnBack = Bind("BtnBack");
    Handle<Button> BtnStart = Bind("BtnStart");
    Handle<DifficultListView> DifficultList = Bind("List");
};

// Chooses the difficulty of the next life among those unlocked. Either way out stores the choice.
class SelectDifficultView final : public GameViewOf<SelectDifficultViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"SelectDifficultView"};

    void SetSelectStatus(int level);

    int CurSelectDiff = 0;
    int UnlockedDiff = 0;

private:
    void OnCreate() override;
    void OnShow() override;

    void Back();
    void StartGame();
    void SaveCurSelect();
};

} // namespace Qingya::View
