#pragma once

#include "base/Event.h"
#include "game/core/Prelude.h"
#include "game/tools/undo/IUndoAction.h"

namespace Game::Tools {

/// The base of every action. A concrete Undo or Redo makes its change first and then calls this class's,
/// which tells the subscribers, in the order of subscription.
class BaseUndoAction : public IUndoAction {
public:
    void Undo() override { undoCallback(); }
    void Redo() override { redoCallback(); }
    int Merge(const IUndoAction*) override { return 0; }

    Event<void()> undoCallback;
    Event<void()> redoCallback;
};

} // namespace Game::Tools
