#pragma once

#include "engine/canvas/UIMesh.h"
#include "engine/scene/Behaviour.h"

namespace Engine::UI {

/// Multiplies the colours of the graphic on its object by a blend of four corners.
class GradientTint final : public Behaviour, public MeshModifier {
public:
    struct Corners {
        static void Describe(TypeBuilder<Corners>& type);

        Color topLeft = Color::White();
        Color topRight = Color::White();
        Color bottomLeft = Color::White();
        Color bottomRight = Color::White();
    };

    static void Describe(TypeBuilder<GradientTint>& type);

    void SetCorners(Corners corners);

    /// Whether each glyph of a text gets the whole blend. Otherwise it is spread over all that is drawn.
    bool IsPerGlyph() const { return m_perGlyph; }
    void SetPerGlyph(bool perGlyph);

    void ModifyMesh(UIMesh& mesh) override;

private:
    void OnEnable() override { Redraw(); }
    void OnDisable() override { Redraw(); }

    void Redraw();

    Corners m_corners;
    bool m_perGlyph = false;
};

} // namespace Engine::UI
