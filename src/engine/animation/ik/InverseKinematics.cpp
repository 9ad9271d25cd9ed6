/*
 * Adjusts an animated humanoid so that it looks at a point and its hands and feet reach their
 * goals. For each pose, Restore undoes the last pass, the caller poses the bones, and Solve turns
 * them again. The two are linked by a memory of each bone's rotation before and after the pass.
 * Bones are held by handles and looked up at each use, so an absent one is skipped.
 */
#include "engine/animation/ik/InverseKinematics.h"

#include "engine/animation/ik/LimbSolver.h"
#include "engine/math/Math.h"
#include "engine/scene/Transform.h"

#include <cstring>

namespace Engine {
namespace {

using enum HumanBodyBones;

// The spine's part of a full turn at a body weight of 1; the neck and head take the rest.
constexpr float kSpineShare = 0.4f;

constexpr std::array<HumanBodyBones, 3> kSpine{Spine, Chest, UpperChest};
constexpr std::array<HumanBodyBones, 2> kNeck{Neck, Head};
constexpr std::array<HumanBodyBones, 2> kEyes{LeftEye, RightEye};

struct Limb {
    HumanBodyBones upper, middle, end;
    /// Knees bend forward, elbows back.
    float bendForward;
};

// Indexed by AvatarIKGoal, so the rows must keep that enum's order.
constexpr std::array<Limb, kIKGoalCount> kLimbs{{
    {LeftUpperLeg, LeftLowerLeg, LeftFoot, 1},
    {RightUpperLeg, RightLowerLeg, RightFoot, 1},
    {LeftUpperArm, LeftLowerArm, LeftHand, -1},
    {RightUpperArm, RightLowerArm, RightHand, -1},
}};

} // namespace

void InverseKinematics::Bind(const Transform& root, const HumanoidAvatar* avatar) {
    // Clears the old handles and memory first, so that a role the new avatar lacks does not keep
    // its former bone.
    Unbind();
    // Set even without an avatar: it tells that binding was done, not that bones were found.
    m_bound = true;
    if (!avatar)
        return;
    for (std::size_t bone = 0; bone < kHumanBoneCount; ++bone) {
        const std::string& path = avatar->paths[bone];
        if (path.empty())
            continue;
        m_bones[bone] = root.Find(path);
        // Undoing the bone's present rotation leaves a direction fixed to the bone. Multiplied by
        // a later rotation, it shows where the character's front has gone with it.
        if (Transform* found = m_bones[bone].Get())
            m_localForward[bone] = found->Rotation().Inverse() * root.Forward();
    }
}

void InverseKinematics::Unbind() {
    m_bound = false;
    m_bones = {};
    m_memory = {};
}

Transform* InverseKinematics::Find(HumanBodyBones bone) const {
    return m_bones[Index(bone)].Get();
}

void InverseKinematics::Restore() {
    for (std::size_t bone = 0; bone < kHumanBoneCount; ++bone) {
        Memory& memory = m_memory[bone];
        Transform* transform = m_bones[bone].Get();
        // Only a rotation still exactly as the pass left it is undone; anything else was set since
        // and must stay.
        if (memory.turned && transform && Quaternion::Identical(transform->LocalRotation(), memory.written))
            transform->SetLocalRotation(memory.animated);
        memory.turned = false;
    }
}

bool InverseKinematics::HasWork() const {
    return lookAt.weight > 0 || std::ranges::any_of(goals, [](const Goal& goal) {
               return goal.positionWeight > 0 || goal.rotationWeight > 0;
           });
}

void InverseKinematics::Solve(const Transform& root) {
    if (HasWork()) {
        // Must come before the first turn, since it saves the animated rotations that Restore
        // brings back.
        Remember();
        // The look-at precedes the limbs because turning the spine carries the arms along; the
        // hands are then solved from where that leaves them.
        SolveLookAt(root);
        for (std::size_t goal = 0; goal < kIKGoalCount; ++goal)
            SolveLimb(static_cast<AvatarIKGoal>(goal), root);
        NoteWritten();
    }
    for (Goal& goal : goals)
        goal.positionWeight = goal.rotationWeight = 0;
    lookAt.weight = 0;
}

void InverseKinematics::SolveLookAt(const Transform& root) {
    const float weight = Math::Clamp01(lookAt.weight);
    Transform* head = Find(Head);
    if (weight <= 0 || !head)
        return;
    const Vector3 forward = head->Rotation() * m_localForward[Index(Head)];
    const Vector3 toTarget = lookAt.position - head->Position();
    Vector3 axis = Vector3::Cross(forward, toTarget);
    // Straight behind, the head turns about the body's up.
    if (axis.SqrMagnitude() < 1e-12f)
        axis = root.Up();
    if (toTarget.SqrMagnitude() == 0)
        return;
    // With a clampWeight of 0.5 the limit is 90 degrees, so a target 120 degrees away at weight
    // 0.5 gives a turn of 45. At a bodyWeight of 1 the spine takes 18 of them, which leaves 27 for
    // neck and head.
    const float limit = (1 - Math::Clamp01(lookAt.clampWeight)) * 180;
    const float turn = std::min(Vector3::Angle(forward, toTarget), limit) * weight;

    // Splits the angle evenly among the bones that exist. Each world rotation is read after the
    // bone above has turned, so the parts add up along the chain. Without any bone nothing is
    // divided, and the angle is dropped.
    const auto turnEach = [&](std::span<const HumanBodyBones> chain, float angle) {
        const auto present = std::ranges::count_if(chain, [&](HumanBodyBones bone) { return Find(bone); });
        for (HumanBodyBones bone : chain) {
            if (Transform* transform = Find(bone))
                transform->SetRotation(Quaternion::AngleAxis(angle / present, axis) * transform->Rotation());
        }
    };
    const float spineTurn = turn * kSpineShare * Math::Clamp01(lookAt.bodyWeight);
    turnEach(kSpine, spineTurn);
    turnEach(kNeck, (turn - spineTurn) * Math::Clamp01(lookAt.headWeight));

    // The eyes come last, as their sight is measured from where the head has brought them.
    for (HumanBodyBones eye : kEyes) {
        if (Transform* transform = Find(eye)) {
            const Vector3 sight = transform->Rotation() * m_localForward[Index(eye)];
            Aim(*transform, sight, lookAt.position - transform->Position(), Math::Clamp01(lookAt.eyesWeight));
        }
    }
}

void InverseKinematics::SolveLimb(AvatarIKGoal which, const Transform& root) {
    const Goal& goal = goals[static_cast<std::size_t>(which)];
    const Limb& limb = kLimbs[static_cast<std::size_t>(which)];
    Transform *upper = Find(limb.upper), *middle = Find(limb.middle), *end = Find(limb.end);
    // A limb needs all three joints; lacking one, it ignores its rotation goal too.
    if (!upper || !middle || !end)
        return;
    if (const float weight = Math::Clamp01(goal.positionWeight); weight > 0) {
        // The weight moves the target, not the joints: at 0.5 the end heads for the point halfway
        // to the goal.
        const Vector3 target = Math::Lerp(end->Position(), goal.position, weight);
        SolveTwoBone(*upper, *middle, *end, target, root.Forward() * limb.bendForward);
    }
    // Follows the position, because turning the upper bones also turns the end.
    if (const float weight = Math::Clamp01(goal.rotationWeight); weight > 0)
        end->SetRotation(Quaternion::Slerp(end->Rotation(), goal.rotation, weight));
}

void InverseKinematics::Remember() {
    for (std::size_t bone = 0; bone < kHumanBoneCount; ++bone) {
        if (const Transform* transform = m_bones[bone].Get())
            m_memory[bone].animated = transform->LocalRotation();
    }
}

void InverseKinematics::NoteWritten() {
    for (std::size_t bone = 0; bone < kHumanBoneCount; ++bone) {
        Memory& memory = m_memory[bone];
        if (const Transform* transform = m_bones[bone].Get()) {
            // Read back from the object instead of computed, so that Restore's exact comparison
            // meets the very value that was stored.
            memory.written = transform->LocalRotation();
            memory.turned = !Quaternion::Identical(memory.written, memory.animated);
        }
    }
}

} // namespace Engine
