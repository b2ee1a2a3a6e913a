#pragma once

#ifndef Q_MOC_RUN // It cannot read C++20.
#include "platform/scene/SceneObject.h"
#include "platform/scene/Visual.h"
#endif

#include <QPointer>
#include <QQuickItem>

namespace Qingya {

class PoseTransform;
class Stage;

// The item that draws a scene object, and is deleted with it.
class ItemVisual final : public QObject, public Visual {
    Q_OBJECT

public:
    static ItemVisual* Of(const SceneObject& object) { return static_cast<ItemVisual*>(object.GetVisual()); }
    static std::unique_ptr<ItemVisual> MakeBlank(SceneObject& object, QQuickItem& parent);
    static bool IsLayout(const QQuickItem* item);

    ItemVisual(SceneObject& object, QQuickItem& item);
    ~ItemVisual() override;

    QQuickItem* Item() const { return _item; }
    void AddSettings(QObject& attachBlock) { _settings.emplace_back(&attachBlock); }
    void SetCanvasEnabled(bool enabled);
    bool WasGivenWidth() const; // rather than being as wide as its content

    PropertyValue Get(const char* name) const override;
    void Set(const char* name, const PropertyValue& value) override;
    void Watch(const char* name, Action<> changed) override;

    std::unique_ptr<Visual> MakeChild(SceneObject& object) override;
    void SetParent(Visual* parent) override;
    void StackBefore(Visual* sibling) override;
    void SetActive(bool active) override;

    void SettleLayout() const override;
    Rect Area() const override;
    Rect Frame() const override;
    Placement PlacedBy() const override;
    void ReleaseAnchors() override;
    void SetCorner(Vec2 bottomLeft) override;
    void SetPose(Vec2 offset, Vec2 pivot, Vec2 scale, float degrees) override;

private Q_SLOTS:
    void OnResized();
    void OnLaidOut();
    void OnWatchedChange();

private:
    void FollowParentItem();

    SceneObject& _object;
    QPointer<Stage> _stage;
    QPointer<QQuickItem> _item;
    const QQuickItem* _linkedItem; // outlives the item, as the key of its link
    QPointer<QQuickItem> _parentItem;
    std::vector<QPointer<QObject>> _settings;
    std::vector<std::pair<int, Action<>>> _watchers; // by the index of the property's signal
    std::unique_ptr<PoseTransform> _pose;
    bool _active = true;
    bool _canvasEnabled = true;
};

} // namespace Qingya
