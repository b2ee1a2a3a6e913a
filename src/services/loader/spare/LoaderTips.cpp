#include "services/loader/spare/LoaderTips.h"

#include "platform/core/Strings.h"

namespace Qingya::Services {

void LoaderTips::Start() {
    btnClose->OnClick.Set({this, &LoaderTips::OnButtonSureClick});
    btnSure->OnClick.Set({this, &LoaderTips::OnButtonSureClick});
    btnCancel->OnClick.Set({this, &LoaderTips::onCancelClick});
}

void LoaderTips::onShow(const std::optional<std::string>& contentText, Action<> SureCallBack,
                        Action<> CancelCallBack, const std::string& leftText, const std::string& rightText) {
    constexpr float ButtonY = -199;
    constexpr float PairX = 240;
    for (const auto& [button, caption] : {std::pair{btnCancel, leftText}, {btnSure, rightText}}) {
        if (!IsBlank(caption)) {
            button->Object().Get<Text>("Text")->SetText(caption);
        }
    }
    _sureCallBack = std::move(SureCallBack);
    btnSure->Object().SetLocalPosition({CancelCallBack ? PairX : 0, ButtonY});
    if (CancelCallBack) {
        _CancelCallBack = std::move(CancelCallBack);
        btnCancel->Object().SetLocalPosition({-PairX, ButtonY});
        btnCancel->SetActive(true);
    }
    txtContent->SetText(contentText == "" ? "无信息返回" : contentText.value_or(""));
}

void LoaderTips::CloseWith(const Action<>& answer) const {
    SetActive(false);
    btnCancel->SetActive(false);
    answer();
}

} // namespace Qingya::Services
