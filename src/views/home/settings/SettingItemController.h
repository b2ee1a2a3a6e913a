/*
 * A settings row that keeps its own on/off state: a tap flips it through SetStatus, which redraws
 * the row and then calls OnStatusChange.
 */
#pragma once

#include "platform/widgets/Widgets.h"

#include <string>

namespace Qingya::View {

// One row of the settings: a label and an on/off switch.
class SettingItemController final : public Component {
public:
    SettingItemController() {
        // The member initialisers have already run here, so TextName is filled. It is read this
        // once, and a later change to it does not reach the label.
        Bind<Text>("Button/Text")->SetText(TextName);
        _button->OnClick.Set([this] { SetStatus(!_status); });
    }

    // Shows the state, then reports it.
    void SetStatus(bool status) {
        _status = status;
        _image->SetSprite(status ? ImageOpen : ImageClose);
        _open->SetActive(status);
        _close->SetActive(!status);
        OnStatusChange(status);
    }

    std::string TextName = Setting("textName", "");
    std::string ImageOpen = Setting("imageOpen", "");
    std::string ImageClose = Setting("imageClose", "");
    // Runs on every SetStatus, even when the state stays the same. An owner that wants to hear
    // only of taps sets the initial state before assigning this.
    Action<bool> OnStatusChange;

private:
    Handle<Button> _button = Bind("Button");
    Handle<Image> _image = Bind("Button/Image");
    Handle<SceneObject> _open = Bind("Button/BgToggle/Open");
    Handle<SceneObject> _close = Bind("Button/BgToggle/Close");
    bool _status = false;
};

} // namespace Qingya::View
