#pragma once

#include "game/tools/undo/BaseUndoAction.h"
#include "game/tools/undo/ListEdits.h"

namespace Game::Tools {

/// An element removed from a list at an index, which Undo puts back there and Redo takes out again.
template <class T>
class RemoveListElementUndoAction final : public BaseUndoAction {
public:
    RemoveListElementUndoAction(ListEdits::List<T> list, T element, std::int32_t index)
        : list(std::move(list)), element(std::move(element)), index(index) {}

    void Undo() override {
        ListEdits::InsertAt(*list, index, element);
        BaseUndoAction::Undo();
    }
    void Redo() override {
        if (!(ListEdits::At(*list, index) == element))
            throw StateError("the element at index " + std::to_string(index) + " is not the one removed");
        ListEdits::RemoveAt(*list, index);
        BaseUndoAction::Redo();
    }

    ListEdits::List<T> list;
    T element;
    std::int32_t index;
};

} // namespace Game::Tools
