#pragma once

#include "platform/core/OrderedMap.h"
#include "views/common/CanInListView.h"

#include <optional>
#include <vector>

namespace Qingya::View {

class TreasureCard;

struct DungeonTreasureViewParam : Velk::UIViewParam {
    bool IsSelect = false; // Choose one of them, rather than be given the first.
    std::vector<int> TreasureIds;
};

struct DungeonTreasureViewController final : Velk::UIController {
    Handle<Text> Title = Bind("Panel/Title/Text");
    Handle<SceneObject> TreasuresRoot = Bind("Panel/TreasuresRoot");
    Handle<SceneObject> Empty = Bind("Panel/Empty");
    Handle<Button> ButtonOk = Bind("Panel/BtnOk");
    Handle<Button> ButtonWatchAd = Bind("Panel/BtnWatchAd");
    Handle<SceneObject> ItemTreasure = Bind("ItemTreasure");
    Handle<SceneObject> SpineItem = Bind("Spine");
};

// Treasure cards: one to be taken, or several that lie face down. Of those, the first that the player turns
// over is the one, unless a video has turned them all and left the choice free.
class DungeonTreasureView final
    : public CanInListViewOf<DungeonTreasureViewController, DungeonTreasureViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"DungeonTreasureView"};

private:
    void OnCreate() override;
    void OnShow() override;

    // An id that is no treasure, which is what a pool with nothing left gives, gets no card.
    void FillTreasure(const std::vector<int>& ids, bool isSelect);
    void OfferAd(bool isOffered) const;
    void LetChoose(bool mayChoose) const;

    void OnCardToggled(int id, bool isOn);
    void WatchAd();
    void SetDoubleGoldArea();
    void OnOk();

    OrderedMap<int, Handle<TreasureCard>> _treasureGo;
    std::optional<int> _selectId;
    bool _isShowAll = false;
};

} // namespace Qingya::View
