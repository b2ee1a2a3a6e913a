/*
 * Runs the life of one screen as a state machine. Init builds the object and controller, the
 * manager then marks the screen open, and Close leads through an optional animation to
 * FinishClosing, which hands the screen back to the manager. From there it is either opened again
 * or destroyed through Dispose. The two timers and the animation flags are shared by these paths,
 * so reopening has to reset them.
 */
#include "framework/ui/UIView.h"

#include "framework/extensions/SceneObjectExtension.h"
#include "framework/manager/ResManager.h"
#include "framework/ui/UIManager.h"
#include "platform/canvas/Canvas.h"
#include "platform/tween/Tween.h"

namespace Qingya::Velk {
namespace {

constexpr float FoldedScale = 0.5F;
constexpr float OpeningSeconds = 0.5F;
constexpr float ClosingSeconds = 0.3F;

// Keeps a screen in memory for as long as its object, whose handlers may still be running in it.
class ViewKeeper final : public Component {
public:
    explicit ViewKeeper(std::shared_ptr<UIView> view) : _view(std::move(view)) {}

private:
    std::shared_ptr<UIView> _view;
};

// UIManager overrides these methods privately, so they are called through the IView interface,
// where they are public.
IView& ViewTables() {
    return UI();
}

} // namespace

Task<> UIView::Init(std::string name, std::string path) {
    _name = std::move(name);
    co_await OnPreload();
    _viewObject = co_await ResManager::InstantiateAsync(path, UI().SafeAreaRT());
    if (!_viewObject) {
        throw std::runtime_error("The template of " + _name + " could not be instantiated.");
    }
    _viewObject->AddComponent<ViewKeeper>(shared_from_this());
    SceneObjectExtension::SetLayerRecursively(_viewObject, UIManager::EngineLayer);
    _baseController = AttachController(*_viewObject);
    UpdateSortingLayerAndOrder();
    OnCreate();
    // Close sets this state when it is called before Init is done, for example from OnCreate.
    // Throwing lets CreateView clear up.
    if (_state == State::Abandoned) {
        throw std::runtime_error(_name + " was closed while it was being created.");
    }
}

Task<> UIView::OnPreload() {
    co_return;
}

Handle<UIController> UIView::AttachController(SceneObject& object) {
    return object.GetOrAddComponent<UIController>();
}

void UIView::OnCreate() {
    if (_baseController->mask != UIMask::None) {
        UI().ShowMask(shared_from_this());
    }
}

void UIView::SetSortingOrder(int order) {
    _sortingOrder = order;
    if (_baseController) {
        UpdateSortingLayerAndOrder();
    }
}

void UIView::UpdateSortingLayerAndOrder() {
    _sortingLayer = static_cast<int>(_baseController->sortingLayer);
    _baseController->canvas->SetSorting(_sortingLayer, _sortingOrder);
}

void UIView::SetLive(bool live) const {
    _viewObject->GetOrAddComponent<CanvasGroup>()->Interactable = live;
}

void UIView::Close() {
    if (!IsInitialized()) {
        if (_viewObject) {
            _viewObject->Destroy();
            _state = State::Abandoned;
        }
        Log::Error("{} 尚未初始化完成就被关闭了！", _name);
        return;
    }
    // Closing is let through as well: a second Close during the animation stops the timer and
    // starts it again with the full duration.
    if ((_state != State::Open && _state != State::Closing) || !_baseController) {
        return;
    }
    // Makes a ShowNextFrame that is still waiting give up.
    ++_closings;
    SetLive(false);
    if (!_baseController->useCloseAnimation) {
        FinishClosing();
        return;
    }
    _state = State::Closing;
    const float duration = OnCloseAnimation();
    _closeAnimationTimer.Stop();
    _closeAnimationTimer = AfterRealTime(*_baseController, duration, {this, &UIView::FinishClosing});
}

void UIView::FinishClosing() {
    // RemoveView may destroy the screen and drop it from the tables, yet OnClose still has to run
    // on it.
    const auto self = shared_from_this();
    // Set before RemoveView, which uses IsOpen to tell whether OnBlur opened the screen again.
    _state = State::Closed;
    ViewTables().RemoveView(self);
    OnClose();
}

std::vector<Handle<SceneObject>> UIView::AnimatedChildren() const {
    auto children = _viewObject->Children();
    std::erase_if(children, [](const auto& child) { return child->Name().starts_with("UIMask"); });
    return children;
}

void UIView::OnShowAnimation() {
    if (_playingShowAnim) {
        return;
    }
    for (const auto& child : AnimatedChildren()) {
        // Set inside the loop, so that a screen without animated children does not keep the flag
        // with no tween to clear it.
        _playingShowAnim = true;
        Tweens::Kill(child);
        // Starts at half size. OutBack overshoots full size a little before it settles at 1.
        child->SetScale(FoldedScale);
        Tweens::Scale(child, 1, OpeningSeconds).SetEase(Easing::OutBack).SetRealTime().OnComplete([this] {
            _playingShowAnim = false;
        });
    }
}

float UIView::OnCloseAnimation() {
    if (!_playingCloseAnim) {
        for (const auto& child : AnimatedChildren()) {
            _playingCloseAnim = true;
            Tweens::Kill(child);
            Tweens::Scale(child, FoldedScale, ClosingSeconds)
                .SetEase(Easing::InBack)
                .SetRealTime()
                .OnComplete([this] { _playingCloseAnim = false; });
        }
    }
    // Close waits this long even if there was nothing to animate.
    return ClosingSeconds;
}

void UIView::CancelDelayDestroy() {
    _closeAnimationTimer.Stop();
    _destroyRoutine.Stop();
}

// Puts a reused screen back to full size, since the close animation leaves its children at 0.5.
// The flags are cleared too, or the next animation would be skipped.
void UIView::UndoAnimations() {
    if (_state != State::Open && (_baseController->useOpenAnimation || _baseController->useCloseAnimation)) {
        _playingShowAnim = false;
        _playingCloseAnim = false;
        for (const auto& child : AnimatedChildren()) {
            Tweens::Kill(child);
            child->SetScale(1);
        }
    }
}

void UIView::Dispose(bool immediately) {
    if (!_baseController) {
        return;
    }
    if (immediately || _baseController->destroyDelay <= 0) {
        ImmediateDestroy();
    } else {
        // Reopening the screen in the meantime stops this timer through CancelDelayDestroy.
        _destroyRoutine =
            AfterRealTime(*_baseController, _baseController->destroyDelay, {this, &UIView::ImmediateDestroy});
    }
}

void UIView::ImmediateDestroy() {
    _destroyRoutine.Stop();
    _state = State::Destroyed;
    _viewObject->Destroy();
    ViewTables().DestroyView(shared_from_this());
    OnDestroy();
    // Comes last, so that OnDestroy still runs on a screen that has not expired.
    Expire();
}

} // namespace Qingya::Velk
