/*
 * Keeps done actions in a ring whose head is the newest, and undone ones on a stack. Undo carries
 * an action from ring to stack, Redo carries it back through PushUndo, and Record empties the
 * stack. Notifications go out last, so listeners see the finished state.
 */
#include "game/tools/undo/UndoManager.h"

#include "game/tools/editor/NotiDispatcher.h"

namespace Game::Tools {

UndoManager::UndoManager() {
    s_redoStack.reserve(CAPACITY);
}

void UndoManager::Record(std::shared_ptr<IUndoAction> undoAction) {
    PushUndo(undoAction);
    s_redoStack.clear();
    NotiDispatcher::Dispatch(NotiType_Undo::Record, Value(std::move(undoAction)));
}

void UndoManager::PushUndo(std::shared_ptr<IUndoAction> undoAction) {
    // An empty history fills the head slot itself, without advancing.
    if (!canUndo()) {
        s_undoList[m_undoHead] = std::move(undoAction);
        return;
    }
    // -1 drops both actions, 0 stores the new one separately, and another result means the newest
    // has absorbed it.
    const int merged = s_undoList[m_undoHead]->Merge(undoAction.get());
    if (merged == -1) {
        PopUndo();
    } else if (merged == 0) {
        // From head 99 this wraps to 0.
        m_undoHead = (m_undoHead + 1) % CAPACITY;
        s_undoList[m_undoHead] = std::move(undoAction);
    }
}

void UndoManager::PopUndo() {
    s_undoList[m_undoHead] = nullptr;
    m_undoHead = m_undoHead == 0 ? CAPACITY - 1 : m_undoHead - 1;
}

void UndoManager::Undo() {
    if (!canUndo())
        return;
    std::shared_ptr<IUndoAction> action = s_undoList[m_undoHead];
    // Runs before the history changes, so that a throw leaves it intact.
    action->Undo();
    s_redoStack.push_back(action);
    PopUndo();
    NotiDispatcher::Dispatch(NotiType_Undo::Undo, Value(std::move(action)));
}

void UndoManager::Redo() {
    if (!canRedo())
        return;
    // Only an action that has been redone leaves the stack, so that a failure loses nothing.
    std::shared_ptr<IUndoAction> action = s_redoStack.back();
    action->Redo();
    s_redoStack.pop_back();
    PushUndo(action);
    NotiDispatcher::Dispatch(NotiType_Undo::Redo, Value(std::move(action)));
}

void UndoManager::Clear() {
    s_undoList.fill(nullptr);
    s_redoStack.clear();
    m_undoHead = 0;
}

} // namespace Game::Tools
