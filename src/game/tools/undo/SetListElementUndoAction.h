/*
 * Holds both values of one list slot, and Undo and Redo assign one or the other, so the list's
 * length stays as it is.
 */
#pragma once

#include "game/tools/undo/BaseUndoAction.h"
#include "game/tools/undo/ListEdits.h"

namespace Game::Tools {

/// An element replaced at an index.
template <class T>
class SetListElementUndoAction final : public BaseUndoAction {
public:
    // The old value comes first. Both have type T, so swapped arguments would still compile.
    SetListElementUndoAction(ListEdits::List<T> list, T origElement, T element, std::int32_t index)
        : list(std::move(list)), element(std::move(element)), origElement(std::move(origElement)),
          index(index) {}

    void Undo() override {
        ListEdits::At(*list, index) = origElement;
        BaseUndoAction::Undo();
    }
    void Redo() override {
        ListEdits::At(*list, index) = element;
        BaseUndoAction::Redo();
    }

    ListEdits::List<T> list;
    T element;
    T origElement;
    std::int32_t index;
};

} // namespace Game::Tools
