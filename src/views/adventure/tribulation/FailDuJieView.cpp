/*
 * Lists the losses of a missed strike and offers two ways out. The confirm button sends
 * ExitFailDuJieCommand, the callback of the video offer sends ResurrectionCommand, and both then
 * close the panel.
 */
#include "views/adventure/tribulation/FailDuJieView.h"

#include "adventure/tribulation/Commands.h"
#include "framework/extensions/TransformExtension.h"
#include "game/helpers/SDKHelper.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainRole.h"

namespace Qingya::View {

void FailDuJieView::OnCreate() {
    UIView::OnCreate();
    _controller->BtnConfirm->OnClick.Set([this] {
        SendCommand<ExitFailDuJieCommand>();
        Close();
    });
    _controller->BtnResurrection->OnClick.Set([this] {
        SDKHelper::OfferRewardAd({this, &FailDuJieView::Revive});
    });
}

void FailDuJieView::OnShow() {
    // Lines from an earlier showing go first, or they would pile up above the new ones.
    Velk::TransformExtension::DestroyAllChildren(_controller->AttrGroup);
    const MainRole& role = GetModel<MainCharacterModel>()->MainRole();
    for (const auto& [type, amount] : GetSystem<DuJieSystem>()->GetAttrDamage()) {
        const auto line = Instantiate(_controller->AttrItem, _controller->AttrGroup);
        // An amount of 12 reads as the attribute's name followed by -12.
        line->Get<Text>()->SetText(fmt::format("{}-{}", role.GetAttrName(type), amount));
    }
}

void FailDuJieView::Revive() {
    // A video can outlast its overlay, and the player may have taken the losses since.
    if (IsOpen()) {
        SendCommand<ResurrectionCommand>();
        Close();
    }
}

} // namespace Qingya::View
