#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine::UI {

/// Shows any texture, such as a camera's target or a frame of video.
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    Handle<Texture> MainTexture() const override { return texture; }

    Rect UVRect() const { return m_uv; }
    void SetUVRect(Rect uv) { ChangeMesh(m_uv, uv); }

    /// One unit for each pixel shown. Nothing without a texture.
    void SetNativeSize();

    Handle<Texture> texture;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    Rect m_uv{0, 0, 1, 1};
};

} // namespace Engine::UI
