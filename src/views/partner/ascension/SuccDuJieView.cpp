/*
 * Shows the result of a passed tribulation, read afresh from DuJieSystem whenever the view is
 * shown. OnShow sets the level's name and icon, has ShowStrikes build one row per thunder area,
 * then lists the gains through AddGain. Confirming sends the exit command first and closes the
 * view after it.
 */
#include "views/partner/ascension/SuccDuJieView.h"

#include "adventure/tribulation/Commands.h"
#include "framework/extensions/TransformExtension.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainRole.h"
#include "views/adventure/tribulation/ThunderGroup.h"
#include "views/common/SpriteHelper.h"

namespace Qingya::View {
namespace {

constexpr Color BlueHits = Color::FromRgb(0x5AC1FB);
constexpr Color GoldHits = Color::FromRgb(0xFDD766);

} // namespace

void SuccDuJieView::OnCreate() {
    UIView::OnCreate();
    _controller->BtnConfirm->OnClick.Set([this] {
        SendCommand<ExitDuJieCommand>();
        Close();
    });
}

void SuccDuJieView::OnShow() {
    auto* rules = GetSystem<DuJieSystem>();
    // Dereferenced without a test, so a current level row must exist by the time this view is
    // shown.
    const auto& reached = *rules->GetCurrLevelCfg();
    _controller->LevelText->SetText(reached.Name);
    SpriteHelper::SetSprite(SpriteHelper::PortraitIcon, reached.LevelIcon, _controller->LevelIcon);
    ShowStrikes();

    // The rows are instantiated anew each time, so without this a second show would add its gains
    // below the old ones.
    Velk::TransformExtension::DestroyAllChildren(_controller->AttrGroup);
    const MainRole& role = GetModel<MainCharacterModel>()->MainRole();
    for (const auto& [type, amount] : rules->GetAttrRewads()) {
        AddGain(role.GetAttrName(type), amount);
    }
    // The energy limit comes from the level row and not from the attribute rewards, so it gets its
    // own line at the end.
    AddGain("体力上限", reached.AddEnergyUpLimit);
}

void SuccDuJieView::ShowStrikes() {
    Velk::TransformExtension::DestroyAllChildren(_controller->ThunderRoot);
    for (const auto& [area, hits] : GetSystem<DuJieSystem>()->GetAllThunderArea()) {
        const auto row = Instantiate(_controller->ThunderItem, _controller->ThunderRoot);
        ThunderGroup::ShowHit(area, row->Get<Image>("Icon"));
        const auto count = row->Get<Text>("TextNum");
        count->SetText(fmt::format("×{}", hits));
        // Blue is the only area tested for; any other takes the gold colour.
        count->SetColor(area == cfg::ThunderAreaType::Blue ? BlueHits : GoldHits);
    }
}

void SuccDuJieView::AddGain(const std::string& name, int amount) {
    const auto line = Instantiate(_controller->AttrItem, _controller->AttrGroup);
    line->Get<Text>()->SetText(fmt::format("{}+{}", name, amount));
}

} // namespace Qingya::View
