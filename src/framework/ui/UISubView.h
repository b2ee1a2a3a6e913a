#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Qingya::Velk {

// The component on the root of a panel nested in a screen.
class UISubController : public Component {};

// The logic of such a panel.
class UISubView {
public:
    explicit UISubView(Handle<UISubController> controller) : _controller(std::move(controller)) {}
    virtual ~UISubView() = default;

    // Constructs and then initialises, since a constructor cannot reach its subclass's Init.
    template <class T>
    static std::unique_ptr<T> Create(Handle<UISubController> controller) {
        auto view = std::make_unique<T>(std::move(controller));
        static_cast<UISubView&>(*view).Init();
        return view;
    }

    Handle<UISubController> Controller() const { return _controller; }
    virtual void Dispose() {}

protected:
    virtual void Init() {}

private:
    Handle<UISubController> _controller;
};

} // namespace Qingya::Velk
