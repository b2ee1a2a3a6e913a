/*
 * Fills a role panel with portrait, level, attributes and resources, and explains a row when it is
 * tapped. The constructor builds the rows once, and later updates just rewrite their contents.
 * SetData broadcasts an event and the panels listening to it redraw through SetSelfData, so one
 * call updates them together.
 */
#include "views/home/role_panel/MainViewRole.h"

#include "adventure/tribulation/DuJieSystem.h"
#include "config/du_jie/DuJie.h"
#include "game/resources/ResModel.h"
#include "game/roles/Events.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainCharacterSystem.h"
#include "game/roles/MainRole.h"
#include "views/common/RoleDisplay.h"
#include "views/common/SpriteHelper.h"
#include "views/home/role_panel/AttrTipsView.h"

namespace Qingya::View {

namespace {

// The constructor creates one row per entry, in this order; an attribute added here gets its row,
// text and tip without further code.
constexpr std::array ShowAttrs{AttrType::LD, AttrType::GG, AttrType::QX,
                               AttrType::WX, AttrType::ML, AttrType::WW};

} // namespace

MainViewRole::MainViewRole() {
    for (const AttrType type : ShowAttrs) {
        const auto row = Instantiate(Bind<SceneObject>("ItemAttr"), Attrs);
        _roleRes[type] = {row->Get<Text>("Name"), row->Get<Text>("Value")};
        row->Get<Button>()->OnClick.Set(
            [this, type] { ShowAttrTips(GetSystem<MainCharacterSystem>()->GetAttrDesc(type)); });
    }
    _resStone = AddResRow("灵石：修真大陆的基础流通货币，很珍贵");
    _resEnergy = AddResRow("体力：你当前的体力值，每次行动结束\n会恢复至上限，境界越高体力上限越高");

    Listen<RefreshRoleViewEvent>(
        [this](const RefreshRoleViewEvent& event) { SetSelfData(*event.Role, *event.ResModel); });
}

MainViewRole::ItemRes MainViewRole::AddResRow(std::string des) {
    const auto row = Instantiate(Bind<SceneObject>("ItemRes"), Res);
    // The text is moved into the callback, so the row keeps it for as long as it can be tapped.
    row->Get<Button>()->OnClick.Set([des = std::move(des)] { ShowAttrTips(des); });
    return {row->Get<Image>("Icon"), row->Get<Text>("Value")};
}

void MainViewRole::SetData(MainRole& mainRole, ResModel& resModel) {
    // SetSelfData must not call this in turn: it answers this very event, and the two would go
    // round without end.
    SendEvent(RefreshRoleViewEvent{&mainRole, &resModel});
}

void MainViewRole::SetData() {
    SetData(GetModel<MainCharacterModel>()->MainRole(), *GetModel<ResModel>());
}

// Redraws this panel alone, from the role and resources it is given.
void MainViewRole::SetSelfData(const MainRole& mainRole, const ResModel& resModel) {
    using namespace SpriteHelper;

    RoleDisplay::SetPortrait(mainRole, HeadPortrait);
    Name->SetText(mainRole.Name);
    Level->SetText(std::to_string(mainRole.Level));
    const auto experience = RoleDisplay::ExperienceOf(mainRole);
    Exp->SetText(experience.Text);
    Progress->SetValue(experience.Share);

    for (const auto& [type, row] : _roleRes) {
        row.Name->SetText(mainRole.GetAttrName(type));
        row.Value->SetText(mainRole.GetFinalShowString(type));
    }
    // Without a current rank the icon is left as it was.
    if (const auto* rank = GetSystem<DuJieSystem>()->GetCurrLevelCfg()) {
        SetSprite(PortraitIcon, rank->LevelIcon, Period);
    }

    SetSprite(IconAtlas, StoneIcon, _resStone.Icon);
    _resStone.Value->SetText(std::to_string(resModel.Stone.Value));
    SetSprite(IconAtlas, EnergyIcon, _resEnergy.Icon);
    _resEnergy.Value->SetText(fmt::format("{}/{}", resModel.Energy.Value, resModel.Energy.MaxValue));
}

void MainViewRole::ShowAttrTips(std::string des) {
    UI().OpenView<AttrTipsView>({.Des = std::move(des)});
}

} // namespace Qingya::View
