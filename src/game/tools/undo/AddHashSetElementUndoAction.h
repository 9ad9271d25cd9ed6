/*
 * Takes an element out of a shared set on undo and puts it back on redo; the constructor leaves
 * the set alone, so the first insertion is the caller's.
 */
#pragma once

#include "game/tools/undo/BaseUndoAction.h"

#include <memory>
#include <unordered_set>

namespace Game::Tools {

/// An element added to a set.
template <class T>
class AddHashSetElementUndoAction final : public BaseUndoAction {
public:
    AddHashSetElementUndoAction(std::shared_ptr<std::unordered_set<T>> set, T element)
        : set(std::move(set)), element(std::move(element)) {}

    void Undo() override {
        // The set changes before the base class tells the subscribers.
        set->erase(element);
        BaseUndoAction::Undo();
    }
    void Redo() override {
        set->insert(element);
        BaseUndoAction::Redo();
    }

    std::shared_ptr<std::unordered_set<T>> set;
    T element;
};

} // namespace Game::Tools
