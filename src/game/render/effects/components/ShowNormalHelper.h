#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Settings for an authoring tool's view of a mesh's normals. Templates carry it; the game only loads it.
class ShowNormalHelper final : public Behaviour {
public:
    static void Describe(TypeBuilder<ShowNormalHelper>& type);

    bool isShowNormal = false;
    bool isSkinMesh = false;
    Color color{1, 0.92156863f, 0.015686275f};
    float normalsLength = 0.1f;
};

} // namespace Game
