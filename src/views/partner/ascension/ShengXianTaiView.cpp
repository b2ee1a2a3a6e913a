/*
 * Fills the side panel with the place's name, description and building icon, then with the demands
 * of the next tribulation level while one is left. Refresh does the drawing and hands the demands
 * to ShowDemands, which also decides whether the confirm button reacts. The refresh event runs
 * through OnShow and so makes the button usable again, whereas BeginTribulation calls Refresh
 * directly and leaves _hasBegun set.
 */
#include "views/partner/ascension/ShengXianTaiView.h"

#include "adventure/buildings/Events.h"
#include "adventure/tribulation/Commands.h"
#include "config/ConfigManager.h"
#include "views/adventure/tribulation/DuJieView.h"
#include "views/common/SpriteHelper.h"

namespace Qingya::View {
namespace {

constexpr Color MetGreen = Color::FromRgb(0x229358);
constexpr Color UnmetRed = Color::FromRgb(0xFE4343);
constexpr Color CaptionDark = Color::FromRgb(0x354159);
constexpr Color CaptionMuted = Color::FromRgb(0x454238);
constexpr Color EnergyShort = Color::FromRgb(0xEC3101);

} // namespace

void ShengXianTaiView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonBack->OnClick.Set({this, &UIView::Close});
    _controller->ButtonConfirm->OnClick.Set({this, &ShengXianTaiView::BeginTribulation});
    Listen<EnterDuJieViewEvent>([] { UI().OpenView<DuJieView>(); });
    Listen<ExitShengXianTaiEvent>([this] { Close(); });
    Listen<RefreshShengXianTaiEvent>([this] { OnShow(); });
}

void ShengXianTaiView::OnShow() {
    _hasBegun = false;
    Refresh();
}

void ShengXianTaiView::Refresh() {
    _controller->MainRole->SetData();
    const auto& place = Config().SubBuilding.Get(Param().SubBuildingId);
    _controller->TextTitle->SetText(place.Name);
    _controller->TextSubBuildingDes->SetText(place.Desc);
    SpriteHelper::SetSprite(SpriteHelper::MainAtlas, Config().Building.Get(Param().BuildingId).Icon,
                            _controller->BuildingIcon);

    // The end of the table is a cap like any other.
    auto* rules = GetSystem<DuJieSystem>();
    // A null row stands for the reached limit: the demand text and the button are both hidden, and
    // ShowDemands, which takes a reference, is not called.
    const auto* next = rules->IsReachUpLimit() ? nullptr : rules->GetCurrDuJieLevelCfg();
    _controller->TextAttrDemand->SetActive(next != nullptr);
    _controller->ButtonConfirm->SetActive(next != nullptr);
    if (next) {
        ShowDemands(*next);
    }
}

void ShengXianTaiView::ShowDemands(const cfg::DuJie::LevelCfg& next) {
    auto* rules = GetSystem<DuJieSystem>();
    const bool isAllowed = rules->IsMeetDuJieCondition();
    const Color caption = isAllowed ? CaptionDark : CaptionMuted;

    _controller->TextAttrDemand->SetText(fmt::format("属性需求：力道、根骨、气血总和超过{}", next.NeedAttr));
    // Green if either test holds, so the text turns red only when the whole condition and the
    // attribute test both fail. Missing energy alone shows up in the energy number instead.
    _controller->TextAttrDemand->SetColor(isAllowed || rules->AttrIsEnought() ? MetGreen : UnmetRed);
    _controller->TextEnergy->SetText(std::to_string(next.CostEnergy));
    _controller->TextEnergy->SetColor(rules->EnergyIsEnough() ? caption : EnergyShort);
    _controller->TextConfirmDes->SetColor(caption);
    _controller->ButtonConfirm->SetInteractable(isAllowed);
    SpriteHelper::SetButtonLook(isAllowed, _controller->ConfirmIcon);
}

void ShengXianTaiView::BeginTribulation() {
    // The exchange hands back the old value: the first click gets false and goes on, a second gets
    // true and sends nothing until OnShow clears the flag.
    if (!std::exchange(_hasBegun, true)) {
        SendCommand<EnterDuJieViewCommand>();
        Refresh();
    }
}

} // namespace Qingya::View
