/*
 * Translates between the humanoid roles and their names by position in one table.
 */
#include "engine/animation/ik/HumanBodyBones.h"

#include <algorithm>

namespace Engine {
namespace {

// In the order of the enum, because both functions cast between index and role: LeftUpperLeg is 8
// in each.
constexpr std::array<std::string_view, kHumanBoneCount> kNames{
    "Hips",         "Spine",         "Chest",         "UpperChest",    "Neck",
    "Head",         "LeftEye",       "RightEye",      "LeftUpperLeg",  "LeftLowerLeg",
    "LeftFoot",     "RightUpperLeg", "RightLowerLeg", "RightFoot",     "LeftUpperArm",
    "LeftLowerArm", "LeftHand",      "RightUpperArm", "RightLowerArm", "RightHand"};

} // namespace

// Throws std::out_of_range for Count, which has no name.
std::string_view HumanBoneName(HumanBodyBones bone) {
    return kNames.at(static_cast<std::size_t>(bone));
}

std::optional<HumanBodyBones> HumanBoneByName(std::string_view name) {
    // The match is exact, including case.
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end())
        return std::nullopt;
    return static_cast<HumanBodyBones>(found - kNames.begin());
}

} // namespace Engine
