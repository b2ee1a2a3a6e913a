#pragma once

#include "framework/ui/UIManager.h"
#include "game/start/DravArchitecture.h"
#include "platform/widgets/Widgets.h"
#include "views/common/AssetLease.h"

// The bases of the game's screens and of their widgets that work with the rules.

namespace Qingya::View {

// Screens speak the rules' language throughout.
using namespace GameLogic;
using Velk::UI;

// What screens and widgets share: the rules, events for as long as the scene object lasts, and assets.
class GameListener : public GameController, public AssetLease {
protected:
    // On the game's bus. The handler may take the event or nothing.
    template <class Event, class Handler>
    void Listen(Handler handler) {
        Keep(RegisterEvent<Event>([handler](const Event& event) {
            if constexpr (std::is_invocable_v<Handler, const Event&>) {
                handler(event);
            } else {
                handler();
            }
        }));
    }

    // Undoes a registration, on any bus, when the scene object is destroyed.
    void Keep(Velk::UnregisterPtr registration) {
        Velk::UnregisterWhenSceneObjectDestroyed(std::move(registration), ListeningObject());
    }

private:
    virtual SceneObject& ListeningObject() const = 0;
};

// A screen that hears the game's events while its scene object lasts.
class GameView : public Velk::UIView, public GameListener {
    SceneObject& ListeningObject() const final { return *ViewObject(); }
};

template <class Controller, class Param = Velk::UIViewParam>
using GameViewOf = Velk::UIViewOf<Controller, Param, GameView>;

// A widget that hears the game's events while its scene object lasts.
class GameWidget : public Component, public GameListener {
    SceneObject& ListeningObject() const final { return Object(); }
};

} // namespace Qingya::View
