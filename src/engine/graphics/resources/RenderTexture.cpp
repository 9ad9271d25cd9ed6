/*
 * Recycles render textures through a pool shared by all callers. GetTemporary takes out a spare
 * with an equal description or creates a target, and ReleaseTemporary puts it back with the
 * current frame number. A hook at the Present stage drops spares that have waited too long.
 */
#include "engine/graphics/resources/RenderTexture.h"

#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "engine/graphics/device/GpuTarget.h"
#include "engine/host/Frame.h"
#include "engine/scene/Time.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

constexpr int kFramesInPool = 15;

struct Spare {
    Handle<RenderTexture> target;
    int releasedInFrame;
};

std::vector<Spare>& Pool() {
    return NeverDestroyed<std::vector<Spare>>();
}

void DropOldSpares() {
    std::erase_if(Pool(), [](const Spare& spare) {
        // A spare released in frame 100 is still there in frame 115 and goes in frame 116.
        return Time::FrameCount() - spare.releasedInFrame > kFramesInPool;
    });
}

const FrameHook hook(FrameStage::Present, DropOldSpares);
const RegisterType<RenderTexture, Texture> registered("RenderTexture");

} // namespace

RenderTexture::RenderTexture(const Description& description)
    : Texture(description.width, description.height), m_description(description) {}

Handle<RenderTexture> RenderTexture::GetTemporary(const Description& description) {
    const auto spare = std::ranges::find_if(Pool(), [&](const Spare& candidate) {
        return candidate.target && candidate.target->m_description == description;
    });
    if (spare == Pool().end())
        return Create<RenderTexture>(description);

    // Copied first, as erasing invalidates the iterator.
    const Handle<RenderTexture> target = spare->target;
    Pool().erase(spare);
    // The last user may have changed these, and they are not part of the description that was
    // matched.
    target->filterMode = FilterMode::Bilinear;
    target->wrapMode = WrapMode::Clamp;
    return target;
}

void RenderTexture::ReleaseTemporary(const Handle<RenderTexture>& target) {
    // A target released twice must not be listed twice, or two callers would be given the same
    // one.
    if (target && std::ranges::count(Pool(), target, &Spare::target) == 0)
        Pool().push_back({target, Time::FrameCount()});
}

Image RenderTexture::ReadPixels() {
    if (m_description.format == RenderTextureFormat::Depth)
        throw StateError(Format("the render texture {0} has no colours to read", Name()));
    return GpuTarget::Of(*this).ReadPixels();
}

} // namespace Engine
