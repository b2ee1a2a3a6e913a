/*
 * Turns plain field values into text, the base cases on which the FieldText template builds debug
 * text and the keys in error messages.
 */
#include "config/Row.h"

#include "platform/core/Numbers.h"

namespace Qingya::cfg {

std::string FieldText(int field) {
    return std::to_string(field);
}

std::string FieldText(float field) {
    return NumberText(field);
}

std::string FieldText(bool field) {
    return field ? "True" : "False";
}

std::string FieldText(const std::string& field) {
    return field;
}

std::string FieldText(Vec2 field) {
    return "(" + FieldText(field.x) + ", " + FieldText(field.y) + ")";
}

} // namespace Qingya::cfg
