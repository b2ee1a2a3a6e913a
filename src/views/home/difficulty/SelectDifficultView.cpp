/*
 * Lists the difficulty levels and holds the chosen one until the player leaves. The screen copies
 * the stored choice and the unlocked level from the model once, in OnCreate, and a cell reads them
 * from the screen when it is bound. A click on a cell changes CurSelectDiff and refreshes the
 * list; the model hears of it only through Back or StartGame.
 */
#include "views/home/difficulty/SelectDifficultView.h"

#include "config/ConfigManager.h"
#include "game/difficulty/Commands.h"
#include "views/home/creation/CreateRoleView.h"

namespace Qingya::View {

void DifficultViewItem::UpdateDifficultItemInfo(const DifficultCfg& row) {
    const auto screen = UI().GetSingletonView<SelectDifficultView>();
    if (!screen) {
        return;
    }
    // With UnlockedDiff at 3, level 3 can be chosen, while level 4 shows just its name and the
    // lock, and its button is dead.
    const bool isUnlocked = screen->UnlockedDiff >= row.Level;
    TextContent->SetText(
        isUnlocked ? fmt::format("{}：真元+{}%，敌人属性+{}%", row.Name, row.Zhenyuan, row.EnemyAttr)
                   : row.Name);
    Unlock->SetActive(!isUnlocked);
    Check->SetActive(screen->CurSelectDiff == row.Level);
    BtnSelect->SetInteractable(isUnlocked);
    BtnSelect->OnClick.Set([view = screen.get(), level = row.Level] { view->SetSelectStatus(level); });
}

void SelectDifficultView::OnCreate() {
    UIView::OnCreate();
    _controller->BtnBack->OnClick.Set({this, &SelectDifficultView::Back});
    _controller->BtnStart->OnClick.Set({this, &SelectDifficultView::StartGame});
    CurSelectDiff = GetModel<DifficultModel>()->CurSelectDiff();
    UnlockedDiff = GetModel<DifficultModel>()->UnlockedDiff();
}

void SelectDifficultView::OnShow() {
    std::vector<const DifficultCfg*> levels;
    for (const auto& row : Config().Difficult.DataList()) {
        // These pointers outlive the loop, so row must stay a reference into the table; the
        // address of a copy would dangle.
        levels.push_back(&row);
    }
    _controller->DifficultList->SetItems(std::move(levels));
    _controller->DifficultList->ScrollTo(0);
}

void SelectDifficultView::SetSelectStatus(int level) {
    CurSelectDiff = level;
    _controller->DifficultList->Refresh();
}

void SelectDifficultView::Back() {
    SaveCurSelect();
    Close();
}

void SelectDifficultView::StartGame() {
    // Stored before the next screen opens, because CreateRoleView takes the difficulty of the new
    // world from DifficultModel.
    SaveCurSelect();
    UI().OpenView<CreateRoleView>();
}

void SelectDifficultView::SaveCurSelect() {
    SendCommand<DifficultCommand>(CurSelectDiff);
}

} // namespace Qingya::View
