#pragma once

#include "platform/widgets/Button.h"
#include "services/cloud/CloudEnums.h"

namespace Qingya::Services {

// A bar of login buttons, of which only the visitor's does anything. The loader has a panel of its own.
class Account final : public Component {
public:
    Handle<Button> VisitorLogin = Bind("VisitorLogin");
    Handle<Button> WeChatLogin = Bind("WeChatLogin");

    // Hears the account's id at its source, and the source.
    Action<std::string, AuthSource> CallBack;

private:
    void Start() override {
        VisitorLogin->OnClick.Set([this] { CallBack("", AuthSource::Visitor); });
        WeChatLogin->OnClick.Clear();
    }
};

} // namespace Qingya::Services
