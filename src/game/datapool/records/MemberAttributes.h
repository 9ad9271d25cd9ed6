#pragma once

#include "base/Value.h"
#include "game/core/Prelude.h"

#include <typeindex>

namespace Game {

/// The member is read from data pools, and read from and written to XML.
struct DataSerializeAttribute {};

/// The field is filled by the nested-structure reader.
struct DataPoolDStructAttribute {};

// The readers and writers pass over the rest, which describe members to the editing tools.

struct NonDataSerializeAttribute {};

struct DataPoolParamsAttribute {
    std::int32_t paramIndex = 0;
};

/// Ties the member to another's being equal, or unequal, to one of these values.
struct FieldDependencyAttribute {
    bool isEqual = true;
    std::string memberName;
    Value::List memberValues;
};

struct DrawSplitLineAttribute {
    std::string label;
};

/// The member takes the path of an asset that is dragged onto it.
struct AcceptDragPathAttribute {
    std::type_index acceptType;
    std::string rootDir;
    bool hasExtension = false;
};

} // namespace Game
