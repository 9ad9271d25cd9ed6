#pragma once

#include "engine/graphics/resources/Image.h"
#include "engine/graphics/resources/Texture.h"

namespace Engine {

class GpuTarget;

enum class RenderTextureFormat {
    RGBA32,
    R8,
    /// No colour; shaders read the depth from the red channel.
    Depth,
};

/// A texture to draw into. It takes memory on the device from its first use, and starts transparent black.
class RenderTexture final : public Texture {
public:
    struct Description {
        int width = 1;
        int height = 1;
        /// 0 for no depth buffer; any other number gives 24 bits.
        int depthBits = 0;
        RenderTextureFormat format = RenderTextureFormat::RGBA32;
        /// More than 1 for multisampling, as far as the device goes.
        int samples = 1;

        bool operator==(const Description&) const = default;
    };

    explicit RenderTexture(const Description& description);
    RenderTexture(int width, int height, int depthBits)
        : RenderTexture(Description{width, height, depthBits}) {}

    /// A pooled target with whatever was last drawn into it. The pool drops those unused for some frames.
    static Handle<RenderTexture> GetTemporary(const Description& description);
    static void ReleaseTemporary(const Handle<RenderTexture>& target);

    const Description& GetDescription() const { return m_description; }

    /// What has been drawn so far. Throws StateError for the Depth format or without a graphics device.
    Image ReadPixels();
    /// Frees the device's memory until the next use.
    void Release() { m_gpu.reset(); }

private:
    friend class GpuTarget;

    Description m_description;
    std::shared_ptr<GpuTarget> m_gpu;
};

} // namespace Engine
