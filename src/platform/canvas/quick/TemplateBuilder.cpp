/*
 * Turns a compiled template into a tree of scene objects backed by its items. Each Build call uses
 * its own builder: Run creates the items under a temporary holder, Visit walks them and gives
 * every named descendant an object, and AttachAll then adds the components queued on the way. The
 * root stays inactive until all of that has succeeded, so a failure midway is logged and the
 * half-built root destroyed.
 */
#include "platform/canvas/quick/TemplateBuilder.h"

#include "platform/canvas/quick/ItemVisual.h"
#include "platform/canvas/quick/Stage.h"
#include "platform/core/Log.h"
#include "platform/widgets/Widgets.h" // so that the kit's components are registered

#include <QQmlContext>

namespace Qingya {
namespace {

// The nine origins run row by row from the top left.
Vec2 PivotOf(const QQuickItem& item) {
    // World y grows upwards, so the row is taken from 1: TopRight is 2, column 2 of row 0, giving
    // (1, 1); Bottom is 7, column 1 of row 2, giving (0.5, 0).
    const int column = item.transformOrigin() % 3;
    const int row = item.transformOrigin() / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

// Creation is split so that the item already has its parent when completeCreate() runs the
// completion handlers. A root of another type is completed too, then deleted as the exception
// leaves.
std::unique_ptr<QQuickItem> CreateItem(QQmlComponent& component, QQuickItem& holder) {
    QQmlContext* context = component.creationContext();
    // A component declared inside a template needs the context it was declared in to resolve ids;
    // one loaded from a file has none and takes the root context.
    std::unique_ptr<QObject> created(
        component.beginCreate(context ? context : component.engine()->rootContext()));
    if (!created) {
        throw std::runtime_error(component.errorString().trimmed().toStdString());
    }
    auto* item = qobject_cast<QQuickItem*>(created.get());
    if (item) {
        item->setParentItem(&holder);
    }
    component.completeCreate();
    if (!item) {
        throw std::runtime_error("Its root is not an item.");
    }
    return std::unique_ptr<QQuickItem>(static_cast<QQuickItem*>(created.release()));
}

} // namespace

Handle<SceneObject> TemplateBuilder::Build(QPointer<QQmlComponent> component, const std::string& name,
                                           Handle<SceneObject> parent) {
    TemplateBuilder builder;
    try {
        if (!component) {
            throw std::runtime_error("The screen that declared it is gone.");
        }
        builder.Run(*component, name, parent);
    } catch (const std::exception& failure) {
        Log::Error("The template \"{}\" could not be built: {}", name, failure.what());
        if (builder._root) {
            builder._root->DestroyImmediate();
        }
    }
    return builder._root;
}

void TemplateBuilder::Run(QQmlComponent& component, const std::string& name, Handle<SceneObject> parent) {
    ItemVisual* parentVisual = parent ? ItemVisual::Of(*parent) : nullptr;

    // An item tells whether it was declared visible only while everything above it is, which the real parent
    // need not be.
    QQuickItem holder;
    holder.setSize((parentVisual ? *parentVisual->Item() : Stage::Current()->CanvasItem()).size());
    // The holder is only the visual parent, not the QObject owner, so its end does not delete the
    // item.
    QQuickItem& item = *CreateItem(component, holder).release();
    const bool active = item.isVisible();

    // The root stays inactive, so that nothing wakes before the whole is there.
    SceneObject& root = AddObject(item, name, parent.Get(), false);
    _root = &root;
    // Only the parent is left open, so the same template can be built again elsewhere.
    root._blueprint = std::bind_front(&Build, QPointer(&component), name);
    Visit(item, root);
    item.setVisible(false);
    root.GetVisual()->SetParent(parentVisual);

    AttachAll();
    root.SetActive(active);
}

SceneObject& TemplateBuilder::AddObject(QQuickItem& item, std::string name, SceneObject* parent,
                                        bool active) {
    SceneObject& object = SceneObject::CreateForItem(std::move(name), parent, active);
    object.AdoptTemplateItem(std::make_unique<ItemVisual>(object, item), PivotOf(item));
    if (auto* inner = item.property("blueprint").value<QQmlComponent*>()) {
        object._blueprint = std::bind_front(&Build, QPointer(inner), object.Name());
    }
    for (const QString& type : item.property("widgets").toString().split(' ', Qt::SkipEmptyParts)) {
        _widgets.push_back({&object, type.toStdString()});
    }
    return object;
}

void TemplateBuilder::Visit(QQuickItem& item, SceneObject& owner) {
    // Must be read before the item is forced visible, which lets children of a hidden item report
    // their own setting; it is put back once they have been read.
    const bool visible = item.isVisible();
    item.setVisible(true);
    if (ItemVisual::IsLayout(&item)) {
        Stage::Current()->TrackLayout(item);
    }
    for (QQuickItem* child : item.childItems()) {
        const std::string name = child->objectName().toStdString();
        Visit(*child, name.empty() ? owner : AddObject(*child, name, &owner, child->isVisible()));
    }
    for (QObject* block : item.children()) {
        if (block->property("attachesComponent").toBool()) {
            ItemVisual::Of(owner)->AddSettings(*block);
            _attached.push_back({&owner, block->property("type").toString().toStdString(),
                                 block->property("optional").toBool()});
        }
    }
    item.setVisible(visible);
}

void TemplateBuilder::AttachAll() const {
    // Widgets go on across the whole tree before the first declared attachment does.
    for (const auto* attachments : {&_widgets, &_attached}) {
        for (const auto& [object, type, optional] : *attachments) {
            if (!ComponentRegistry::Attach(type, *object) && !optional) {
                throw std::runtime_error(
                    fmt::format("\"{}\" asks for the unknown component \"{}\".", object->Path(), type));
            }
        }
    }
}

} // namespace Qingya
