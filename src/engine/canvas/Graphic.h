#pragma once

#include "engine/canvas/UIMesh.h"
#include "engine/canvas/layout/LayoutBehaviour.h"

namespace Engine {
class Material;
class Texture;
} // namespace Engine

namespace Engine::UI {

/// What a canvas draws and a pointer can hit. Its mesh is rebuilt when it is next drawn after it has been
/// marked dirty or its rectangle has changed size. An override of a lifecycle call also calls the base's.
class Graphic : public LayoutBehaviour {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { ChangeMesh(m_color, color); }

    /// Empty for plain white.
    virtual Handle<Texture> MainTexture() const { return {}; }

    void SetVerticesDirty() { m_verticesDirty = true; }
    /// The mesh and the layout.
    void SetAllDirty();

    /// Rebuilt first if need be, for a canvas with that many pixels to a unit.
    const UIMesh& CurrentMesh(float pixelScale = 1);
    /// How often the mesh has been built.
    unsigned MeshVersion() const { return m_meshVersion; }

    /// Whether the mesh is made for an origin that lies on a pixel's corner.
    virtual bool SnapsToPixels() const { return false; }

    /// Empty for the built-in "Engine/Sprite".
    Handle<Material> material;
    bool raycastTarget = true;
    /// Multiplies the colours without a rebuild. A Selectable sets it.
    Color tint = Color::White();

protected:
    /// Fills an empty mesh; here with the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(UIMesh& mesh);
    /// For changes that the graphic is not told of.
    virtual bool IsMeshStale() const { return false; }

    float PixelScale() const { return m_pixelScale; }

    template <class T>
    void ChangeMesh(T& field, const T& value) {
        m_verticesDirty |= field != value;
        field = value;
    }

    template <class T>
    void ChangeAll(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            SetAllDirty();
    }

private:
    void RebuildMesh();

    Color m_color = Color::White();
    UIMesh m_mesh;
    Rect m_builtRect;
    float m_pixelScale = 1;
    unsigned m_meshVersion = 0;
    bool m_verticesDirty = true;
};

} // namespace Engine::UI
