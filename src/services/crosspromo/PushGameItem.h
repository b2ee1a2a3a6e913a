#pragma once

#include "platform/widgets/Widgets.h"
#include "services/crosspromo/IPushGame.h"

namespace Qingya::Services {

// One game of the more-games list.
class PushGameItem final : public Component {
public:
    // The view hears of a click through its OnItemClick, and its architecture has the IPushGame that jumps.
    template <class View>
    void SetInfo(std::shared_ptr<HTOriginData> data, View& pushGameView) {
        _onItemClick = {&pushGameView, &View::OnItemClick};
        _architecture = &pushGameView.GetArchitecture();
        Show(std::move(data));
    }

    Handle<Image> imgIcon = Bind("Icon");
    Handle<Button> playGameButton = Bind("BtnPlay");

private:
    void Awake() override { playGameButton->OnClick.Set({this, &PushGameItem::Play}); }
    void Show(std::shared_ptr<HTOriginData> data);
    Task<> ShowIcon(std::shared_ptr<HTOriginData> data);
    void Play() const;

    Action<> _onItemClick;
    Velk::IArchitecture* _architecture = nullptr;
    ToMiniProgramData _toMiniProgramData;
    LatestRequest _iconFill;
};

QINGYA_COMPONENT(PushGameItem);

} // namespace Qingya::Services
