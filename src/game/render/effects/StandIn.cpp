/*
 * Copies a subtree into a workshop scene and maps each original object and component to its
 * counterpart, so that handles can be swapped before the copy goes live. TakePlace then detaches
 * the original and puts the copy in its position.
 */
#include "game/render/effects/StandIn.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"

namespace Game {

StandIn::StandIn(SceneObject& leaving)
    : m_leaving(&leaving), m_dormantCopy(Scenes::Workshop().CreateObject(leaving.Name())) {
    CopyTree(leaving, *m_dormantCopy);
    Pair(leaving, *m_dormantCopy);
}

StandIn::~StandIn() {
    DestroyImmediate(m_dormantCopy);
}

void StandIn::TakePlace() {
    if (!m_leaving || !m_dormantCopy)
        return;
    Transform& transform = m_leaving->GetTransform();
    if (const Handle<Transform> parent = transform.Parent()) {
        // Read before the original is detached, since detaching loses its place among the
        // siblings.
        const int place = transform.SiblingIndex();
        transform.SetParent(nullptr);
        m_dormantCopy->GetTransform().SetParent(parent, false);
        // Its creation calls may have destroyed it.
        if (m_dormantCopy)
            m_dormantCopy->GetTransform().SetSiblingIndex(place);
    } else {
        m_leaving->GetScene()->Adopt(*m_dormantCopy);
    }
    // Gives up the handle, so the destructor does not destroy a copy that is now in use.
    m_dormantCopy = nullptr;
}

// Matches by index, so the copy must have the same components and children in the same order.
void StandIn::Pair(SceneObject& original, SceneObject& copy) {
    m_copies[&original] = copy;
    for (std::size_t index = 0; index < original.Components().size(); ++index)
        m_copies[original.Components()[index].get()] = *At(copy.Components(), index);
    for (std::size_t index = 0; index < original.Children().size(); ++index)
        Pair(*original.Children()[index], *At(copy.Children(), index));
}

} // namespace Game
