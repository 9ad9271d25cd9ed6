#pragma once

#include "engine/animation/ik/HumanBodyBones.h"
#include "engine/assets/Asset.h"

#include <string>

namespace Engine {

/// Which object of a skeleton plays each humanoid role, so that an Animator can run its inverse-kinematics
/// pass. Its file ends in ".avatar" and holds `{"bones": {"Hips": "Armature/Hips", "Head": "Armature/Hips/
/// Spine/Neck/Head"}}`, paths that start at the animator's object. Roles left out are absent; an unknown
/// role is a FormatError.
class HumanoidAvatar final : public Asset {
public:
    /// Empty for a role that the skeleton lacks.
    std::array<std::string, kHumanBoneCount> paths;
};

} // namespace Engine
