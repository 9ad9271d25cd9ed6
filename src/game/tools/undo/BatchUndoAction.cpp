/*
 * Runs a list of actions as one step, and on an error takes back those that were done before
 * passing it on. Merging works in two passes: the first compares the batches position by position,
 * and only when all match does the second take over values.
 */
#include "game/tools/undo/BatchUndoAction.h"

#include "base/Log.h"
#include "game/core/extensions/IsSameAs.h"
#include "game/tools/undo/FieldUndoAction.h"
#include "game/tools/undo/PropertyUndoAction.h"

#include <algorithm>

namespace Game::Tools {
namespace {

// Compares the exact class, so any other kind of action gives null, even one derived from
// MemberUndoAction. The check is also what makes the static casts here and in Merge valid.
const MemberUndoAction* AsMemberAction(const IUndoAction& action) {
    if (typeid(action) != typeid(FieldUndoAction) && typeid(action) != typeid(PropertyUndoAction))
        return nullptr;
    return static_cast<const MemberUndoAction*>(&action);
}

} // namespace

BatchUndoAction::BatchUndoAction(const std::vector<std::shared_ptr<IUndoAction>>& actions) {
    for (const auto& action : actions)
        AddAction(action);
}

void BatchUndoAction::Undo() {
    for (std::size_t done = 0; done < m_actions.size(); ++done) {
        try {
            m_actions[m_actions.size() - 1 - done]->Undo();
        } catch (...) {
            // The actions already undone are the last ones in the list. If the first of three
            // throws, done is 2, and the actions at 1 and 2 are redone in that order; the one that
            // failed is left out.
            for (std::size_t back = m_actions.size() - done; back < m_actions.size(); ++back)
                Guarded([&] { m_actions[back]->Redo(); });
            throw;
        }
    }
    BaseUndoAction::Undo();
}

void BatchUndoAction::Redo() {
    for (std::size_t done = 0; done < m_actions.size(); ++done) {
        try {
            m_actions[done]->Redo();
        } catch (...) {
            // The test comes before the decrement, so the unsigned index ends at 0: with done at
            // 2, it undoes 1 and then 0.
            for (std::size_t back = done; back-- > 0;)
                Guarded([&] { m_actions[back]->Undo(); });
            throw;
        }
    }
    BaseUndoAction::Redo();
}

int BatchUndoAction::Merge(const IUndoAction* action) {
    const auto* other = dynamic_cast<const BatchUndoAction*>(action);
    // Two empty batches must stop here, or the loop below would find no difference and report that
    // they cancel.
    if (!other || other->m_actions.empty() || other->m_actions.size() != m_actions.size())
        return 0;
    bool cancels = true;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        const MemberUndoAction* mine = AsMemberAction(*m_actions[i]);
        const MemberUndoAction* later = AsMemberAction(*other->m_actions[i]);
        if (!mine || !later || !mine->ChangesSameMember(later))
            return 0;
        cancels = cancels && IsSameAs(mine->origValue, later->value);
    }
    if (cancels)
        return -1;
    // Nothing has been written until now, so a refusal at any position leaves this batch as it
    // was. A change from 1 to 2 followed by one from 2 to 3 becomes 1 to 3.
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        static_cast<MemberUndoAction&>(*m_actions[i]).value =
            static_cast<const MemberUndoAction&>(*other->m_actions[i]).value;
    return 1;
}

void BatchUndoAction::AddAction(std::shared_ptr<IUndoAction> action) {
    if (std::ranges::find(m_actions, action) == m_actions.end())
        m_actions.push_back(std::move(action));
}

void BatchUndoAction::RemoveAction(const std::shared_ptr<IUndoAction>& action) {
    if (const auto found = std::ranges::find(m_actions, action); found != m_actions.end())
        m_actions.erase(found);
}

} // namespace Game::Tools
