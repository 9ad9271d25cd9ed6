#pragma once

#include "engine/animation/ik/HumanoidAvatar.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Handle.h"

namespace Engine {

class Transform;

/// The goals of an animator's inverse-kinematics pass and the humanoid bones that it moves. Goals hold for
/// one pass: each pass ends by setting every weight back to 0, so a goal pulls only while someone sets it.
///
/// The pass leaves the animated pose alone: what it turned, it turns back at the start of the next pose, so
/// bones that no clip moves do not drift. It allocates nothing.
class InverseKinematics {
public:
    struct Goal {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    struct LookAt {
        Vector3 position;
        float weight = 0;
        /// How much of the turn the spine takes, the head takes of the rest, and the eyes take.
        float bodyWeight = 0;
        float headWeight = 1;
        float eyesWeight = 0;
        /// 0 lets the head turn all the way round; 1 keeps it still; 0.5 allows 90 degrees.
        float clampWeight = 0.5f;
    };

    /// Finds the bones below the animator's object, and takes their present pose as the rest from which
    /// look-at measures the head's forward. A missing avatar leaves every bone absent.
    void Bind(const Transform& root, const HumanoidAvatar* avatar);
    bool IsBound() const { return m_bound; }
    void Unbind();

    /// Empty for a role that the avatar lacks or whose object is gone.
    const Handle<Transform>& Bone(HumanBodyBones bone) const { return m_bones[Index(bone)]; }

    /// Turns back what the last pass turned, unless something has posed it since. Call before posing.
    void Restore();
    /// Solves the look-at, then the feet and the hands, and clears the weights.
    void Solve(const Transform& root);
    bool HasWork() const;

    std::array<Goal, kIKGoalCount> goals;
    LookAt lookAt;

private:
    struct Memory {
        Quaternion animated;
        Quaternion written;
        bool turned = false;
    };

    static std::size_t Index(HumanBodyBones bone) { return static_cast<std::size_t>(bone); }
    Transform* Find(HumanBodyBones bone) const;

    void SolveLookAt(const Transform& root);
    void SolveLimb(AvatarIKGoal goal, const Transform& root);
    void Remember();
    void NoteWritten();

    bool m_bound = false;
    std::array<Handle<Transform>, kHumanBoneCount> m_bones;
    /// Of the head and each eye, the character's forward in the bone's own space.
    std::array<Vector3, kHumanBoneCount> m_localForward;
    std::array<Memory, kHumanBoneCount> m_memory;
};

} // namespace Engine
