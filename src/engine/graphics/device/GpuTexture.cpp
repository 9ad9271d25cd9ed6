/*
 * Keeps device textures in step with the engine's textures and binds them to texture units. Bind
 * selects the unit first; for a Texture2D, Of then makes the device texture on first use and
 * uploads what is stale, while a render texture supplies its own result. Upload and SetSampling
 * act on whatever texture is bound to the active unit, so the right one must be bound before
 * either runs.
 */
#include "engine/graphics/device/GpuTexture.h"

#include "base/NeverDestroyed.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/device/GpuTarget.h"

#include <GLES3/gl32.h>
#include <array>

namespace Engine {
namespace {

struct State {
    /// Only its device texture is used; as an asset, that is freed before the context closes.
    /// One for the bones and one for the instances, which a draw may use together.
    std::array<Handle<Texture2D>, 2> matrices;
};

struct Layout {
    GLint stored;
    GLenum channels;
    GLenum type;
};

Layout LayoutOf(TextureFormat format) {
    if (format == TextureFormat::Alpha8)
        return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    if (format == TextureFormat::RGBA4444)
        return {GL_RGBA4, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

// Makes shaders read the bound one-channel texture as (1, 1, 1, red): a stored 128 gives white at
// about half alpha. The swizzle belongs to the texture object, so setting it once at creation is
// enough.
void SampleRedAsAlpha() {
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

} // namespace

GpuTexture::GpuTexture() {
    glGenTextures(1, &m_id);
    glBindTexture(GL_TEXTURE_2D, m_id);
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &m_id);
}

void GpuTexture::Bind(Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (auto* image = dynamic_cast<Texture2D*>(&texture))
        return Of(*image).SetSampling(texture.filterMode, texture.wrapMode, image->HasMipmaps());

    // A texture of neither kind ends here with std::bad_cast.
    auto& target = dynamic_cast<RenderTexture&>(texture);
    GpuTexture& result = GpuTarget::Of(target).Result();
    const bool isDepth = target.GetDescription().format == RenderTextureFormat::Depth;
    glBindTexture(GL_TEXTURE_2D, result.m_id);
    // OpenGL ES counts a depth texture as incomplete if it is filtered linearly without a compare
    // mode, so depth keeps to point sampling.
    result.SetSampling(isDepth ? FilterMode::Point : texture.filterMode, texture.wrapMode, false);
}

void GpuTexture::BindMatrices(std::span<const Matrix4x4> matrices, int unit, int holderIndex) {
    Handle<Texture2D>& holder = At(NeverDestroyed<State>().matrices, holderIndex);
    if (!holder) {
        holder = Asset::Create<Texture2D>(1, 1);
        holder->filterMode = FilterMode::Point;
    }
    Bind(*holder, unit);
    // Replaces the holder's storage on each call, so the list may change its length: 30 matrices
    // give a picture of 4 by 30 texels.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 4, matrices.size(), 0, GL_RGBA, GL_FLOAT, matrices.data());
}

GpuTexture& GpuTexture::Of(Texture2D& texture) {
    const bool isNew = !texture.m_gpu;
    if (isNew)
        texture.m_gpu = std::make_shared<GpuTexture>();
    glBindTexture(GL_TEXTURE_2D, texture.m_gpu->m_id);
    if (texture.m_staleFrom < texture.m_staleTo) {
        texture.m_gpu->Upload(texture, isNew);
        // Leaves the range empty, with its start at the height and its end at 0, so the next call
        // uploads nothing.
        texture.m_staleFrom = texture.Height();
        texture.m_staleTo = 0;
    }
    return *texture.m_gpu;
}

void GpuTexture::Upload(const Texture2D& texture, bool isNew) {
    ++Graphics::Stats().textureUploads;
    const std::string& bytes = texture.RawData();
    const int width = texture.Width(), height = texture.Height();
    if (texture.GetFormat() == TextureFormat::ASTC_6x6) {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_ASTC_6x6, width, height, 0, bytes.size(),
                               bytes.data());
        return;
    }

    const auto [stored, channels, type] = LayoutOf(texture.GetFormat());
    const int from = texture.m_staleFrom;
    // By default GL expects rows to start at multiples of 4 bytes, and would step 8 bytes through
    // the 5-byte rows of an Alpha8 texture 5 wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, stored, width, height, 0, channels, type, bytes.data());
        if (texture.GetFormat() == TextureFormat::Alpha8)
            SampleRedAsAlpha();
    } else {
        // Sends the stale rows alone. With 2048 bytes in 32 rows, a row takes 64, so row 10 starts
        // at byte 640.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, width, texture.m_staleTo - from, channels, type,
                        bytes.data() + bytes.size() / height * from);
    }
    if (texture.HasMipmaps())
        glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::SetSampling(FilterMode filter, WrapMode wrap, bool mipmaps) {
    // An m_sampling that is still empty equals no pair, so the first call gets through.
    if (m_sampling == std::pair(filter, wrap))
        return;
    m_sampling = {filter, wrap};
    const GLint enlarged = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint reduced = filter == FilterMode::Point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    const GLint edge = wrap == WrapMode::Repeat   ? GL_REPEAT
                       : wrap == WrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                  : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
    // A filter that reads mipmaps would leave a texture without them incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? reduced : enlarged);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

} // namespace Engine
