#pragma once

#include "framework/architecture/Architecture.h"
#include "game/popups/Events.h"

#include <deque>

namespace Qingya::GameLogic {

// State that is never saved.
class TemporaryDataModel : public Velk::AbstractModel {};

// Pop-ups that fell due together wait here, so that they open one after another instead of in a pile.
class TemporaryViewDataModel final : public TemporaryDataModel, public Velk::ICanRegisterEvent {
public:
    // Opens nothing yet: each OpenNextViewEvent releases one.
    void EnViewQueue(Action<> openPopup) { _viewQueue.push_back(std::move(openPopup)); }

    void OpenNextViewParam() {
        if (!_viewQueue.empty()) {
            const Action<> openPopup = _viewQueue.front();
            _viewQueue.pop_front();
            openPopup();
        }
    }

    const std::deque<Action<>>& ViewQueue() const { return _viewQueue; }

private:
    void OnInit() override {
        RegisterEvent<OpenNextViewEvent>([this](const auto&) { OpenNextViewParam(); });
    }

    std::deque<Action<>> _viewQueue;
};

} // namespace Qingya::GameLogic
