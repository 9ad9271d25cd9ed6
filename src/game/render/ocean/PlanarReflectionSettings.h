#pragma once

#include "engine/scene/types/Codec.h"
#include "game/core/Prelude.h"

namespace Game {

/// The reflection texture's size against the camera's. Scene files know the type by this spelling.
enum class ResolutionMulltiplier { Full, Half, Third, Quarter };
std::vector<EnumName> EnumNames(ResolutionMulltiplier);

/// How OceanPlanarReflection mirrors the scene.
struct PlanarReflectionSettings {
    static void Describe(TypeBuilder<PlanarReflectionSettings>& type);

    ResolutionMulltiplier m_ResolutionMultiplier = ResolutionMulltiplier::Third;
    /// Lifts the mirror, and the plane below which nothing is reflected, along the normal.
    float m_ClipPlaneOffset = 0.07f;
    /// The layers that are reflected; the water's is always left out.
    int m_ReflectLayers = -1;
    /// Carried for the scene files; nothing reads it.
    bool m_SSR = false;
    /// Whether the reflection runs the shadow passes.
    bool m_Shadows = false;
};

} // namespace Game
