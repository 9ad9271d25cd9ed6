#pragma once

#include "game/tools/undo/IUndoAction.h"

#include <array>
#include <memory>
#include <vector>

namespace Game::Tools {

/// The types of the history's notifications through NotiDispatcher; each carries the action.
enum class NotiType_Undo { Record = 0, Undo = 1, Redo = 2 };

/// An editor's undo history: a ring of the last 100 actions, and the actions undone since the last record.
/// Main thread only; an editor keeps one for as long as it runs.
///
/// A new action is first offered to the newest one, which may take it over or cancel out with it. Once the
/// ring is full, the oldest action is overwritten.
class UndoManager {
public:
    static constexpr int CAPACITY = 100;

    UndoManager();

    bool canUndo() const { return s_undoList[m_undoHead] != nullptr; }
    bool canRedo() const { return !s_redoStack.empty(); }

    /// A change that the user has already made. Empties the redo stack, and notifies Record even when the
    /// action was merged or cancelled.
    void Record(std::shared_ptr<IUndoAction> undoAction);
    void PushUndo(std::shared_ptr<IUndoAction> undoAction);
    void PopUndo();

    /// An action that fails leaves the history and the redo stack as they were, and its error reaches the
    /// caller. Without anything to undo or redo these do nothing and send nothing.
    void Undo();
    void Redo();

    /// Forgets everything, and sends nothing.
    void Clear();

private:
    std::array<std::shared_ptr<IUndoAction>, CAPACITY> s_undoList;
    std::vector<std::shared_ptr<IUndoAction>> s_redoStack;
    int m_undoHead = 0;
};

} // namespace Game::Tools
