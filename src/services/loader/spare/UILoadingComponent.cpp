#include "services/loader/spare/UILoadingComponent.h"

#include "platform/core/Application.h"

#include <algorithm>

namespace Qingya::Services {

void UILoadingComponent::Awake() {
    AgeBtn->OnClick.Set({this, &UILoadingComponent::onClickAgeBtn});
    AgeCloseBtn->OnClick.Set({this, &UILoadingComponent::onClickAgeCloseBtn});
    animPersonBar->Speed = 0.3F / speedFactor;
    StretchFill(0);
    SetTextTips(_loadingTips);
}

void UILoadingComponent::SetFill(float value, const std::string& info) {
    _isFirstRequest = true;
    ShowFill(value, info);
}

void UILoadingComponent::ShowFill(float value, const std::string& info) {
    StretchFill(value);
    PlacePerson(value);
    if (value >= 0.99F) {
        animPersonBar->SetActive(false);
        SetTextTips("资源加载完成");
    } else {
        SetTextTips("资源加载中：" + info);
    }
    ++_callSetFill;
}

Task<> UILoadingComponent::UpdateLoadingTime() {
    if (_isFirstRequest || _callSetFill != 0) {
        co_await NextFrame();
        co_return;
    }
    while (_curWaitSeconds < _totalSeconds) {
        _curWaitSeconds += App().Time().Delta;
        const float ratio = _curWaitSeconds / _totalSeconds;
        StretchFill(ratio);
        co_await NextFrame();
        PlacePerson(ratio);
    }
}

void UILoadingComponent::ShowUI() const {
    textTipsDown->SetActive(true);
    siderFg->SetActive(true);
    transBarPersonRoot->SetActive(true);
    Bind<SceneObject>("SliderBg")->SetActive(true);
}

void UILoadingComponent::PlacePerson(float share) const {
    const float x = Lerp(minBarPersonPos, maxBarPersonPos, std::clamp(share, 0.0F, 1.0F));
    transBarPersonRoot->SetLocalPosition({x, transBarPersonRoot->LocalPosition().y});
}

} // namespace Qingya::Services
