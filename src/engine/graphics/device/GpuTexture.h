#pragma once

#include "engine/graphics/resources/Texture2D.h"
#include "engine/math/Matrix4x4.h"

#include <span>

namespace Engine {

/// A texture on the device. Making or changing one binds it to the active unit.
class GpuTexture {
public:
    GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    /// Brings a texture of any kind up to date on the device, and binds it.
    static void Bind(Texture& texture, int unit);
    /// Binds a texture that holds the matrices, a column to a texel and a matrix to a row.
    /// `holderIndex` 0 or 1 keeps two lists apart within one draw.
    static void BindMatrices(std::span<const Matrix4x4> matrices, int unit, int holderIndex = 0);

    unsigned Id() const { return m_id; }

private:
    static GpuTexture& Of(Texture2D& texture);

    void Upload(const Texture2D& texture, bool isNew);
    void SetSampling(FilterMode filter, WrapMode wrap, bool mipmaps);

    unsigned m_id = 0;
    std::optional<std::pair<FilterMode, WrapMode>> m_sampling;
};

} // namespace Engine
