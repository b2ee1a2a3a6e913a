#pragma once

#include "views/common/BloodPlate.h"
#include "views/common/GameView.h"

namespace Qingya::View {

// What a cell and the detail panel both show of a bloodline: its plate, its price and its lock.
class BloodInfo final : public Component {
public:
    void Show(const BloodCfg& row, int unlockedDiff);

private:
    Handle<Image> BloodIcon = Bind();
    Handle<Image> TextBloodName = Bind("TextBloodName");
    Handle<Text> TextCostStone = Bind("Stone/TextCostStone");
    Handle<SceneObject> Unlock = Bind("Unlock"); // the lock
    Handle<Text> TextUnlockDes = Bind("Unlock/TextUnlockDes");
};

// One cell of the grid.
class BloodItem final : public Component {
public:
    void UpdateBloodItemInfo(const BloodCfg& row);

private:
    Handle<Toggle> MyToggle = Bind();
    Handle<BloodInfo> Info = Bind("Views/BloodInfo");
};

class BloodGridView final : public ListAdapter<const BloodCfg*, BloodItem> {
    void BindCell(BloodItem& cell, const BloodCfg* const& row, int) override {
        cell.UpdateBloodItemInfo(*row);
    }
};

struct BloodTipsViewController final : Velk::UIController {
    Handle<Button> ButtonBack = Bind("BtnBack");
    std::vector<Handle<Toggle>> ToggleList = BindAll<Toggle>("Tabs");
    Handle<BloodGridView> GridView = Bind("Grid");

    Handle<SceneObject> Detail = Bind("Detail");
    Handle<BloodInfo> DetailInfo = Bind("Detail/BloodInfo");
    Handle<Text> TextName = Bind("Detail/TextName");
    Handle<Text> TextDes = Bind("Detail/TextDes");
};

// The catalogue of every bloodline, unlocked or not, with a tab for each quality.
class BloodTipsView final : public GameViewOf<BloodTipsViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"BloodTipsView"};

    // Selects the bloodline and describes it.
    void SetBloodDetail(const BloodCfg& row);

    int CurSelectId = 0;
    int UnlockedDiff = 0;

private:
    void OnCreate() override;
    void OnShow() override { _controller->ToggleList.front()->SetIsOn(true); }

    void RefreshView(int quality);
};

} // namespace Qingya::View
