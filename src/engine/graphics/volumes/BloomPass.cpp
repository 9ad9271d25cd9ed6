#include "engine/graphics/volumes/BloomPass.h"

#include "base/text/Format.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/shading/Material.h"
#include "engine/graphics/volumes/Bloom.h"
#include "engine/graphics/volumes/VolumeStack.h"

namespace Engine {
namespace {

enum Pass { Prefilter, Downsample, Upsample, Composite };

const PropertyId kParams("_BloomParams"), kTint("_BloomTint"), kLowMip("_BloomLowMip");

std::vector<PropertyId> LevelNames(std::string_view direction) {
    std::vector<PropertyId> names;
    for (int level = 0; level < BloomPass::kMaxLevels; ++level)
        names.emplace_back(Format("_BloomMip{0}{1}", direction, level));
    return names;
}

const auto kDown = LevelNames("Down"), kUp = LevelNames("Up");

} // namespace

void BloomPass::Execute(RenderContext& context) {
    const Bloom& bloom = VolumeStack::Current().Get<Bloom>();
    if (!bloom.IsActive())
        return;
    if (!m_material)
        m_material = Asset::Create<Material>(BuiltIn::GetShader("Engine/Bloom"));
    m_material->SetVector(
        kParams, {bloom.threshold.value, bloom.softKnee.value, bloom.scatter.value, bloom.intensity.value});
    m_material->SetColor(kTint, bloom.tint.value);

    RenderTexture& source = context.CameraTarget();
    RenderTexture::Description level{.width = source.Width() / 2, .height = source.Height() / 2};
    int levels = 0;
    for (; levels < kMaxLevels && (levels == 0 || std::min(level.width, level.height) >= 2); ++levels) {
        RenderTexture& down = context.GetTemporary(kDown[levels], level);
        context.Blit(levels == 0 ? static_cast<Texture&>(source) : *context.FindTemporary(kDown[levels - 1]),
                     down, m_material.Get(), levels == 0 ? Prefilter : Downsample);
        level.width /= 2;
        level.height /= 2;
    }

    Texture* spread = context.FindTemporary(kDown[levels - 1]);
    for (int index = levels - 2; index >= 0; --index) {
        RenderTexture& high = *context.FindTemporary(kDown[index]);
        RenderTexture& up = context.GetTemporary(kUp[index], high.GetDescription());
        m_material->SetTexture(kLowMip, Handle<Texture>(*spread));
        context.Blit(high, up, m_material.Get(), Upsample);
        spread = &up;
    }
    context.Blit(*spread, m_material.Get(), Composite);

    for (int index = 0; index < levels; ++index) {
        context.ReleaseTemporary(kDown[index]);
        context.ReleaseTemporary(kUp[index]);
    }
}

} // namespace Engine
