#pragma once

#include "game/tools/undo/BaseUndoAction.h"
#include "game/tools/undo/FieldHandle.h"

namespace Game::Tools {

/// A change of one declared member of one target, from `origValue` to `value`.
///
/// A later change of the same member of the very same target, by an action of the same class, merges into
/// this one, which then goes from the value before the first change to the latest. Where that latest is the
/// same as the first by IsSameAs, the pair cancels out. IsSameAs is one-sided: a change from "" to null
/// cancels, one from null to "" does not; stored histories rely on that.
class MemberUndoAction : public BaseUndoAction {
public:
    void Undo() override;
    void Redo() override;
    int Merge(const IUndoAction* action) override;

    /// Whether the other is of this very class and changes the same member of the same target.
    bool ChangesSameMember(const IUndoAction* action) const;

    UndoTarget target;
    FieldHandle member;
    /// The value after the change.
    Value value;
    Value origValue;

protected:
    MemberUndoAction(UndoTarget target, FieldHandle member, Value origValue, Value value)
        : target(std::move(target)), member(member), value(std::move(value)),
          origValue(std::move(origValue)) {}
};

} // namespace Game::Tools
