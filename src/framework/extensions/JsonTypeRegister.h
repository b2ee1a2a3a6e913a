#pragma once

#include "framework/extensions/TypeExtension.h"
#include "framework/extensions/ValueExtensions.h"
#include "platform/core/Json.h"
#include "platform/space/Pose.h"

// The JSON forms of the engine's value types. Vec2, Rect and the colours are records and need none;
// including this header is all the registering that the others need.

namespace Qingya {
namespace Velk {

// A box along the axes.
struct Bounds {
    Vec3 center{};
    Vec3 size{};
    QINGYA_FIELDS(center, size)
};

struct RectOffset {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    QINGYA_FIELDS(top, left, bottom, right)
};

namespace JsonWriterExtension {

template <class T>
void WriteProperty(Json& w, const std::string& name, const T& value) {
    w[name] = ToJson(value);
}

} // namespace JsonWriterExtension
} // namespace Velk

// Vectors and rotations are only written.
template <>
struct JsonForm<Vec3> {
    static Json Write(Vec3 v) { return {{"x", ToJson(v.x)}, {"y", ToJson(v.y)}, {"z", ToJson(v.z)}}; }
};

template <>
struct JsonForm<glm::vec4> {
    static Json Write(glm::vec4 v) {
        Json json = ToJson(Vec3(v));
        Velk::JsonWriterExtension::WriteProperty(json, "w", v.w);
        return json;
    }
};

template <>
struct JsonForm<Quat> {
    static Json Write(Quat q) { return ToJson(glm::vec4(q.x, q.y, q.z, q.w)); }
};

// A class is its full name; an unknown name reads as none.
template <>
struct JsonForm<const Velk::TypeInfo*> {
    static Json Write(const Velk::TypeInfo* type) { return type ? Json(type->FullName) : Json(); }
    static void Read(const Json& json, const Velk::TypeInfo*& type) {
        type = Global<Velk::TypeRegistry>().Find(FromJson<std::string>(json));
    }
};

} // namespace Qingya
