#pragma once

#include "game/tools/undo/BaseUndoAction.h"

#include <memory>
#include <vector>

namespace Game::Tools {

/// Several actions as one: undone from the last to the first, redone from the first to the last, and then
/// the batch's own subscribers are told once. When one of them fails, those already done are taken back, in
/// the opposite order, and the error goes on to the caller: the batch is then undone or redone wholly or not
/// at all, as far as its actions can take their own steps back.
///
/// Two batches merge only when both hold, position by position, field or property actions of the same class
/// on the same members of the same targets; they cancel when every later value is the same as the earlier
/// original.
class BatchUndoAction final : public BaseUndoAction {
public:
    explicit BatchUndoAction(const std::vector<std::shared_ptr<IUndoAction>>& actions);

    void Undo() override;
    void Redo() override;
    int Merge(const IUndoAction* action) override;

    int ActionCount() const { return static_cast<int>(m_actions.size()); }
    /// The very same action is not added twice.
    void AddAction(std::shared_ptr<IUndoAction> action);
    void RemoveAction(const std::shared_ptr<IUndoAction>& action);

private:
    std::vector<std::shared_ptr<IUndoAction>> m_actions;
};

} // namespace Game::Tools
