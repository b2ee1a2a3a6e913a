#pragma once

#include "config/Enums.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Record.h"

#include <string>

namespace Qingya::GameLogic {

using cfg::Role::AttrType;

struct CommonAttrData {
    OrderedMap<std::string, float> attrs;
    float Value = 0;
    AttrType key{};

    QINGYA_FIELDS(attrs, Value, key)
};

struct AttrBaseAttrData : CommonAttrData {
    CommonAttrData _baseAttr; // only its key is read back
    float _rating = 0;

    QINGYA_FIELDS(attrs, Value, key, _baseAttr, _rating)
};

// A saved attribute set, by attribute number.
struct RoleAttrsData {
    OrderedMap<int, CommonAttrData> _allAttrs;
    OrderedMap<int, AttrBaseAttrData> _speacialAttrs; // the derived attributes; saves spell it so

    QINGYA_FIELDS(_allAttrs, _speacialAttrs)
};

} // namespace Qingya::GameLogic
