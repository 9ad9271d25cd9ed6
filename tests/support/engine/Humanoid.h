#pragma once

#include "engine/animation/animator/Animator.h"

#include <string>

namespace Testing {

/// A plain humanoid of 20 bones, a metre and a half tall, facing +z, with its avatar file. Its limbs are
/// straight: legs down, arms out to the sides.
struct Humanoid {
    /// Writes "Human.avatar" into the folder, builds the skeleton under a new object with an animator, and
    /// gives the animator the avatar.
    explicit Humanoid(const std::filesystem::path& package);

    Engine::Transform& Bone(Engine::HumanBodyBones bone) const;

    Engine::Handle<Engine::SceneObject> object;
    Engine::Handle<Engine::Animator> animator;
};

} // namespace Testing
