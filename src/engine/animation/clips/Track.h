#pragma once

#include "engine/math/Quaternion.h"

#include <string>
#include <vector>

namespace Engine {

/// The part of a transform's local pose that a track moves.
enum class PoseChannel { Position, Rotation, Scale };

enum class Interpolation { Step, Linear, Cubic };

/// The keys of one channel of one object. A value is a vector in x, y and z, or a quaternion.
struct Track {
    /// From the animated object down, as in "Spine/Tail"; empty for that object itself.
    std::string path;
    PoseChannel channel = PoseChannel::Position;
    Interpolation interpolation = Interpolation::Linear;
    /// In seconds.
    std::vector<float> times;
    /// One for each time; a cubic track has three: the slope before the key, its value and the slope after.
    std::vector<Vector4> values;

    /// Throws FormatError unless there are keys, in order, and the values fit them.
    void Check() const;

    /// The first and last keys hold beyond the ends.
    Vector4 At(float time) const;
};

constexpr Vector4 ToKey(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quaternion ToRotation(Vector4 key) {
    return Quaternion{key.x, key.y, key.z, key.w}.Normalized();
}

} // namespace Engine
