/*
 * Writes the old or the new value through the member's handle and then notifies; a write that
 * throws skips the notification.
 */
#include "game/tools/undo/MemberUndoAction.h"

#include "game/core/extensions/IsSameAs.h"

namespace Game::Tools {

void MemberUndoAction::Undo() {
    member.Set(target, origValue);
    BaseUndoAction::Undo();
}

void MemberUndoAction::Redo() {
    member.Set(target, value);
    BaseUndoAction::Redo();
}

int MemberUndoAction::Merge(const IUndoAction* action) {
    if (!ChangesSameMember(action))
        return 0;
    const auto& later = static_cast<const MemberUndoAction&>(*action);
    // Original 1, then 2, then 1 again cancels; ending at 3 instead leaves one change from 1 to 3.
    if (IsSameAs(origValue, later.value))
        return -1;
    value = later.value;
    return 1;
}

bool MemberUndoAction::ChangesSameMember(const IUndoAction* action) const {
    // Null is tested first, since typeid of a dereferenced null pointer throws.
    if (!action || typeid(*action) != typeid(*this))
        return false;
    const auto& other = static_cast<const MemberUndoAction&>(*action);
    return other.target == target && other.member == member;
}

} // namespace Game::Tools
