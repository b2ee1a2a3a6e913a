#pragma once

#include "framework/ui/UIController.h"
#include "framework/ui/UIViewParam.h"
#include "platform/core/Task.h"

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Qingya::Velk {

// Names a screen and its template. A screen declares `static constexpr UIViewInfoAttribute
// Info{"MainView"};`.
struct UIViewInfoAttribute {
    std::string_view Name;
    std::string_view Path = Name;
};

// The logic of a screen; its widgets are in its controller. The screen manager makes it once, then
// opens and closes it any number of times: a closed screen is kept for a while with its handlers alive,
// and is shown again without OnCreate. Its tasks, timers and bound methods lapse when it is destroyed.
// Its controls take taps only between OnShow and Close.
class UIView : public Tracked, public std::enable_shared_from_this<UIView> {
public:
    virtual ~UIView() = default;

    const std::string& Name() const { return _name; }
    Handle<SceneObject> ViewObject() const { return _viewObject; }
    Handle<UIController> Controller() const { return _baseController; }
    int SortingOrder() const { return _sortingOrder; }
    int SortingLayer() const { return _sortingLayer; }

    // A singleton is the only open screen of its class.
    virtual bool IsSingleton() const { return _isSingleton; }
    virtual void SetIsSingleton(bool isSingleton) { _isSingleton = isSingleton; }

    // Open runs from being added to the first Close; a screen in its close animation is no longer open.
    bool IsInitialized() const { return _state != State::Opening && _state != State::Abandoned; }
    bool IsOpen() const { return _state == State::Open; }

    // Closes, after the close animation if the template asks for one. On a closed screen it does nothing.
    void Close();

    // The record of the latest opening: null when there was none, or one of another type.
    template <class T>
    const T* FindParam() const {
        return std::any_cast<T>(&_param);
    }
    void SetParam(std::any param) { _param = std::move(param); }

protected:
    // The life of a screen, in order.
    virtual Task<> OnPreload();       // once, before the template is instantiated
    virtual void OnCreate();          // once; an override calls this one, which makes the mask
    virtual void OnShow() {}          // a frame after each opening
    virtual void OnShowAnimation();   // if the template asks for it
    virtual void OnFocus() {}         // it became the top screen
    virtual void OnBlur() {}          // it stopped being the top screen
    virtual float OnCloseAnimation(); // if the template asks for it; answers its duration
    virtual void OnClose() {}         // after each closing
    virtual void OnClickMaskArea() { Close(); }
    virtual void OnDestroy() {} // once; before OnClose when the destroy delay is 0

    // Finds or adds the controller of a new template instance.
    virtual Handle<UIController> AttachController(SceneObject& object);

private:
    friend class UIManager;

    enum class State { Opening, Abandoned, Open, Closing, Closed, Destroyed };

    Task<> Init(std::string name, std::string path);
    void SetSortingOrder(int order);
    void UpdateSortingLayerAndOrder();
    void SetLive(bool live) const;
    void UndoAnimations();
    void FinishClosing();
    void CancelDelayDestroy();
    void Dispose(bool immediately);
    void ImmediateDestroy();
    std::vector<Handle<SceneObject>> AnimatedChildren() const;

    std::string _name;
    Handle<SceneObject> _viewObject;
    Handle<UIController> _baseController;
    std::any _param;
    int _sortingOrder = 0;
    int _sortingLayer = 0;
    bool _isSingleton = true;
    State _state = State::Opening;
    int _closings = 0;
    TaskHandle _destroyRoutine;
    TaskHandle _closeAnimationTimer;
    bool _playingShowAnim = false;
    bool _playingCloseAnim = false;
};

// A screen with its own controller and parameter record. Base is UIView or a class derived from it.
template <class ControllerType, class ParamType = UIViewParam, class Base = UIView>
class UIViewOf : public Base {
public:
    using ViewParam = ParamType;

protected:
    // Throws when the screen was opened without its record. The next opening replaces it.
    const ParamType& Param() const {
        const auto* param = this->template FindParam<ParamType>();
        return param ? *param : throw std::logic_error(this->Name() + " was opened without its parameter.");
    }

    Handle<ControllerType> _controller;

private:
    Handle<UIController> AttachController(SceneObject& object) final {
        return _controller = object.GetOrAddComponent<ControllerType>();
    }
};

} // namespace Qingya::Velk
