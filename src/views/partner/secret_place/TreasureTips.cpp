/*
 * Fills a tips panel from two tables: the treasure row gives the quality's name, and the item row
 * it points to gives the name, text, icon and quality. Showing the panel is left to the caller.
 */
#include "views/partner/secret_place/TreasureTips.h"

#include "config/ConfigManager.h"
#include "game/treasures/TreasureSystem.h"
#include "views/common/SpriteHelper.h"
#include "views/partner/sheet/ItemDisplay.h"

namespace Qingya::View {

void TreasureTips::Awake() {
    BtnHideTips->OnClick.Set([this] { SetActive(false); });
}

void TreasureTips::UpdateTreasureInfo(int id) {
    const auto& treasure = Config().Treasure.Get(id);
    const auto& item = Config().Item.Get(treasure.ItemID);
    SetFrame(item.Quality, TreasureBg);
    ItemDisplay::SetIcon(item, TreasureIcon);

    // One colour, chosen by the item's quality, serves both the name and the quality label.
    const Color color = GameLogic::TreasureSystem::GetWihtePanelColor(item.Quality);
    TextName->SetText(item.Name);
    TextName->SetColor(color);
    TextQuality->SetText("【" + treasure.QulityName + "】");
    TextQuality->SetColor(color);
    TextDes->SetText(item.Desc);
}

void TreasureTips::SetFrame(cfg::Items::EQuality quality, const Handle<Image>& frame) {
    using enum cfg::Items::EQuality;
    // BLUE and RED pass through unchanged, and any other value is sent on as WHITE.
    SpriteHelper::SetQualityBg(quality == BLUE || quality == RED ? quality : WHITE, frame);
}

} // namespace Qingya::View
