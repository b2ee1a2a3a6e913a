/*
 * Fills a list with promoted games and opens the one that is clicked. OnShow creates an item for
 * each game, each item loads its own icon, and a click is announced by a global event that sets
 * the list drifting again.
 */
#include "services/crosspromo/GamePushView.h"

#include "framework/event/TypeEventSystem.h"
#include "services/crosspromo/IconDownload.h"

namespace Qingya::Services {

void GamePushItem::SetData(std::shared_ptr<GamePushData> data) {
    // Read before the next line moves data away, which leaves the pointer null.
    _navigationData = {data->appid, data->page};
    _iconFill.Start(ShowIcon(std::move(data)));
}

Task<> GamePushItem::ShowIcon(std::shared_ptr<GamePushData> data) {
    if (!data->texture) {
        const IconDownload download = co_await IconDownload::From(data->resUrl);
        if (!download.Icon) {
            Log::Warning("{}", download.Error);
            co_return;
        }
        // Kept in the shared entry, so a later item for the same entry skips the download.
        data->texture = download.Icon;
    }
    _icon->SetSprite(data->texture);
}

void GamePushItem::OnClick() const {
    Velk::TypeEventSystem::Global().Send<GamePushItemClickedEvent>();
    if (_navigationData) {
        IGamePush::Current()->NavigateToMiniProgram(*_navigationData);
    }
}

void GamePushView::OnCreate() {
    _controller = ViewObject()->GetComponent<GamePushViewController>();
    // Without a controller, _controller stays null, and OnShow tests for that.
    if (!_controller) {
        Log::Error("Could not found GamePushViewController");
        return;
    }
    UIView::OnCreate();
    _controller->btnClose->OnClick.Set({this, &UIView::Close});
    const auto resumeDrifting = [list = _controller->scrollRect](const GamePushItemClickedEvent&) {
        list->OnLeave();
    };
    // Ties the handler to the controller's object, because it holds that object's list.
    Velk::UnregisterWhenSceneObjectDestroyed(
        Velk::TypeEventSystem::Global().Register<GamePushItemClickedEvent>(resumeDrifting),
        _controller->Object());
}

void GamePushView::OnShow() {
    if (!_controller) {
        return;
    }
    // A cached screen is shown again with the entries of the last time.
    for (const auto& entry : _controller->content->Children()) {
        entry->DestroyImmediate();
    }
    for (const auto& game : IGamePush::Current()->GetData()) {
        Instantiate(_controller->itemPrefab, _controller->content)->Get<GamePushItem>()->SetData(game);
    }
    // 1 is the top end.
    _controller->scrollRect->SetVerticalNormalizedPosition(1);
}

} // namespace Qingya::Services
