#pragma once

#include "game/tools/undo/BaseUndoAction.h"
#include "game/tools/undo/ListEdits.h"

namespace Game::Tools {

/// An element added to a list. Redo appends it at the end, wherever it was first added, and Undo takes the
/// last equal element out.
template <class T>
class AddListElementUndoAction final : public BaseUndoAction {
public:
    AddListElementUndoAction(ListEdits::List<T> list, T element)
        : list(std::move(list)), element(std::move(element)) {}

    void Undo() override {
        ListEdits::RemoveLast(*list, element);
        BaseUndoAction::Undo();
    }
    void Redo() override {
        list->push_back(element);
        BaseUndoAction::Redo();
    }

    ListEdits::List<T> list;
    T element;
};

} // namespace Game::Tools
