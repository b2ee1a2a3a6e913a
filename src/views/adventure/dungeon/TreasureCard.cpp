/*
 * Shows a treasure on a card that is turned at once by ShowInfo or through an effect by TurnOver.
 * SetPlay hides the body while the effect plays, fills in the face behind it and then swaps the
 * two back.
 */
#include "views/adventure/dungeon/TreasureCard.h"

#include "views/partner/sheet/ItemDisplay.h"

namespace Qingya::View {
namespace {

// Compared with QulityName as text; any other name gets the greater colour.
constexpr std::string_view LesserQualityName = "低阶法宝";
constexpr Color LesserNameColor = Color::FromRgb(0x59C0FD);
constexpr Color GreaterNameColor = Color::FromRgb(0xFF4343);

} // namespace

TreasureCard::TreasureCard(const cfg::Items::TreasureCfg& treasure, const Handle<SceneObject>& turnEffect)
    : _treasure(treasure), _turnEffect(Instantiate(turnEffect, &Object())->Get<SkeletonGraphic>()) {
    _turnEffect->SetActive(false);
}

void TreasureCard::ShowInfo() {
    const cfg::Items::ItemCfg& item = *_treasure.ItemID_Ref;
    ItemDisplay::ShowItem(item, Bind("Item/Bg1/IconBg"), Bind("Item/Bg1/Icon"));

    const auto name = Bind<Text>("Item/Bg2/Detail/Desc1");
    name->SetText(_treasure.Name);
    name->SetColor(_treasure.QulityName == LesserQualityName ? LesserNameColor : GreaterNameColor);
    Bind<Text>("Item/Bg2/Detail/Desc2")->SetText(item.Desc);
    Bind<SceneObject>("Item/Bg2/SelectText")->SetActive(false);
    Bind<SceneObject>("Item/Bg2/Detail")->SetActive(true);
}

void TreasureCard::TurnOver() {
    // The flag is set before the coroutine starts, so a second call during the load or the effect
    // does nothing.
    if (!std::exchange(_isTurned, true)) {
        Detach(*this, SetPlay());
    }
}

Task<> TreasureCard::SetPlay() {
    // Loading comes first, so the card's back stays visible until the effect can take its place.
    const auto data = co_await LoadSkeleton("PGFX_106");
    _turnEffect->Object().SetWorldPosition(Bind<SceneObject>("Item/Bg1")->WorldPosition());
    _turnEffect->SetActive(true);
    _body->SetActive(false);
    co_await _turnEffect->PlayOnce(data, "PGFX_106");
    ShowInfo();
    _body->SetActive(true);
    _turnEffect->SetActive(false);
}

} // namespace Qingya::View
