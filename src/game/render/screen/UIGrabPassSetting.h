#pragma once

#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"

namespace Engine {
class Material;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Game {

/// What the UI grab feature blurs, and at what size.
struct UIGrabPassSetting {
    static void Describe(TypeBuilder<UIGrabPassSetting>& type);

    /// The blur's size as a share of the camera's.
    float renderScale = 0.3f;
    /// The camera whose picture is grabbed, by its object's name.
    std::string uiCameraName;
    /// Passes 0 and 1 blur one way and the other.
    Handle<Material> blurredMaterial;
};

} // namespace Game
