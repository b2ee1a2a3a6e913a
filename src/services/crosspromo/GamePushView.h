/*
 * Puts a list of other games on screen, with one component for each entry. The view's preload
 * hands back the provider's PullData task, and its destruction calls ClearRes on whichever
 * provider is current by then. The controller finds the objects that the view works with by their
 * paths in the scene.
 */
#pragma once

#include "framework/ui/UIView.h"
#include "platform/widgets/Widgets.h"
#include "services/crosspromo/AutoScrollRect.h"
#include "services/crosspromo/IGamePush.h"

#include <optional>

namespace Qingya::Services {

class GamePushItem final : public Component {
public:
    void SetData(std::shared_ptr<GamePushData> data);

private:
    void Awake() override { _button->OnClick.Set({this, &GamePushItem::OnClick}); }
    Task<> ShowIcon(std::shared_ptr<GamePushData> data);
    void OnClick() const;

    Handle<Image> _icon = Bind("Icon");
    Handle<Button> _button = Bind();
    // Optional because Awake wires the click whether or not an entry has been given its data.
    std::optional<NavigationData> _navigationData;
    LatestRequest _iconFill;
};

struct GamePushViewController final : Velk::UIController {
    Handle<SceneObject> content = Bind("Frame/Games/Content");
    Handle<SceneObject> itemPrefab = Bind("Item");
    Handle<Button> btnClose = Bind("Frame/BtnClose");
    Handle<AutoScrollRect> scrollRect = Bind("Frame/Games");
};

QINGYA_COMPONENT(GamePushViewController);

// Lists the games of IGamePush::Current().
class GamePushView final : public Velk::UIView {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"GamePushView"};

private:
    Task<> OnPreload() override { return IGamePush::Current()->PullData(); }
    void OnCreate() override;
    void OnShow() override;
    void OnDestroy() override { IGamePush::Current()->ClearRes(); }

    Handle<GamePushViewController> _controller;
};

} // namespace Qingya::Services
