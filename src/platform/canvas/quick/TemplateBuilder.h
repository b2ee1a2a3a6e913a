#pragma once

#include "platform/scene/SceneObject.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace Qingya {

// Creates a template's items, a scene object for each that is named, and their components.
class TemplateBuilder {
public:
    // Gives none, after logging why, when something in the template is wrong.
    static Handle<SceneObject> Build(QPointer<QQmlComponent> component, const std::string& name,
                                     Handle<SceneObject> parent);

private:
    struct Attachment {
        SceneObject* object;
        std::string type;
        bool optional = false;
    };

    void Run(QQmlComponent& component, const std::string& name, Handle<SceneObject> parent);
    SceneObject& AddObject(QQuickItem& item, std::string name, SceneObject* parent, bool active);
    void Visit(QQuickItem& item, SceneObject& owner);
    void AttachAll() const;

    Handle<SceneObject> _root;
    std::vector<Attachment> _widgets;
    std::vector<Attachment> _attached; // children before their parents, which bind to them
};

} // namespace Qingya
