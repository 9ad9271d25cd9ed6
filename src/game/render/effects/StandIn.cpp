#include "game/render/effects/StandIn.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"

namespace Game {

StandIn::StandIn(SceneObject& leaving) {
    // The copy is completed while dormant, so that no creation call can make the two trees differ.
    const Handle<SceneObject> copy = Scenes::Workshop().CreateObject(leaving.Name());
    CopyTree(leaving, *copy);
    Pair(leaving, *copy);

    const Handle<Transform> transform = leaving.GetTransform(), parent = transform->Parent();
    const int place = transform->SiblingIndex();
    if (!parent) {
        leaving.GetScene()->Adopt(*copy);
        return;
    }
    copy->GetTransform().SetParent(parent, false);
    if (copy)
        copy->GetTransform().SetSiblingIndex(place);
    if (transform)
        transform->SetParent(nullptr);
}

void StandIn::Pair(SceneObject& original, SceneObject& copy) {
    m_copies[&original] = copy;
    for (std::size_t index = 0; index < original.Components().size(); ++index)
        m_copies[original.Components()[index].get()] = *At(copy.Components(), index);
    for (std::size_t index = 0; index < original.Children().size(); ++index)
        Pair(*original.Children()[index], *At(copy.Children(), index));
}

} // namespace Game
