#pragma once

#include "game/popups/Events.h"
#include "views/common/GameView.h"

namespace Qingya::View {

// A pop-up that releases the next queued one when it closes.
class CanInListView : public GameView, public Velk::ICanSendEvent {
protected:
    void OnClose() override { SendEvent<OpenNextViewEvent>(); }
};

template <class Controller, class Param = Velk::UIViewParam>
using CanInListViewOf = Velk::UIViewOf<Controller, Param, CanInListView>;

} // namespace Qingya::View
