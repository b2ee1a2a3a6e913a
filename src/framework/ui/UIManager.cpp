/*
 * Moves screens between three tables keyed by class: singletons being opened, open screens, and
 * closed ones that are kept. Opening takes a screen from a table or builds a new one, then AddView
 * sorts it in and ShowNextFrame runs its callbacks a frame later. Closing comes back from the
 * screen itself through RemoveView, and destruction through DestroyView. _sortedViews is derived
 * from the open table, top first. AddView and RemoveView rebuild it through ProcessViewLogic, so
 * until that call GetTopView still gives the previous top.
 */
#include "framework/ui/UIManager.h"

#include "framework/extensions/RectTransformExtension.h"
#include "framework/extensions/SceneObjectExtension.h"
#include "framework/manager/ResManager.h"
#include "framework/ui/ToastPlayer.h"
#include "framework/ui/UISetting.h"
#include "framework/ui/components/RectTransformSizeFitter.h"
#include "framework/ui/components/SafeAreaAdapter.h"
#include "platform/canvas/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

#include <algorithm>

namespace Qingya::Velk {
namespace {

// UIView is polymorphic, so typeid of the reference gives the derived class, the same key as
// UIViewClass::Type.
std::type_index ClassOf(const UIView& view) {
    return typeid(view);
}

bool Covers(const UIManager::ViewPtr& view) {
    return view->Controller()->hideOtherViewWhenThisOnTop;
}

// Hidden means that the canvas is off. A screen at alpha 0 that waits for its first frame does not
// count.
bool IsHidden(const UIManager::ViewPtr& view) {
    return !view->Controller()->canvas->Enabled();
}

} // namespace

// The order matters: each object is parented to one made before it, and the layer is set last so
// that it reaches all of them.
void UIManager::OnSingletonInit() {
    const UISetting& setting = UISetting::Instance();
    Screen::SetReferenceResolution(setting.referenceResolution);

    _uiRoot = SceneObject::Create("UIRoot", &Object());
    _uiRoot->AddComponent<Canvas>()->SetSorting(static_cast<int>(UILayer::UIDefault), 0);

    _safeArea = SceneObject::Create("SafeArea", _uiRoot);
    RectTransformExtension::MatchParentSize(*_safeArea);
    _safeArea->AddComponent<SafeAreaAdapter>()->autoPadding = true;

    const auto toastRoot = SceneObject::Create(setting.toastCatalogName, _safeArea);
    _toasts = SceneObjectExtension::ToStretchParent(toastRoot)->AddComponent<ToastPlayer>();
    SceneObjectExtension::SetLayerRecursively(_uiRoot, EngineLayer);
}

Vec2 UIManager::ScreenResolution() const {
    return Screen::Size();
}

Future<UIManager::ViewPtr> UIManager::OpenView(std::string_view name, std::any param) {
    if (const UIViewClass* viewClass = Global<UIViewRegistry>().Find(name)) {
        return OpenView(*viewClass, std::move(param));
    }
    Log::Error("No view is registered as {}", name);
    const Future<ViewPtr> nothing;
    nothing.Resolve();
    return nothing;
}

Future<UIManager::ViewPtr> UIManager::OpenView(const UIViewClass& viewClass, std::any param) {
    // Open takes its arguments by value because the coroutine can outlive the caller's references.
    return Spawn(*this, Open(viewClass, std::move(param)));
}

Task<UIManager::ViewPtr> UIManager::Open(UIViewClass viewClass, std::any param) {
    if (const ViewPtr* opening = _openingSingletonViews.Find(viewClass.Type)) {
        co_return *opening;
    }
    // A singleton in its close animation is still in the open table, so it is found here and not
    // among the closed ones.
    ViewPtr view = GetSingletonView(viewClass.Type);
    if (!view) {
        view = TakeCached(viewClass.Type);
    }
    if (view) {
        view->Controller()->canvas->SetEnabled(true);
        view->SetSortingOrder(++_uiOrder);
        view->SetParam(std::move(param));
        // Stops both the timer that would finish a running close animation and the one that would
        // destroy a closed screen. Otherwise either could fire on the reopened screen.
        view->CancelDelayDestroy();
        // Has to come before AddView, which sets the state to Open: UndoAnimations leaves an open
        // screen alone.
        view->UndoAnimations();
    } else if (viewClass.Info) {
        view = co_await CreateView(viewClass, std::move(param));
    } else {
        Log::Error("The view is not marked with UIViewInfoAttribute");
        co_return nullptr;
    }
    AddView(view);
    co_return view;
}

Task<UIManager::ViewPtr> UIManager::CreateView(UIViewClass viewClass, std::any param) {
    const ViewPtr view = viewClass.Create();
    if (view->IsSingleton()) {
        // Entered before the first co_await, so that a second opening during the load finds this
        // instance and does not build another.
        _openingSingletonViews.Set(viewClass.Type, view);
    }
    // There is no controller yet, so this only stores the order. Init applies it to the canvas.
    view->SetSortingOrder(++_uiOrder);
    view->SetParam(std::move(param));
    try {
        // Init throws when the template cannot be instantiated or when the screen is closed while
        // being created. The handler then clears the opening entry, so that a later opening starts
        // afresh, and passes the exception on.
        co_await view->Init(std::string(viewClass.Info->Name), std::string(viewClass.Info->Path));
    } catch (...) {
        _openingSingletonViews.Remove(viewClass.Type);
        SceneObjectExtension::DestroySafe(view->ViewObject());
        view->Expire();
        throw;
    }
    _openingSingletonViews.Remove(viewClass.Type);
    co_return view;
}

// Takes the screen that has been closed longest, since RemoveView appends. Entries whose
// controller is gone are dropped first, as they cannot be shown again.
UIManager::ViewPtr UIManager::TakeCached(std::type_index type) {
    Views& cached = _closedViewsByType[type];
    std::erase_if(cached, [](const ViewPtr& view) { return !view->Controller(); });
    if (cached.empty()) {
        return nullptr;
    }
    ViewPtr view = cached.front();
    cached.erase(cached.begin());
    return view;
}

void UIManager::AddView(const ViewPtr& view) {
    // A screen that is already in the table, such as an open singleton opened again, is not added
    // twice and stays visible and live.
    if (Views& open = _openedViewsByType[ClassOf(*view)]; std::ranges::find(open, view) == open.end()) {
        open.push_back(view);
        // Until OnShow it has an empty template or its last showing's content. A covering screen has
        // nothing to show in its place.
        view->SetLive(false);
        view->ViewObject()->Get<CanvasGroup>()->SetAlpha(Covers(view) ? 1 : 0);
    }
    view->_state = UIView::State::Open;
    // Read before ProcessViewLogic sorts the new screen in. ShowNextFrame compares it with the
    // later top to decide on focus and blur.
    ViewPtr oldTopView = GetTopView();
    ProcessViewLogic(*view);
    Detach(*view, ShowNextFrame(view, std::move(oldTopView)));
}

// Compares the closing count at the start with the current one, because IsOpen alone would miss a
// close and reopening within the frame. If the count goes from 0 to 1 and the screen is opened
// again, the first run stops at 0 != 1 and the second, which started at 1, calls OnShow once.
Task<> UIManager::ShowNextFrame(ViewPtr view, ViewPtr oldTopView) {
    const int closings = view->_closings;
    const auto stillOpen = [&] { return view->_closings == closings && view->Controller(); };
    co_await NextFrame();
    if (!stillOpen()) {
        co_return;
    }
    view->SetLive(true);
    view->ViewObject()->Get<CanvasGroup>()->SetAlpha(1);
    view->OnShow();
    // Asked again because OnShow may itself have closed the screen.
    if (stillOpen() && view->Controller()->useOpenAnimation) {
        view->OnShowAnimation();
    }
    if (view == GetTopView() && view != oldTopView) {
        view->OnFocus();
        // The former top may have been destroyed during the frame, in which case it gets no
        // OnBlur.
        if (oldTopView && oldTopView->Life().IsAlive()) {
            oldTopView->OnBlur();
        }
    }
}

void UIManager::RemoveView(const ViewPtr& view) {
    const std::type_index type = ClassOf(*view);
    if (view->IsSingleton()) {
        _openedViewsByType.Remove(type);
        // The list is emptied before the loop because Dispose(true) reaches DestroyView, which
        // erases from this same list.
        for (const ViewPtr& older : std::exchange(_closedViewsByType[type], {})) {
            older->Dispose(true);
        }
    } else {
        std::erase(_openedViewsByType[type], view);
    }
    _closedViewsByType[type].push_back(view);
    view->Controller()->canvas->SetEnabled(false);

    // The list has not been sorted again yet, so the screen being removed can still be found at
    // its top.
    const bool wasTop = view == GetTopView();
    if (wasTop) {
        view->OnBlur();
    }
    // OnBlur may have opened it again.
    if (!view->Controller()->cacheWhenClosed && !view->IsOpen()) {
        // Waits for the controller's destroyDelay, or destroys at once when that is 0 or less.
        // With cacheWhenClosed the screen stays in the closed table instead.
        view->Dispose(false);
    }
    ProcessViewLogic(*view);
    // Focus passes on only if the closed screen was the top one. Closing a lower screen leaves the
    // focus where it was.
    if (const ViewPtr top = GetTopView(); wasTop && top) {
        top->OnFocus();
    }
}

void UIManager::DestroyView(const ViewPtr& view) {
    std::erase(_closedViewsByType[ClassOf(*view)], view);
}

void UIManager::ProcessViewLogic(const UIView& view) {
    ProcessViewSorting();
    if (view.Controller() && view.Controller()->hideOtherViewWhenThisOnTop) {
        ProcessViewOnTop();
    }
}

void UIManager::ProcessViewSorting() {
    _sortedViews.clear();
    for (const auto& [type, views] : _openedViewsByType) {
        std::ranges::copy_if(views, std::back_inserter(_sortedViews),
                             [](const ViewPtr& view) { return static_cast<bool>(view->Controller()); });
    }
    // The layer decides first and the order only within a layer: (UITips = 107, 3) comes before
    // (UIDefault = 101, 9). _uiOrder grows with each opening, so the latest opened leads its
    // layer.
    std::ranges::stable_sort(_sortedViews, std::greater{}, [](const ViewPtr& view) {
        return std::pair(view->SortingLayer(), view->SortingOrder());
    });
}

// Turns on the canvases from the top down to the lowest one and turns off those beneath, except
// alwaysShow ones, which are left as they are. With A, B, C, D from the top and B covering, A and
// B are on and C and D off. An empty list passes through without effect.
void UIManager::ProcessViewOnTop() {
    // The lowest screen to stay in sight: the highest covering one, else the highest hidden one, else the
    // top.
    auto lowest = std::ranges::find_if(_sortedViews, Covers);
    if (lowest == _sortedViews.end()) {
        lowest = std::ranges::find_if(_sortedViews, IsHidden);
    }
    if (lowest == _sortedViews.end()) {
        lowest = _sortedViews.begin();
    }
    for (auto view = _sortedViews.begin(); view != _sortedViews.end(); ++view) {
        if (const auto controller = (*view)->Controller(); view <= lowest || !controller->alwaysShow) {
            controller->canvas->SetEnabled(view <= lowest);
        }
    }
}

UIManager::ViewPtr UIManager::CurrencyBarView() const {
    const auto found = std::ranges::find_if(_sortedViews, [](const ViewPtr& view) {
        // The controller is checked again because an object can go away after the list was last
        // sorted.
        return view->Controller() && view->Controller()->showCurrencyBar;
    });
    return found == _sortedViews.end() ? nullptr : *found;
}

UIManager::ViewPtr UIManager::GetSingletonView(std::type_index type) const {
    // The list can be empty, since RemoveView erases non-singletons from it but keeps the entry.
    const Views* views = GetViews(type);
    return views && !views->empty() && views->front()->IsSingleton() ? views->front() : nullptr;
}

bool UIManager::CloseView(std::string_view name) {
    const UIViewClass* viewClass = Global<UIViewRegistry>().Find(name);
    return viewClass && CloseView(viewClass->Type);
}

bool UIManager::CloseView(std::type_index type) {
    const Views* views = GetViews(type);
    if (!views) {
        return false;
    }
    // Iterates over a copy, because a close without animation reaches RemoveView at once and
    // changes the table.
    for (const ViewPtr& view : Views(*views)) {
        view->Close();
    }
    return true;
}

bool UIManager::CloseView(std::type_index type, const ViewPtr& view) {
    const Views* views = GetViews(type);
    if (!views || std::ranges::find(*views, view) == views->end()) {
        return false;
    }
    view->Close();
    return true;
}

void UIManager::CloseAllView(const std::vector<std::type_index>& typesWhitelist) {
    // The map is copied for the same reason: closing a singleton removes its entry.
    for (const auto& [type, views] : OrderedMap(_openedViewsByType)) {
        if (std::ranges::find(typesWhitelist, type) == typesWhitelist.end()) {
            CloseView(type);
        }
    }
}

void UIManager::ShowToast(std::string content) {
    ShowToast(UIToastParam{.content = std::move(content)});
}

void UIManager::ShowToast(UIToastParam param) {
    _toasts->Show(std::move(param));
}

void UIManager::ShowMask(const ViewPtr& view) {
    if (view && view->Controller()) {
        Detach(*view, MakeMask(view.get()));
    }
}

// The raw pointer relies on ShowMask detaching the task on the view, whose tasks lapse when it is
// destroyed.
Task<> UIManager::MakeMask(UIView* view) {
    const UISetting& setting = UISetting::Instance();
    const auto original = co_await ResManager::LoadAssetAsync<Template>(setting.maskCatalogName);
    // The controller is asked for again because the screen may have lost it during the load.
    if (!original || !view->Controller()) {
        co_return;
    }
    const Handle<SceneObject> mask = original->Instantiate(view->ViewObject());
    mask->SetAsFirstSibling();
    // UIView::AnimatedChildren skips children whose name starts with "UIMask". A setting without
    // that prefix would make the mask scale with the panel.
    mask->SetName(setting.maskCatalogName);
    mask->AddComponent<RectTransformSizeFitter>()->target = _uiRoot;

    const UIMask mode = view->Controller()->mask;
    const auto button = mask->GetOrAddComponent<Button>();
    // A tap calls the virtual OnClickMaskArea, which closes the screen unless overridden.
    button->OnClick.Add({view, &UIView::OnClickMaskArea});
    button->SetInteractable(mode == UIMask::TransparencyInteractable || mode == UIMask::CustomInteractable);
    const bool coloured = mode == UIMask::Custom || mode == UIMask::CustomInteractable;
    mask->Get<Image>()->SetColor(coloured ? setting.maskColor : Color::Clear());
}

} // namespace Qingya::Velk
