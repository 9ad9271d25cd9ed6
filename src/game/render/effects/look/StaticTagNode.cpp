/*
 * Keeps a process-wide map from tag to scene object, which nodes write on creation and on
 * enabling.
 */
#include "game/render/effects/look/StaticTagNode.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<StaticTagNode, Behaviour> registered("StaticTagNode");

} // namespace

void StaticTagNode::Describe(TypeBuilder<StaticTagNode>& type) {
    type.Field<&StaticTagNode::Tag>("Tag");
}

Handle<SceneObject> StaticTagNode::GetGameObjectByTag(const std::string& tag) {
    const auto found = TagDict.find(tag);
    return found == TagDict.end() || !found->second ? nullptr : found->second;
}

void StaticTagNode::Register() {
    // Assignment, not insertion: a node whose tag is already present takes the entry over.
    TagDict[Tag] = Owner();
}

} // namespace Game
