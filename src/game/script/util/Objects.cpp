/*
 * Looks up objects by path and changes them through their transforms. Peer is Child started from
 * the parent, so both share one lookup and its treatment of empty handles.
 */
#include "game/script/util/Objects.h"

namespace Game::Util {

Handle<SceneObject> Child(const Handle<Transform>& transform, std::string_view subnode) {
    const Handle<Transform> child = transform ? transform->Find(subnode) : nullptr;
    return child ? &child->Owner() : nullptr;
}

Handle<SceneObject> Peer(const Handle<Transform>& transform, std::string_view subnode) {
    return transform ? Child(transform->Parent(), subnode) : nullptr;
}

void ClearChild(const Handle<Transform>& transform) {
    // Counts down, so three children are visited as 2, 1, 0 and one that leaves cannot shift those
    // still to come. An empty handle starts at 0 and ends at once.
    for (int index = transform ? transform->ChildCount() : 0; index-- > 0;)
        Destroy(transform->Child(index).Owner());
}

void SetTransform(const Handle<Transform>& trans, Vector3 position, Quaternion rotation, Vector3 localScale) {
    if (!trans)
        return;
    trans->SetPosition(position);
    trans->SetRotation(rotation);
    trans->SetLocalScale(localScale);
}

} // namespace Game::Util
