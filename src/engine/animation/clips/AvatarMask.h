#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

/// Names a part of a skeleton, for scripts that treat that part apart. Its file ends in ".mask" and holds
/// `{"paths": ["Spine", "Spine/Arm"]}`.
class AvatarMask final : public Asset {
public:
    /// As in a clip's tracks, they start at the animator's object.
    std::vector<std::string> paths;
};

} // namespace Engine
