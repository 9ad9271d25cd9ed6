/*
 * Replays a move by its two positions alone, without storing the element.
 */
#pragma once

#include "game/tools/undo/BaseUndoAction.h"
#include "game/tools/undo/ListEdits.h"

namespace Game::Tools {

/// An element moved within a list, from `origIndex` to `index`.
template <class T>
class SwitchListElementUndoAction final : public BaseUndoAction {
public:
    // The destination comes first. Moving B in [A, B, C, D] from 1 to 3 gives index 3, origIndex
    // 1, and Undo moves 3 back to 1.
    SwitchListElementUndoAction(ListEdits::List<T> list, std::int32_t index, std::int32_t origIndex)
        : list(std::move(list)), index(index), origIndex(origIndex) {}

    void Undo() override {
        ListEdits::Move(*list, index, origIndex);
        BaseUndoAction::Undo();
    }
    void Redo() override {
        ListEdits::Move(*list, origIndex, index);
        BaseUndoAction::Redo();
    }

    ListEdits::List<T> list;
    std::int32_t index;
    std::int32_t origIndex;
};

} // namespace Game::Tools
