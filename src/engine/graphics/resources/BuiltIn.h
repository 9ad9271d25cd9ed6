#pragma once

#include "engine/assets/Asset.h"

#include <array>

namespace Engine {

class Material;
class Mesh;
class Shader;
class Texture2D;

/// Centred on the origin. The cube, the sphere and the quad, which faces -z, are one unit wide; the cylinder
/// is also two high; the plane faces up and is ten wide.
enum class Primitive { Cube, Sphere, Cylinder, Plane, Quad };

/// The assets that the engine brings along. They are shared, so copy one before changing it.
namespace BuiltIn {

/// In the order of Primitive.
constexpr std::array<std::string_view, 5> kMeshNames{"Cube", "Sphere", "Cylinder", "Plane", "Quad"};

/// In files, "builtin:Cube" names a mesh, "builtin:White" a texture and "builtin:Engine/Lit" a material or a
/// shader.
constexpr std::string_view kPrefix = "builtin:";

Handle<Mesh> GetMesh(Primitive primitive);
Handle<Texture2D> WhiteTexture();
Handle<Texture2D> BlackTexture();
/// The normal map of a flat surface.
Handle<Texture2D> FlatNormalTexture();

/// "Engine/Lit", "Engine/Unlit", "Engine/Sprite" (vertex colour times "_MainTex" times "_Color", blended,
/// two-sided), "Engine/Sky" or "Engine/Blit", and a material with its defaults. Empty for another name.
Handle<Shader> GetShader(std::string_view name);
Handle<Material> GetMaterial(std::string_view shaderName);

/// By the name after the prefix. Empty for an unknown one.
Handle<Asset> Load(std::string_view name, const std::type_info& type);

} // namespace BuiltIn
} // namespace Engine
