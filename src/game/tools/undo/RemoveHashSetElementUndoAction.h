/*
 * Keeps a removed element so that Undo can insert it again and Redo can erase it. No position is
 * stored, and inserting a present element or erasing an absent one changes nothing.
 */
#pragma once

#include "game/tools/undo/BaseUndoAction.h"

#include <memory>
#include <unordered_set>

namespace Game::Tools {

/// An element removed from a set.
template <class T>
class RemoveHashSetElementUndoAction final : public BaseUndoAction {
public:
    RemoveHashSetElementUndoAction(std::shared_ptr<std::unordered_set<T>> set, T element)
        : set(std::move(set)), element(std::move(element)) {}

    void Undo() override {
        set->insert(element);
        BaseUndoAction::Undo();
    }
    void Redo() override {
        set->erase(element);
        BaseUndoAction::Redo();
    }

    std::shared_ptr<std::unordered_set<T>> set;
    T element;
};

} // namespace Game::Tools
