#pragma once

#include "base/Value.h"
#include "game/core/Prelude.h"

namespace Game::Tools {

/// The automation's picture of the scene tree, as documented in docs/automation.md:
///
///     {"scenes": [{"name": text, "objects": [node...]}]}
///     node = {"name": text, "id": instance id, "active": bool, "components": [type name...],
///             "children": [node...]}
///
/// Scenes come in loading order, then the kept objects' scene; objects and children in sibling order.
/// Main thread only.
class HierarchyDump {
public:
    /// Only nodes active in the hierarchy when onlyVisible is set, else all.
    static Value Write(bool onlyVisible);
};

} // namespace Game::Tools
