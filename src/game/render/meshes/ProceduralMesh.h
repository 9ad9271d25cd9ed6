#pragma once

#include "engine/graphics/resources/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Gives its object's mesh filter a square grid of `resolution` cells a side, built on the workers, once
/// after each enabling.
class ProceduralMesh final : public Behaviour {
public:
    static void Describe(TypeBuilder<ProceduralMesh>& type);

    /// From 1 to 128; others are clamped.
    int resolution = 50;
    Handle<Mesh> mesh;

    /// Builds the grid now and waits for it.
    void GenerateMesh();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace Game
