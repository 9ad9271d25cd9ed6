#pragma once

#include "game/tools/undo/MemberUndoAction.h"

namespace Game::Tools {

/// A change of a declared field. The caller has written `value` already.
class FieldUndoAction final : public MemberUndoAction {
public:
    FieldUndoAction(UndoTarget target, FieldHandle fieldInfo, Value origValue, Value value)
        : MemberUndoAction(std::move(target), fieldInfo, std::move(origValue), std::move(value)) {}

    const FieldHandle& fieldInfo() const { return member; }
};

} // namespace Game::Tools
