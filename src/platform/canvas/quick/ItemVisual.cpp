/*
 * Lets scene code read, write, place and pose a Qt Quick item that a QML template may also be
 * binding. Positions are turned from Qt's downward y into one that grows upward from the bottom
 * edge. Construction links the item to its object on the stage and listens to the sizes of the
 * item and its parent item; SetParent moves that listening to the new parent. New sizes go to the
 * object through Reapply, and a finished positioner through ForgetOffset. The pose is a transform
 * of its own, so it leaves the item's x, y, scale and rotation alone.
 */
#include "platform/canvas/quick/ItemVisual.h"

#include "platform/canvas/quick/PictureItem.h"
#include "platform/canvas/quick/Stage.h"
#include "platform/core/Log.h"

#include <QMatrix4x4>
#include <QQmlProperty>

#include <algorithm>
#include <array>

namespace Qingya {

// What code has done to an item, applied on top of whatever the template does with it.
class PoseTransform final : public QQuickTransform {
public:
    void SetMatrix(const QTransform& matrix) {
        if (std::exchange(_matrix, matrix) != matrix) {
            update();
        }
    }
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(_matrix); }

private:
    QTransform _matrix;
};

namespace {

constexpr std::array AnchorNames{"fill",   "centerIn",         "left",           "right",   "top",
                                 "bottom", "horizontalCenter", "verticalCenter", "baseline"};

// Integers come back as doubles, so an int 3 reads as 3.0. A value that is none of these types and
// does not convert to a number, or an invalid one, gives an empty PropertyValue.
PropertyValue FromVariant(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return value.toString().toStdString();
    case QMetaType::QColor:
        return ToColor(value.value<QColor>());
    case QMetaType::QPointF:
        return ToVec2(value.toPointF());
    default:
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        return isNumber ? PropertyValue(number) : PropertyValue();
    }
}

struct ToVariant {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool flag) const { return flag; }
    QVariant operator()(double number) const { return number; }
    QVariant operator()(const std::string& text) const { return ToQString(text); }
    QVariant operator()(Color color) const { return ToQColor(color); }
    QVariant operator()(Vec2 point) const { return QPointF(point.x, point.y); }
};

QObject& AnchorsOf(const QQuickItem& item) {
    return *item.property("anchors").value<QObject*>();
}

// An anchor that is not set equals the default value of its own type, so one test serves both the
// item anchors and the anchor lines.
bool IsInUse(const QObject& anchors, const char* name) {
    const QVariant anchor = anchors.property(name);
    return anchor != QVariant(anchor.metaType());
}

} // namespace

std::unique_ptr<ItemVisual> ItemVisual::MakeBlank(SceneObject& object, QQuickItem& parent) {
    // The parent owns it from here on.
    return std::make_unique<ItemVisual>(object, *std::make_unique<PictureItem>(&parent).release());
}

// The base class of QML's Row, Column, Grid and Flow. It is private to Qt, hence the test by name.
// A null item is no layout.
bool ItemVisual::IsLayout(const QQuickItem* item) {
    return item && item->inherits("QQuickBasePositioner");
}

ItemVisual::ItemVisual(SceneObject& object, QQuickItem& item)
    : _object(object),
      _stage(Stage::Current()),
      _item(&item),
      _linkedItem(&item),
      _active(object.ActiveSelf()) {
    _stage->Link(&item, object);
    connect(&item, &QQuickItem::widthChanged, this, &ItemVisual::OnResized);
    connect(&item, &QQuickItem::heightChanged, this, &ItemVisual::OnResized);
    FollowParentItem();
}

ItemVisual::~ItemVisual() {
    if (_stage) {
        // The item may already be gone and _item null, so the link is found by the address kept in
        // _linkedItem, which is not dereferenced.
        _stage->Unlink(_linkedItem);
    }
    if (_item) {
        // Comes before the deletion, so that nothing the item signals while it dies reaches this
        // half-destroyed object.
        _item->disconnect(this);
        const std::unique_ptr<QQuickItem> owned(_item);
    }
}

void ItemVisual::SetCanvasEnabled(bool enabled) {
    _canvasEnabled = enabled;
    Set("visible", _active && _canvasEnabled);
}

bool ItemVisual::WasGivenWidth() const {
    // An item tells only its subclasses.
    struct Subclass : QQuickItem {
        using QQuickItem::widthValid;
    };
    // The pointer taken through Subclass still has the type of a QQuickItem member, so it can be
    // called on an item of another class without a cast.
    return _item && std::invoke(&Subclass::widthValid, *_item);
}

// The settings blocks come before the item, in the order they were added. The first living block
// that has the property answers.
PropertyValue ItemVisual::Get(const char* name) const {
    for (const auto& block : _settings) {
        if (const QVariant value = block ? block->property(name) : QVariant(); value.isValid()) {
            return FromVariant(value);
        }
    }
    return _item ? FromVariant(_item->property(name)) : PropertyValue();
}

void ItemVisual::Set(const char* name, const PropertyValue& value) {
    if (!_item) {
        return;
    }
    // Writing through QML also drops the template's binding, which would otherwise undo this.
    const QVariant variant = std::visit(ToVariant{}, value);
    // An item made in code, as by MakeBlank, has no QML context and takes the plain write, as does
    // a name that QML cannot write.
    if (!qmlContext(_item) || !QQmlProperty::write(_item, QLatin1String(name), variant)) {
        _item->setProperty(name, variant);
    }
}

// A property without a change signal is not watched. The signal's index is kept because one slot
// serves all the watchers and must tell them apart.
void ItemVisual::Watch(const char* name, Action<> changed) {
    if (const QQmlProperty property(_item, QLatin1String(name)); property.hasNotifySignal()) {
        _watchers.emplace_back(property.property().notifySignalIndex(), std::move(changed));
        property.connectNotifySignal(this, SLOT(OnWatchedChange()));
    }
}

std::unique_ptr<Visual> ItemVisual::MakeChild(SceneObject& object) {
    return MakeBlank(object, *_item);
}

void ItemVisual::SetParent(Visual* parent) {
    QQuickItem* parentItem = parent ? static_cast<ItemVisual*>(parent)->Item() : &_stage->CanvasItem();
    // Both parents change together: the QObject parent owns the item, the parent item places and
    // draws it.
    _item->setParent(parentItem);
    _item->setParentItem(parentItem);
    FollowParentItem();
}

void ItemVisual::StackBefore(Visual* sibling) {
    const QList<QQuickItem*> items = _parentItem->childItems();
    QQuickItem* next = sibling ? static_cast<ItemVisual*>(sibling)->Item() : nullptr;
    // Qt stacks only items that share a parent. A sibling may sit inside a wrapper, so this climbs
    // to the ancestor that lies directly in the parent item; if there is none, the order stays as
    // it is.
    while (next && next->parentItem() != _parentItem) {
        next = next->parentItem();
    }
    if (next && _object.SiblingIndex() == 0) {
        next = items.front(); // The first child lies behind the decoration too.
    }
    if (next && next != _item) {
        _item->stackBefore(next);
    } else if (!sibling && items.back() != _item) {
        _item->stackAfter(items.back());
    }
}

void ItemVisual::SetActive(bool active) {
    if (std::exchange(_active, active) != active) {
        Set("visible", _active && _canvasEnabled);
    }
}

void ItemVisual::SettleLayout() const {
    if (_stage) {
        _stage->SettleLayouts();
    }
}

// The parent item's rectangle, measured from the bottom left of the parent object's item. Items in
// between add their positions: in a space 300 high, a parent item 100 high at y 40 has its bottom
// at 300 - 40 - 100 = 160.
Rect ItemVisual::Area() const {
    if (!_parentItem) {
        return {};
    }
    const auto parent = _object.Parent();
    const QQuickItem* space = parent && Of(*parent) ? Of(*parent)->Item() : _parentItem.get();
    QPointF topLeft;
    for (const QQuickItem* item = _parentItem; item && item != space; item = item->parentItem()) {
        topLeft += item->position();
    }
    const Vec2 corner = ToVec2(QPointF(topLeft.x(), space->height() - topLeft.y() - _parentItem->height()));
    const Vec2 size = ToVec2(_parentItem->size());
    return {corner.x, corner.y, size.x, size.y};
}

Rect ItemVisual::Frame() const {
    if (!_item || !_parentItem) {
        return {};
    }
    const Vec2 corner = ToVec2(QPointF(_item->x(), _parentItem->height() - _item->y() - _item->height()));
    const Vec2 size = ToVec2(_item->size());
    return {corner.x, corner.y, size.x, size.y};
}

Visual::Placement ItemVisual::PlacedBy() const {
    // Checked before the anchors, so an item in a positioner counts as laid out whatever its
    // anchors say.
    if (IsLayout(_parentItem)) {
        return Placement::InLayout;
    }
    const QObject& anchors = AnchorsOf(*_item);
    const bool anchored = std::ranges::any_of(AnchorNames, [&](auto name) { return IsInUse(anchors, name); });
    return anchored ? Placement::Anchored : Placement::Free;
}

void ItemVisual::ReleaseAnchors() {
    for (const char* name : AnchorNames) {
        if (IsInUse(AnchorsOf(*_item), name)) {
            // The write drops the binding, and the reset lets go of the anchor.
            const QQmlProperty anchor(&AnchorsOf(*_item), QLatin1String(name));
            anchor.write(anchor.read());
            anchor.reset();
        }
    }
}

// The reverse of Frame: in a parent 100 high, an item 30 high with its bottom at 60 gets y = 100 -
// 60 - 30 = 10. The height is read now, so a later resize moves the bottom edge.
void ItemVisual::SetCorner(Vec2 bottomLeft) {
    if (_item && _parentItem) {
        Set("x", double{bottomLeft.x});
        Set("y", _parentItem->height() - bottomLeft.y - _item->height());
    }
}

void ItemVisual::SetPose(Vec2 offset, Vec2 pivot, Vec2 scale, float degrees) {
    // An item that was never posed gets no transform for a pose that changes nothing. Once there
    // is one it stays, and such a pose must be written to it to undo the last.
    if (!_item || (!_pose && offset == Vec2{} && scale == Vec2{1, 1} && degrees == 0)) {
        return;
    }
    if (!_pose) {
        _pose = std::make_unique<PoseTransform>();
        _pose->appendToItem(_item);
    }
    // The pivot is a share of the size counted from the bottom left: {0.5, 0} on an item of 200 by
    // 100 is the point (100, 100) in Qt's coordinates.
    const QPointF origin(pivot.x * _item->width(), (1 - pivot.y) * _item->height());
    // Points go through these steps from last to first: the pivot moves to the origin, then come
    // scale, turn, and the way back with the offset. With y pointing down, the minus makes
    // positive degrees turn counter-clockwise.
    _pose->SetMatrix(QTransform::fromTranslate(origin.x() + offset.x, origin.y() - offset.y)
                         .rotate(-degrees)
                         .scale(scale.x, scale.y)
                         .translate(-origin.x(), -origin.y()));
}

void ItemVisual::OnResized() {
    _object.Reapply();
}

void ItemVisual::OnLaidOut() {
    _object.ForgetOffset();
}

void ItemVisual::OnWatchedChange() {
    const int signal = senderSignalIndex();
    // Runs over a copy, since an action may call Watch and make the vector reallocate.
    for (const auto& [watchedSignal, changed] : std::vector(_watchers)) {
        if (watchedSignal == signal) {
            Log::Guarded(changed);
        }
    }
}

void ItemVisual::FollowParentItem() {
    if (_parentItem) {
        // Otherwise the old parent's resizes would still arrive here, and following the same
        // parent again would connect it twice.
        _parentItem->disconnect(this);
    }
    _parentItem = _item->parentItem();
    connect(_parentItem, &QQuickItem::widthChanged, this, &ItemVisual::OnResized);
    connect(_parentItem, &QQuickItem::heightChanged, this, &ItemVisual::OnResized);
    if (IsLayout(_parentItem)) {
        connect(_parentItem, SIGNAL(positioningComplete()), SLOT(OnLaidOut()));
    }
}

} // namespace Qingya
