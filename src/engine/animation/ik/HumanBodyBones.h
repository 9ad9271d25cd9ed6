#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Engine {

/// The bones of a humanoid that the inverse-kinematics pass knows by role.
enum class HumanBodyBones {
    Hips,
    Spine,
    Chest,
    UpperChest,
    Neck,
    Head,
    LeftEye,
    RightEye,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    Count,
};

inline constexpr std::size_t kHumanBoneCount = static_cast<std::size_t>(HumanBodyBones::Count);

/// The four ends of the limbs that goals can pull, in the order in which the pass solves them.
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

inline constexpr std::size_t kIKGoalCount = 4;

/// As written in an avatar's file, such as "LeftUpperLeg".
std::string_view HumanBoneName(HumanBodyBones bone);
std::optional<HumanBodyBones> HumanBoneByName(std::string_view name);

} // namespace Engine
