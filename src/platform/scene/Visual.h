#pragma once

#include "platform/core/Color.h"
#include "platform/core/Delegate.h"
#include "platform/core/Geometry.h"

#include <memory>
#include <string>
#include <variant>

namespace Qingya {

class SceneObject;

// A value written in a template. The empty alternative stands for a property that is not there.
using PropertyValue = std::variant<std::monostate, bool, double, std::string, Color, Vec2>;

// Reads a property as a bool, number, enumeration, text, colour or vector.
template <class T>
T ValueOr(const PropertyValue& value, T fallback) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ValueOr(value, static_cast<int>(fallback)));
    } else {
        constexpr bool IsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
        const auto* held = std::get_if<std::conditional_t<IsNumber, double, T>>(&value);
        return held ? static_cast<T>(*held) : fallback;
    }
}

// The on-screen half of a scene object. The canvas supplies it; an object without one is a plain node, which
// is why the scene runs with no window. Rectangles have their origin at the bottom left, y up.
class Visual {
public:
    enum class Placement { Free, Anchored, InLayout };

    virtual ~Visual() = default;

    // Properties of the template item.
    virtual PropertyValue Get(const char* name) const = 0;
    virtual void Set(const char* name, const PropertyValue& value) = 0;
    virtual void Watch(const char* name, Action<> changed) = 0;

    // Hierarchy. A visual without a parent lies directly on the canvas.
    virtual std::unique_ptr<Visual> MakeChild(SceneObject& object) = 0;
    virtual void SetParent(Visual* parent) = 0;
    virtual void StackBefore(Visual* sibling) = 0; // none: in front of all
    virtual void SetActive(bool active) = 0;

    // Geometry. The area is the box that the item is laid out in, measured within the parent object; the
    // frame is the item's own box within that area.
    virtual void SettleLayout() const = 0;
    virtual Rect Area() const = 0;
    virtual Rect Frame() const = 0;
    virtual Placement PlacedBy() const = 0;
    virtual void ReleaseAnchors() = 0;
    virtual void SetCorner(Vec2 bottomLeft) = 0;
    virtual void SetPose(Vec2 offset, Vec2 pivot, Vec2 scale, float degrees) = 0;
};

} // namespace Qingya
