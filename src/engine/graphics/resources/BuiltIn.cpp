/*
 * Makes the engine's own meshes, textures, shaders and materials on first request and hands out
 * the same asset afterwards. Every getter goes through Cached, which keeps one map for each asset
 * type. Materials are built on the shaders from GetShader, whose texts are compiled into the
 * program, and Load picks the getter for a name found in a file.
 */
#include "engine/graphics/resources/BuiltIn.h"

#include "base/NeverDestroyed.h"
#include "engine/graphics/resources/Primitives.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/graphics/shading/Material.h"

namespace Engine::BuiltIn {
namespace {

struct EmbeddedShader {
    std::string_view name;
    std::string_view text;
};

// clang-format off
constexpr EmbeddedShader kShaders[] = {
    {"Engine/Blit",
#include "Blit.shader.inc"
    },
    {"Engine/Bloom",
#include "Bloom.shader.inc"
    },
    {"Engine/Lit",
#include "Lit.shader.inc"
    },
    {"Engine/Particle",
#include "Particle.shader.inc"
    },
    {"Engine/Sky",
#include "Sky.shader.inc"
    },
    {"Engine/Sprite",
#include "Sprite.shader.inc"
    },
    {"Engine/Unlit",
#include "Unlit.shader.inc"
    },
};
// clang-format on

template <class T>
struct Cache {
    // One map per type lets "Engine/Lit" be both a shader and a material. The transparent
    // comparison allows a search by string_view without building a string.
    std::map<std::string, Handle<T>, std::less<>> byName;
};

/// An asset that somebody has destroyed is made again.
template <class T, class Make>
Handle<T> Cached(std::string_view name, Make make) {
    auto& byName = NeverDestroyed<Cache<T>>().byName;
    // An entry whose asset is gone is still found, but its handle tests false, so the code below
    // makes a new asset and overwrites it.
    if (const auto found = byName.find(name); found != byName.end() && found->second)
        return found->second;
    const Handle<T> asset = Asset::Create<T>(make());
    asset->SetName(std::string(name));
    return byName[asset->Name()] = asset;
}

// The name alone decides on a hit; the colour counts only when the texture is made.
Handle<Texture2D> PlainTexture(std::string_view name, Color color) {
    return Cached<Texture2D>(name, [&] { return Image(1, 1, color); });
}

} // namespace

Handle<Mesh> GetMesh(Primitive primitive) {
    return Cached<Mesh>(At(kMeshNames, static_cast<int>(primitive)),
                        [&] { return BuildPrimitive(primitive); });
}

Handle<Texture2D> WhiteTexture() {
    return PlainTexture("White", Color::White());
}

Handle<Texture2D> BlackTexture() {
    return PlainTexture("Black", {});
}

Handle<Texture2D> FlatNormalTexture() {
    // Normal maps store each axis as (n + 1) / 2, so 0.5, 0.5, 1 reads back as 0, 0, 1, straight
    // out of the surface.
    return PlainTexture("FlatNormal", {0.5f, 0.5f, 1});
}

Handle<Shader> GetShader(std::string_view name) {
    const auto found = std::ranges::find(kShaders, name, &EmbeddedShader::name);
    return found == std::end(kShaders) ? nullptr : Cached<Shader>(name, [&] { return found->text; });
}

Handle<Material> GetMaterial(std::string_view shaderName) {
    const Handle<Shader> shader = GetShader(shaderName);
    if (!shader)
        return nullptr;
    const auto material = Cached<Material>(shaderName, [&] { return shader; });
    // The cached material can outlive its shader. GetShader has then made a new one, which is put
    // in here; a live shader is left alone.
    if (!material->GetShader())
        material->SetShader(shader);
    return material;
}

Handle<Asset> Load(std::string_view name, const std::type_info& type) {
    // The position in kMeshNames is the enum's value: "Plane" is at 3, which is Primitive::Plane.
    if (const auto mesh = std::ranges::find(kMeshNames, name); mesh != kMeshNames.end())
        return GetMesh(static_cast<Primitive>(mesh - kMeshNames.begin()));
    if (name == "White")
        return WhiteTexture();
    if (name == "Black")
        return BlackTexture();
    // A shader and its material share a name, so the requested type decides between them.
    if (type == typeid(Shader))
        return GetShader(name);
    return GetMaterial(name);
}

} // namespace Engine::BuiltIn
