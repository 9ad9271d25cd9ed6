#pragma once

#include "engine/graphics/device/GpuTexture.h"
#include "engine/graphics/resources/RenderTexture.h"
#include "engine/math/Rect.h"

namespace Engine {

/// A render texture on the device. A multisampled one is drawn in buffers of its own, and resolved into its
/// texture when that is read.
class GpuTarget {
public:
    /// Opens the device if need be. Throws StateError for a target that the device cannot make.
    static GpuTarget& Of(RenderTexture& target);

    explicit GpuTarget(const RenderTexture::Description& description);
    GpuTarget(const GpuTarget&) = delete;
    GpuTarget& operator=(const GpuTarget&) = delete;
    ~GpuTarget();

    void BindForDrawing();
    void Clear(Rect area, bool depth, std::optional<Color> color);
    void CopyDepthFrom(const GpuTarget& source);

    GpuTexture& Result();
    Image ReadPixels();
    /// Shows the picture in that part of the window, with black around it.
    void Present(Rect area);

private:
    unsigned AttachBuffer(unsigned attachment, unsigned storage);
    bool HasDepth() const;

    RenderTexture::Description m_description;
    GpuTexture m_texture;
    unsigned m_drawn = 0;
    /// Holds the texture; the same as m_drawn without multisampling.
    unsigned m_resolved = 0;
    unsigned m_colorBuffer = 0;
    unsigned m_depthBuffer = 0;
    bool m_unresolved = false;
};

} // namespace Engine
