/*
 * Deals out treasure cards and grants the one that is chosen. Showing the view makes a card for
 * each known id. A toggle on a card records the choice and brings up the OK button, which hands
 * the treasure to the party. A watched video turns all the cards and lifts the lock that a first
 * choice puts on them.
 */
#include "views/adventure/dungeon/DungeonTreasureView.h"

#include "config/ConfigManager.h"
#include "framework/extensions/TransformExtension.h"
#include "game/helpers/SDKHelper.h"
#include "game/resources/ResModel.h"
#include "game/roles/Events.h"
#include "game/roles/MainCharacterModel.h"
#include "game/treasures/TreasureSystem.h"
#include "views/adventure/dungeon/TreasureCard.h"

namespace Qingya::View {

void DungeonTreasureView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonOk->OnClick.Set({this, &DungeonTreasureView::OnOk});
    _controller->ButtonWatchAd->OnClick.Set({this, &DungeonTreasureView::WatchAd});
}

void DungeonTreasureView::OnShow() {
    _isShowAll = false;
    _selectId.reset();
    // OnOk reads an empty map as nothing to choose from, so the cards of the last showing must not
    // linger in it.
    _treasureGo.clear();
    FillTreasure(Param().TreasureIds, Param().IsSelect);
}

void DungeonTreasureView::FillTreasure(const std::vector<int>& ids, bool isSelect) {
    Velk::TransformExtension::DestroyAllChildren(_controller->TreasuresRoot);
    for (const int id : ids) {
        if (const auto* treasure = Config().Treasure.GetOrDefault(id)) {
            const auto card = Instantiate(_controller->ItemTreasure, _controller->TreasuresRoot)
                                  ->AddComponent<TreasureCard>(*treasure, _controller->SpineItem);
            card->Choice->OnValueChanged.Set([this, id](bool isOn) { OnCardToggled(id, isOn); });
            _treasureGo[id] = card;
        }
    }

    const bool isEmpty = _treasureGo.empty();
    _controller->Title->SetText(isSelect ? "选择一个法宝" : "获得法宝");
    _controller->Empty->SetActive(isEmpty);
    OfferAd(isSelect && !isEmpty);
    LetChoose(isSelect);
    // A treasure that is given counts as chosen from the start, so OnOk grants it without a
    // toggle.
    if (!isSelect && !isEmpty) {
        const auto& [id, card] = *_treasureGo.begin();
        _selectId = id;
        card->ShowInfo();
    }
}

// The two buttons take turns in one place.
void DungeonTreasureView::OfferAd(bool isOffered) const {
    _controller->ButtonWatchAd->SetActive(isOffered);
    _controller->ButtonOk->SetActive(!isOffered);
}

void DungeonTreasureView::LetChoose(bool mayChoose) const {
    for (const auto& [id, card] : _treasureGo) {
        card->Choice->SetInteractable(mayChoose);
    }
}

void DungeonTreasureView::OnCardToggled(int id, bool isOn) {
    TreasureCard& card = *_treasureGo[id];
    card.Mark(isOn);
    if (isOn) {
        _selectId = id;
        card.TurnOver();
        OfferAd(false);
        // Before the video this locks every card, the chosen one too, so the choice stands. After
        // it they all stay open.
        LetChoose(_isShowAll);
    } else if (_selectId == id) {
        // When the choice moves from card 3 to card 5 and 5 reports first, 3 finds itself no
        // longer chosen and leaves the choice alone.
        _selectId.reset();
    }
}

void DungeonTreasureView::WatchAd() {
    // The sorting order at the tap tells this opening from a later one of the same view.
    SDKHelper::OfferRewardAd([self = Handle(this), opening = SortingOrder()] {
        // A video that outlasts these cards turns no others.
        if (self && self->IsOpen() && self->SortingOrder() == opening) {
            self->SetDoubleGoldArea();
        }
    });
}

void DungeonTreasureView::SetDoubleGoldArea() {
    _isShowAll = true;
    for (const auto& [id, card] : _treasureGo) {
        card->TurnOver();
    }
    OfferAd(false);
    // Also frees the cards that a choice made during the wait had locked.
    LetChoose(true);
}

// With cards but no choice the view stays open and asks for one. With no cards at all it just
// closes.
void DungeonTreasureView::OnOk() {
    if (_selectId) {
        GetSystem<TreasureSystem>()->AddTreasure(*_selectId);
        SendEvent(RefreshRoleViewEvent{.Role = &GetModel<MainCharacterModel>()->MainRole(),
                                       .ResModel = GetModel<ResModel>()});
    } else if (!_treasureGo.empty()) {
        UI().ShowToast("请选择一个法宝");
        return;
    }
    Close();
}

} // namespace Qingya::View
