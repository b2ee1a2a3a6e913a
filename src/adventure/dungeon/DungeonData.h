#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Record.h"

#include <string>
#include <vector>

namespace Qingya::GameLogic {

// A number that an element may keep in the save.
struct TypeInt {
    int Value_int = 0;
    bool HasInt = false;

    QINGYA_FIELDS(Value_int, HasInt)
};

// A flag that an element may keep in the save.
struct TypeBool {
    bool Value_bool = false;
    bool HasBool = false;

    QINGYA_FIELDS(Value_bool, HasBool)
};

// The saved form of what a cell holds.
struct NodeElementData {
    TypeInt Value_int;
    TypeBool Value_bool;
    std::string TypeName;

    QINGYA_FIELDS(Value_int, Value_bool, TypeName)
};

// The saved form of a cell.
struct NodeData {
    OrderedMap<int, int> _links; // The number of a direction to the index of the cell that lies there.
    int Index = 0;
    int Line = 0;
    int Column = 0;
    NodeElementData NodeElement;

    QINGYA_FIELDS(_links, Index, Line, Column, NodeElement)
};

// The saved form of a map.
struct DungeonData {
    int ID = 0;
    std::vector<NodeData> Maps;

    QINGYA_FIELDS(ID, Maps)
};

} // namespace Qingya::GameLogic
