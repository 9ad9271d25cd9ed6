/*
 * Gives scripts the engine's textures, meshes, shaders, materials and light probes. Bindings
 * receives Bind under the name "Engine", and Bind runs one binder per group of types. Each binder
 * chains calls that pair a script name with an engine member, or with a small lambda where the
 * arguments or the result need shaping. Changes to a mesh's lists take a longer path: the script's
 * setter goes through Edit, which alters a copy of the mesh data and hands the whole of it back to
 * the mesh.
 */
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/resources/LightProbes.h"
#include "engine/graphics/resources/Mesh.h"
#include "engine/graphics/resources/RenderTexture.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/graphics/shading/Material.h"
#include "game/bindings/Bindings.h"
#include "game/ui/remote/RemoteFetch.h"

namespace Game {
namespace {

using Name = std::string_view;
using Indices = std::vector<std::uint32_t>;

void BindTextures(Module& module) {
    Enum<FilterMode>(module, "FilterMode",
                     {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}});
    Enum<WrapMode>(module, "WrapMode",
                   {{"Repeat", WrapMode::Repeat}, {"Clamp", WrapMode::Clamp}, {"Mirror", WrapMode::Mirror}});

    // Texture has no constructor here: scripts create a Texture2D or a RenderTexture, which name
    // it as their base and take these four variables from it.
    Class<Texture, Asset>(module, "Texture")
        .Variable<&Texture::Width>("width")
        .Variable<&Texture::Height>("height")
        .Variable<&Texture::filterMode>("filterMode")
        .Variable<&Texture::wrapMode>("wrapMode");

    Class<Texture2D, Texture>(module, "Texture2D")
        .Constructor([](int width, int height) { return Asset::Create<Texture2D>(width, height); })
        // Scripts decode what they download, so a small file must not make a huge picture.
        .Function("Decode",
                  [](std::string_view file) {
                      // The limit is RemoteFetch's own constant, so changing it there also changes
                      // what Decode accepts here.
                      return Asset::Create<Texture2D>(Image::Decode(file, RemoteFetch::kMostPixels));
                  })
        .Function("EncodeToPNG", [](Texture2D& self) { return self.ToImage().EncodePng(); })
        .Function<&Texture2D::GetPixel>("GetPixel")
        .Function<&Texture2D::SetPixel>("SetPixel");

    // Called with a width and a height alone, the constructor passes 24 as depthBits. ReadPixels
    // makes a new Texture2D on each call, so a script that reads every frame should keep that in
    // mind.
    Class<RenderTexture, Texture>(module, "RenderTexture")
        .Lazy()
        .Constructor([](int width, int height,
                        int depthBits) { return Asset::Create<RenderTexture>(width, height, depthBits); },
                     Defaults(24))
        .Function("ReadPixels",
                  [](RenderTexture& self) { return Asset::Create<Texture2D>(self.ReadPixels()); })
        .Function<&RenderTexture::Release>("Release");
}

/// A change that the mesh refuses leaves it as it was.
template <class Change>
void Edit(Mesh& mesh, Change change) {
    // This is a copy of every list, even when only one will change. If change throws, Set is not
    // reached and the mesh still holds its old data.
    MeshData data = mesh.Data();
    change(data);
    // The lists go back together, so Set receives a complete mesh and not one list by itself.
    mesh.Set(std::move(data));
}

// List points to a member of MeshData, such as &MeshData::uv. The auto return type drops
// references, so the caller gets a copy, and altering that copy does nothing to the mesh until it
// is assigned back.
template <auto List>
auto GetList(Mesh& mesh) {
    return mesh.Data().*List;
}

// The parameter takes its type from GetList, so the getter and the setter of one list cannot drift
// apart.
template <auto List>
void SetList(Mesh& mesh, decltype(GetList<List>(mesh)) values) {
    // Moving out of values is sound only because Edit calls the change once.
    Edit(mesh, [&](MeshData& data) { data.*List = std::move(values); });
}

/// Another number of vertices starts the mesh afresh.
void SetVertices(Mesh& mesh, std::vector<Vector3> vertices) {
    // Going from 3 vertices to 4 empties the mesh first, so that normals, colours, uv and
    // triangles made for 3 do not stay behind. Putting 4 over 4 replaces the positions and keeps
    // the rest. Scripts should therefore assign vertices before the other lists.
    if (std::ssize(vertices) != mesh.VertexCount())
        mesh.Set({});
    SetList<&MeshData::vertices>(mesh, std::move(vertices));
}

/// Indices count from 0, and so do sub-meshes; the one after the last is added.
void SetTriangles(Mesh& mesh, Indices indices, int subMesh) {
    // With two sub-meshes, 0 and 1 replace a list, 2 appends one, and a higher number is left to
    // At. On a mesh without sub-meshes the script's default of 0 appends the first.
    Edit(mesh, [&](MeshData& data) {
        // The count comes from the mesh, which Edit has not touched yet, so it still describes the
        // state before the append.
        if (subMesh == mesh.SubMeshCount())
            data.subMeshes.emplace_back();
        // This has to follow the append, which makes the place that At looks up.
        At(data.subMeshes, subMesh) = std::move(indices);
    });
}

void BindMesh(Module& module) {
    using enum Primitive;
    Enum<Primitive>(module, "Primitive",
                    {{"Cube", Cube},
                     {"Sphere", Sphere},
                     {"Cylinder", Cylinder},
                     {"Plane", Primitive::Plane},
                     {"Quad", Quad}});

    // Only vertices has a setter of its own, since a new count resets the other lists.
    // RecalculateNormals also runs through Edit, with std::mem_fn turning the member function into
    // a change that takes the data. GetTriangles names Indices as its result, so scripts get a
    // copy of the list.
    Class<Mesh, Asset>(module, "Mesh")
        .Constructor([] { return Asset::Create<Mesh>(); })
        .Function<&BuiltIn::GetMesh>("BuiltIn")
        .Function("SetTriangles", SetTriangles, Defaults(0))
        .Function(
            "GetTriangles",
            [](Mesh& self, int subMesh) -> Indices { return At(self.Data().subMeshes, subMesh); },
            Defaults(0))
        .Function("RecalculateNormals",
                  [](Mesh& self) { Edit(self, std::mem_fn(&MeshData::RecalculateNormals)); })
        .Variable("vertices", GetList<&MeshData::vertices>, SetVertices)
        .Variable("normals", GetList<&MeshData::normals>, SetList<&MeshData::normals>)
        .Variable("colors", GetList<&MeshData::colors>, SetList<&MeshData::colors>)
        .Variable("uv", GetList<&MeshData::uv>, SetList<&MeshData::uv>)
        .Variable<&Mesh::VertexCount>("vertexCount")
        .Variable<&Mesh::SubMeshCount>("subMeshCount")
        .Variable<&Mesh::GetBounds, &Mesh::SetBounds>("bounds");
}

// T is named by the caller and Builder is deduced, so one list of accessors serves PropertyBlock,
// ShaderGlobals and Material. A temporary builder is accepted, but the result is a reference to
// it: finish the chain within the same statement, because a stored reference would dangle.
template <class T, class Builder>
Builder& AddProperties(Builder&& builder) {
    return builder.Function("HasProperty", [](T& self, Name name) { return self.HasProperty(name); })
        .Function("GetFloat", [](T& self, Name name) { return self.GetFloat(name); })
        .Function("GetVector", [](T& self, Name name) { return self.GetVector(name); })
        .Function("GetColor", [](T& self, Name name) { return self.GetColor(name); })
        .Function("GetTexture", [](T& self, Name name) { return self.GetTexture(name); })
        .Function("SetFloat", [](T& self, Name name, float value) { self.SetFloat(name, value); })
        .Function("SetVector", [](T& self, Name name, Vector4 value) { self.SetVector(name, value); })
        .Function("SetColor", [](T& self, Name name, Color value) { self.SetColor(name, value); })
        .Function("SetMatrix", [](T& self, Name name, Matrix4x4 value) { self.SetMatrix(name, value); })
        .Function("SetTexture",
                  [](T& self, Name name, Handle<Texture> value) { self.SetTexture(name, value); });
}

// Unlike AddProperties, this takes only an lvalue. It can wrap the reference that AddProperties
// returns, but not a freshly written Class<...>(...).
template <class T, class Builder>
Builder& AddKeywords(Builder& builder) {
    return builder.Function("EnableKeyword", [](T& self, Name name) { self.EnableKeyword(name); })
        .Function("DisableKeyword", [](T& self, Name name) { self.DisableKeyword(name); })
        .Function("IsKeywordEnabled", [](T& self, Name name) { return self.IsKeywordEnabled(name); });
}

void BindShading(Module& module) {
    AddProperties<PropertyBlock>(Class<PropertyBlock>(module, "PropertyBlock"))
        .Function<&PropertyBlock::Clear>("Clear");
    // No constructor is bound for ShaderGlobals; scripts reach it through Shader.globals below.
    AddKeywords<ShaderGlobals>(AddProperties<ShaderGlobals>(Class<ShaderGlobals>(module, "ShaderGlobals")));

    Class<Shader, Asset>(module, "Shader")
        .Function<&Shader::Find>("Find")
        .Function("PropertyToID", [](std::string_view name) { return PropertyId(name).Number(); })
        .Variable<&Shader::Globals>("globals");

    // The argument picks the constructor: a Shader makes a new material, while a Material is
    // duplicated through Copy.
    AddKeywords<Material>(AddProperties<Material>(Class<Material, Asset>(module, "Material")))
        .Constructor([](Shader& shader) { return Asset::Create<Material>(shader); })
        .Constructor([](Material& original) { return original.Copy(); })
        .Variable<&Material::GetShader, &Material::SetShader>("shader")
        .Variable<&Material::Queue, &Material::SetQueue>("renderQueue")
        .Variable<&Material::MainColor, &Material::SetMainColor>("color")
        .Variable<&Material::MainTexture, &Material::SetMainTexture>("mainTexture")
        .Variable(
            "mainTextureScale", [](Material& self) { return self.TextureScale(); },
            [](Material& self, Vector2 scale) { self.SetTextureScale(scale); })
        .Variable(
            "mainTextureOffset", [](Material& self) { return self.TextureOffset(); },
            [](Material& self, Vector2 offset) { self.SetTextureOffset(offset); });

    // Sample is all that is bound here. Scripts can get at a LightProbes through
    // RenderSettings.lightProbes, which GraphicsBindings.cpp adds.
    Class<LightProbes, Asset>(module, "LightProbes").Function<&LightProbes::Sample>("Sample");
}

void Bind(Module& module) {
    BindTextures(module);
    BindMesh(module);
    BindShading(module);
}

// Bind is passed here, not called. The unnamed namespace keeps both names local to this file,
// which lets the other binding files use the same ones.
const Bindings bindings("Engine", Bind);

} // namespace
} // namespace Game
