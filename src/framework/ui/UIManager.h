#pragma once

#include "framework/singleton/SceneSingleton.h"
#include "framework/ui/UIToastParam.h"
#include "framework/ui/UIView.h"
#include "framework/ui/UIViewRegistry.h"
#include "platform/core/OrderedMap.h"

#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Qingya::Velk {

class ToastPlayer;

// What a screen tells its manager.
class IView {
public:
    virtual ~IView() = default;
    virtual void AddView(const std::shared_ptr<UIView>& view) = 0;
    virtual void RemoveView(const std::shared_ptr<UIView>& view) = 0;
    virtual void DestroyView(const std::shared_ptr<UIView>& view) = 0;
};

// Opens, stacks, hides, caches and destroys the screens, and shows masks and toasts.
class UIManager final : public SceneSingleton<UIManager>, public IView {
public:
    using ViewPtr = std::shared_ptr<UIView>;
    using Views = std::vector<ViewPtr>;

    // The engine layer "UI".
    static constexpr int EngineLayer = 5;

    // Opening reuses an open or cached screen where there is one. The result, which nobody need await,
    // arrives a frame before the screen's OnShow. While a screen is being opened, opening it again gives
    // that screen and drops the parameter.
    template <class T>
    Future<ViewPtr> OpenView() {
        return OpenView(UIViewClass::Of<T>(), {});
    }
    template <class T>
    Future<ViewPtr> OpenView(typename T::ViewParam param) {
        return OpenView(UIViewClass::Of<T>(), std::move(param));
    }
    Future<ViewPtr> OpenView(std::string_view name, std::any param = {});
    Future<ViewPtr> OpenView(const UIViewClass& viewClass, std::any param);

    // Closing. False when there was nothing of that class to close.
    template <class T>
    bool CloseView() {
        return CloseView(typeid(T));
    }
    bool CloseView(std::string_view name);
    bool CloseView(std::type_index type);
    bool CloseView(std::type_index type, const ViewPtr& view);
    void CloseAllView(const std::vector<std::type_index>& typesWhitelist = {});

    // The open screens. SortedViews has the top one first.
    template <class T>
    std::shared_ptr<T> GetSingletonView() const {
        return std::static_pointer_cast<T>(GetSingletonView(typeid(T)));
    }
    ViewPtr GetSingletonView(std::type_index type) const;
    const Views* GetViews(std::type_index type) const { return _openedViewsByType.Find(type); }
    ViewPtr GetTopView() const { return _sortedViews.empty() ? nullptr : _sortedViews.front(); }
    const Views& SortedViews() const { return _sortedViews; }

    // The highest open screen that shows the currency bar.
    ViewPtr CurrencyBarView() const;

    void ShowToast(std::string content);
    void ShowToast(UIToastParam param);
    void ShowMask(const ViewPtr& view);

    // The root canvas, and the safe area within it that holds every screen.
    Handle<SceneObject> UIRoot() const { return _uiRoot; }
    Handle<SceneObject> SafeAreaRT() const { return _safeArea; }
    int UIOrder() const { return _uiOrder; }
    Vec2 ScreenResolution() const;

private:
    void OnSingletonInit() override;

    void AddView(const ViewPtr& view) override;
    void RemoveView(const ViewPtr& view) override;
    void DestroyView(const ViewPtr& view) override;

    Task<ViewPtr> Open(UIViewClass viewClass, std::any param);
    Task<ViewPtr> CreateView(UIViewClass viewClass, std::any param);
    ViewPtr TakeCached(std::type_index type);
    Task<> ShowNextFrame(ViewPtr view, ViewPtr oldTopView);
    Task<> MakeMask(UIView* view);
    void ProcessViewLogic(const UIView& view);
    void ProcessViewSorting();
    void ProcessViewOnTop();

    OrderedMap<std::type_index, Views> _openedViewsByType;
    OrderedMap<std::type_index, ViewPtr> _openingSingletonViews;
    OrderedMap<std::type_index, Views> _closedViewsByType;
    Views _sortedViews;
    int _uiOrder = 0;
    Handle<SceneObject> _uiRoot;
    Handle<SceneObject> _safeArea;
    Handle<ToastPlayer> _toasts;
};

// The screen manager, for code that runs while the game does.
inline UIManager& UI() {
    return *Handle(UIManager::Instance());
}

} // namespace Qingya::Velk
