/*
 * Builds a skeleton of scene objects from one table of joints, and describes the same skeleton in
 * an avatar file. The constructor walks the table once, hanging each joint on its parent and
 * adding the joint's path to the file's JSON. Bone() later finds a transform by that same path, so
 * the hierarchy, the file and the lookups agree as long as all three go through PathOf.
 */
#include "support/engine/Humanoid.h"

#include "base/io/Files.h"
#include "engine/assets/Resources.h"

namespace Testing {
namespace {

using namespace Engine;
using enum HumanBodyBones;

struct Joint {
    HumanBodyBones bone;
    std::optional<HumanBodyBones> parent;
    Vector3 position;
};

// Positions are relative to the parent: the head is at a height of 1 + 0.1 + 0.2 + 0.2 + 0.08 =
// 1.58, and a foot at 1 - 0.45 - 0.45 = 0.1. A parent must stand before its children, because the
// constructor looks it up among the objects already made.
constexpr Joint kJoints[] = {
    {Hips, {}, {0, 1, 0}},
    {LeftUpperLeg, Hips, {-0.1f, 0, 0}},
    {LeftLowerLeg, LeftUpperLeg, {0, -0.45f, 0}},
    {LeftFoot, LeftLowerLeg, {0, -0.45f, 0}},
    {RightUpperLeg, Hips, {0.1f, 0, 0}},
    {RightLowerLeg, RightUpperLeg, {0, -0.45f, 0}},
    {RightFoot, RightLowerLeg, {0, -0.45f, 0}},
    {Spine, Hips, {0, 0.1f, 0}},
    {Chest, Spine, {0, 0.2f, 0}},
    {Neck, Chest, {0, 0.2f, 0}},
    {Head, Neck, {0, 0.08f, 0}},
    {LeftEye, Head, {-0.03f, 0.05f, 0.08f}},
    {RightEye, Head, {0.03f, 0.05f, 0.08f}},
    {LeftUpperArm, Chest, {-0.18f, 0.15f, 0}},
    {LeftLowerArm, LeftUpperArm, {-0.28f, 0, 0}},
    {LeftHand, LeftLowerArm, {-0.25f, 0, 0}},
    {RightUpperArm, Chest, {0.18f, 0.15f, 0}},
    {RightLowerArm, RightUpperArm, {0.28f, 0, 0}},
    {RightHand, RightLowerArm, {0.25f, 0, 0}},
};

// Climbs to the root by recursion, so LeftFoot gives the names of Hips, LeftUpperLeg, LeftLowerLeg
// and itself, joined by slashes.
std::string PathOf(HumanBodyBones bone) {
    for (const Joint& joint : kJoints) {
        if (joint.bone == bone)
            return joint.parent ? PathOf(*joint.parent) + "/" + std::string(HumanBoneName(bone))
                                : std::string(HumanBoneName(bone));
    }
    return "";
}

} // namespace

Humanoid::Humanoid(const std::filesystem::path& package) : object(SceneObject::Create("Human")) {
    std::string bones;
    for (const Joint& joint : kJoints) {
        const Handle<SceneObject> made = SceneObject::Create(std::string(HumanBoneName(joint.bone)));
        const Transform& parent = joint.parent ? Bone(*joint.parent) : object->GetTransform();
        made->GetTransform().SetParent(Handle<Transform>(&const_cast<Transform&>(parent)), false);
        made->GetTransform().SetLocalPosition(joint.position);
        bones += (bones.empty() ? "\"" : ", \"") + std::string(HumanBoneName(joint.bone)) + "\": \"" +
                 PathOf(joint.bone) + "\"";
    }
    // The file must exist before Resources::Load asks for it below, and the folder must be the one
    // that the engine loads from.
    Base::WriteFile(package / "Human.avatar", "{\"bones\": {" + bones + "}}");
    animator = object->AddComponent<Animator>();
    animator->SetAvatar(Resources::Load<HumanoidAvatar>("Human"));
}

// The bone must be in kJoints, since the result is dereferenced without a check.
Transform& Humanoid::Bone(HumanBodyBones bone) const {
    const Handle<Transform> found = object->GetTransform().Find(PathOf(bone));
    return *found;
}

} // namespace Testing
