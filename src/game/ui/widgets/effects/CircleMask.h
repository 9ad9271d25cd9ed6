#pragma once

#include "engine/graphics/shading/Material.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Hands a circle's centre ("_Center") and radius ("_Silder") to the material of the image on its object. The
/// image gets a copy of its material, so that other images keep theirs.
class CircleMask : public Behaviour {
public:
    static void Describe(TypeBuilder<CircleMask>& type);

    void SetPos(float px, float py);
    void SetRadius(int r);
    void UpdateMat();

    Handle<Material> mat;
    float x = 0;
    float y = 0;
    float Radius = 0;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateMat(); }
};

} // namespace Game
