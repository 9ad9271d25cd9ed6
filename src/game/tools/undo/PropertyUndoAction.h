#pragma once

#include "game/tools/undo/MemberUndoAction.h"

namespace Game::Tools {

/// A change made through a declared property's setter. It never merges with a FieldUndoAction.
class PropertyUndoAction final : public MemberUndoAction {
public:
    PropertyUndoAction(UndoTarget target, FieldHandle propertyInfo, Value origValue, Value value)
        : MemberUndoAction(std::move(target), propertyInfo, std::move(origValue), std::move(value)) {}

    const FieldHandle& propertyInfo() const { return member; }
};

} // namespace Game::Tools
