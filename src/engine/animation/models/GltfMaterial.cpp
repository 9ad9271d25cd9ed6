/*
 * Translates an entry of a model's material list into an engine material, with its shader,
 * colours, texture, culling and transparency. A primitive without a material gets the built-in lit
 * one. An entry whose name ends in ".mat" is first looked up as an asset through the source, and
 * only if that yields nothing is it built from the model's own values.
 */
#include "engine/animation/models/GltfAssets.h"
#include "engine/animation/models/GltfFile.h"
#include "engine/assets/Importer.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/graphics/shading/Material.h"

#include <tiny_gltf.h>

namespace Engine {
namespace {

// Missing colour parts become 0 and a missing alpha 1, so an emission of [1, 0.5, 0] turns into
// (1, 0.5, 0, 1).
Color ToColor(const std::vector<double>& numbers) {
    const auto part = [&](std::size_t index, float fallback) {
        return index < numbers.size() ? static_cast<float>(numbers[index]) : fallback;
    };
    return {part(0, 0), part(1, 0), part(2, 0), part(3, 1)};
}

Handle<Texture2D> ReadTexture(const GltfFile& file, int index) {
    const tinygltf::Texture& entry = At(file.Model().textures, index);
    // A texture without a sampler gets a default one, which leaves the filter mode alone and
    // repeats.
    const auto sampler = entry.sampler < 0 ? tinygltf::Sampler() : At(file.Model().samplers, entry.sampler);
    const auto texture = Asset::Create<Texture2D>(Image::Decode(file.ImageBytes(entry.source)), true);
    if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST)
        texture->filterMode = FilterMode::Point;
    // The horizontal mode decides for the whole texture.
    texture->wrapMode = sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE     ? WrapMode::Clamp
                        : sampler.wrapS == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? WrapMode::Mirror
                                                                                 : WrapMode::Repeat;
    return texture;
}

// Any other mode, such as the format's default "OPAQUE", leaves the material as it was made.
void SetTransparency(Material& material, const tinygltf::Material& entry) {
    if (entry.alphaMode == "MASK") {
        material.EnableKeyword("_ALPHATEST_ON");
        material.SetFloat("_Cutoff", static_cast<float>(entry.alphaCutoff));
        material.SetQueue(RenderQueue::kAlphaTest);
    } else if (entry.alphaMode == "BLEND") {
        material.state.blend = BlendMode::Alpha;
        // A see-through surface that wrote depth would hide what is drawn behind it later.
        material.state.depthWrite = false;
        material.SetQueue(RenderQueue::kTransparent);
    }
}

} // namespace

Handle<Material> ReadGltfMaterial(const GltfFile& file, int index) {
    if (index < 0)
        return BuiltIn::GetMaterial("Engine/Lit");
    const tinygltf::Material& entry = At(file.Model().materials, index);
    if (entry.name.ends_with(".mat")) {
        if (const auto own = file.Source().Load<Material>(entry.name))
            return own;
    }

    const bool unlit = entry.extensions.contains("KHR_materials_unlit");
    const auto material = Asset::Create<Material>(BuiltIn::GetShader(unlit ? "Engine/Unlit" : "Engine/Lit"));
    const tinygltf::PbrMetallicRoughness& surface = entry.pbrMetallicRoughness;
    material->SetName(entry.name);
    material->SetMainColor(ToColor(surface.baseColorFactor));
    if (surface.baseColorTexture.index >= 0)
        material->SetMainTexture(ReadTexture(file, surface.baseColorTexture.index));
    material->SetColor("_EmissionColor", ToColor(entry.emissiveFactor));
    // Smoothness is the opposite of roughness: a factor of 0.3 gives 0.7, and the format's default
    // of 1 gives 0.
    material->SetFloat("_Smoothness", 1 - static_cast<float>(surface.roughnessFactor));
    if (entry.doubleSided)
        material->state.cull = CullMode::Off;
    SetTransparency(*material, entry);
    return material;
}

} // namespace Engine
