/*
 * Gives render textures their framebuffers, and clears, copies, reads and presents them. Of()
 * builds the device side on first use. With several samples, drawing goes to multisampled buffers
 * in m_drawn, and Result() copies them into the texture behind m_resolved; with one sample, both
 * are the same framebuffer. BindForDrawing() marks the texture as out of date and Result() clears
 * the mark, so whatever reads the picture has to go through Result() first.
 */
#include "engine/graphics/device/GpuTarget.h"

#include "base/Numeric.h"
#include "base/text/Format.h"
#include "engine/graphics/device/Device.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// Asking for 8 samples where the device has 4 gives 4, and 0 gives 1. Depth targets stay at 1, as
// they are drawn straight into their texture.
int UsableSamples(const RenderTexture::Description& description) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return description.format == RenderTextureFormat::Depth ? 1 : Math::Clamp(description.samples, 1, most);
}

// Depth has the same format here as in the depth renderbuffers, because a depth blit demands equal
// formats on both sides.
GLenum StorageOf(RenderTextureFormat format) {
    if (format == RenderTextureFormat::Depth)
        return GL_DEPTH_COMPONENT24;
    return format == RenderTextureFormat::R8 ? GL_R8 : GL_RGBA8;
}

GLuint BindNewFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

// The scissor test would clip a blit, so it is turned off. The bindings stay changed afterwards,
// and drawing again needs BindForDrawing().
void BindForCopy(GLuint from, GLuint to) {
    Device::SetScissor({});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
}

} // namespace

GpuTarget& GpuTarget::Of(RenderTexture& target) {
    if (!target.m_gpu) {
        Device::Require();
        auto made = std::make_shared<GpuTarget>(target.GetDescription());
        // The constructor leaves the framebuffer for drawing bound, and that is the one checked.
        // The target receives its device side only after the check and the clear, so a failure is
        // met again on the next call and no half-made one is kept.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw StateError(
                Format("the device cannot draw into {0} by {1} pixels", target.Width(), target.Height()));
        // New storage has undefined contents until it is cleared.
        made->Clear(Rect(0, 0, target.Width(), target.Height()), true, Color());
        target.m_gpu = std::move(made);
    }
    return *target.m_gpu;
}

GpuTarget::GpuTarget(const RenderTexture::Description& description) : m_description(description) {
    const bool isDepth = description.format == RenderTextureFormat::Depth;
    const GLenum storage = StorageOf(description.format);
    m_description.samples = UsableSamples(description);
    // Acts on whichever texture is bound, which has to be m_texture at this point.
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, description.width, description.height);
    m_drawn = m_resolved = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, m_texture.Id(), 0);
    if (m_description.samples > 1) {
        m_drawn = BindNewFramebuffer();
        m_colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, storage);
    }
    // Attached to the framebuffer bound last, which is m_drawn in either case. The one for the
    // resolved picture needs no depth, since only color is resolved.
    if (HasDepth() && !isDepth)
        m_depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

GpuTarget::~GpuTarget() {
    glDeleteFramebuffers(1, &m_resolved);
    // With one sample both names are equal and must be deleted once. Renderbuffers that were not
    // made are 0, which GL ignores.
    if (m_drawn != m_resolved)
        glDeleteFramebuffers(1, &m_drawn);
    glDeleteRenderbuffers(1, &m_colorBuffer);
    glDeleteRenderbuffers(1, &m_depthBuffer);
}

void GpuTarget::BindForDrawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_drawn);
    m_unresolved = m_drawn != m_resolved;
}

void GpuTarget::Clear(Rect area, bool depth, std::optional<Color> color) {
    BindForDrawing();
    // glClear obeys the write masks, so a preceding draw that switched off depth or color writes
    // would otherwise spoil the clear.
    Device::SetState({}, false);
    Device::SetScissor(area);
    if (color)
        glClearColor(color->r, color->g, color->b, color->a);
    glClear((depth ? GL_DEPTH_BUFFER_BIT : 0) | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GpuTarget::CopyDepthFrom(const GpuTarget& source) {
    const int width = m_description.width, height = m_description.height;
    // Copies nothing, without an error, unless both targets have depth and the same size.
    if (&source == this || !HasDepth() || !source.HasDepth() || source.m_description.width != width ||
        source.m_description.height != height)
        return;
    BindForCopy(source.m_drawn, m_drawn);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

GpuTexture& GpuTarget::Result() {
    if (std::exchange(m_unresolved, false)) {
        const int width = m_description.width, height = m_description.height;
        BindForCopy(m_drawn, m_resolved);
        // A multisampled source cannot be scaled, so both rectangles are the same.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return m_texture;
}

Image GpuTarget::ReadPixels() {
    Result();
    const int width = m_description.width, height = m_description.height;
    // Four bytes a pixel whatever the format, so 3 by 2 pixels take 24. The cast comes first to
    // keep the product out of int. GL delivers the bottom row first.
    std::string bytes(static_cast<std::size_t>(width) * height * 4, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_resolved);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    return {width, height, std::move(bytes)};
}

void GpuTarget::Present(Rect area) {
    // Resolving first leaves a source with one sample, which the last blit may then scale to the
    // area.
    Result();
    BindForCopy(m_resolved, 0);
    Device::SetState({}, false);
    // Whatever the area leaves uncovered in the window stays black.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, m_description.width, m_description.height, RoundToInt(area.x), RoundToInt(area.y),
                      RoundToInt(area.Max().x), RoundToInt(area.Max().y), GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

unsigned GpuTarget::AttachBuffer(unsigned attachment, unsigned storage) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // A count of 0 makes an ordinary buffer. Color and depth share the count, as a framebuffer
    // with mixed counts is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_description.samples > 1 ? m_description.samples : 0,
                                     storage, m_description.width, m_description.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

bool GpuTarget::HasDepth() const {
    return m_description.depthBits != 0 || m_description.format == RenderTextureFormat::Depth;
}

} // namespace Engine
