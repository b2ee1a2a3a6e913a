#pragma once

#include "framework/ui/UIToastParam.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/Task.h"

#include <map>
#include <string>
#include <vector>

namespace Qingya::Velk {

// Plays toasts under its object. Each showing has an instance of its own, taken from a pool.
class ToastPlayer final : public Component {
public:
    void Show(UIToastParam param) { Detach(*this, TakeAndPlay(std::move(param))); }

private:
    Task<> TakeAndPlay(UIToastParam param);
    void SetToast(CanvasGroup& group, const UIToastParam& param);
    void PlayToast(const Handle<CanvasGroup>& group, const UIToastParam& param, Action<> callback);

    std::map<std::string, std::vector<Handle<CanvasGroup>>> _poolToast;
    int _toastOrder = 0;
};

} // namespace Qingya::Velk
