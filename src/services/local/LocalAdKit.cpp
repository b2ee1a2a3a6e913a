#include "services/local/LocalAdKit.h"

#include "framework/ui/UILayer.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/canvas/Template.h"
#include "platform/core/Application.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/Widgets.h"

#include <algorithm>

namespace Qingya::Services {

bool LocalAdKit::IsVideoReady(const std::string& placementId) {
    return !_card && std::ranges::find(_placementIds, placementId) != _placementIds.end();
}

void LocalAdKit::ShowVideo(const std::string&) {
    const auto card = Assets().LoadNow<Template>("AdCard");
    _card = card ? card->Instantiate() : nullptr;
    if (!_card) {
        _listeners(VideoEvent::PlayFailed);
        return;
    }
    _card->Get<Canvas>()->SetSorting(static_cast<int>(Velk::UILayer::UITop) + 1, 0);
    _card->Get<Button>("Card/BtnClose")->OnClick.Set({this, &LocalAdKit::Close});
    _listeners(VideoEvent::Started);
    _countdown.Start(CountDown());
}

Task<> LocalAdKit::CountDown() {
    const auto seconds = _card->Get<Text>("Card/Seconds");
    const auto bar = _card->Get<Slider>("Card/Progress");
    const double end = App().Time().RealNow + VideoSeconds;
    for (double left = VideoSeconds; left > 0; left = end - App().Time().RealNow) {
        seconds->SetText(std::to_string(CeilToInt(left)));
        bar->SetValue(static_cast<float>(1 - left / VideoSeconds));
        co_await NextFrame();
    }
    _listeners(VideoEvent::Ended);
    _listeners(VideoEvent::RewardEarned);
    Close();
}

void LocalAdKit::Close() {
    if (const Handle<SceneObject> card = std::exchange(_card, {})) {
        _countdown.Cancel();
        card->Destroy();
        _listeners(VideoEvent::Closed);
    }
}

} // namespace Qingya::Services
