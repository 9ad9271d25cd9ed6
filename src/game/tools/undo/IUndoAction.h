#pragma once

namespace Game::Tools {

/// One change to edited data that can be taken back and made again.
class IUndoAction {
public:
    virtual ~IUndoAction() = default;

    /// Restores the state before the change.
    virtual void Undo() = 0;
    /// Applies the change again.
    virtual void Redo() = 0;
    /// Offers the action recorded right after this one, which may be null: 0 when it is not taken, 1 when
    /// this action now covers it too, -1 when the two together change nothing and this one should go as well.
    virtual int Merge(const IUndoAction* action) = 0;
};

} // namespace Game::Tools
