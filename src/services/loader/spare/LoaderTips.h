#pragma once

#include "platform/widgets/Widgets.h"

#include <optional>

namespace Qingya::Services {

// A message with one or two buttons; its close button confirms. The loader has a popup of its own.
class LoaderTips final : public Component {
public:
    // Fills the dialog, which the caller then shows. A blank caption leaves the button's as it is.
    void onShow(const std::optional<std::string>& contentText, Action<> SureCallBack,
                Action<> CancelCallBack = {}, const std::string& leftText = {},
                const std::string& rightText = {});

    void OnButtonSureClick() const { CloseWith(_sureCallBack); }
    void onCancelClick() const { CloseWith(_CancelCallBack); }

    Handle<Button> btnClose = Bind("Panel/BtnClose");
    Handle<Button> btnMask = Bind("Mask");
    Handle<Button> btnCancel = Bind("Panel/BtnCancel");
    Handle<Button> btnSure = Bind("Panel/BtnSure");
    Handle<Text> txtContent = Bind("Panel/TxtContent");

private:
    void Start() override;
    void CloseWith(const Action<>& answer) const;

    Action<> _sureCallBack;
    Action<> _CancelCallBack;
};

} // namespace Qingya::Services
