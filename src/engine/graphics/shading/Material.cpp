/*
 * Reads materials from JSON files and implements their shader, queue and texture tiling. Import
 * creates the material from its shader, which fills in the defaults, and then lets the file's
 * members override them one by one. Values and keywords live in the two base classes, so copying
 * or replacing them goes through casts to those bases.
 */
#include "engine/graphics/shading/Material.h"

#include "base/text/Format.h"
#include "base/text/Json.h"
#include "engine/assets/Importer.h"
#include "engine/graphics/shading/ShaderReference.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

const PropertyId kColor("_Color");
const PropertyId kMainTex("_MainTex");

PropertyId TilingOf(PropertyId texture) {
    return texture.Name() + "_ST";
}

// A string is a texture to load unless it starts with '#', which marks a colour and goes to
// ReadNumbers with the numbers and lists.
void ReadProperties(AssetFile& file, const Value& record, Material& material) {
    for (const auto& [name, value] : record.AsRecord()) {
        if (value.IsString() && !value.AsString().starts_with('#'))
            material.SetTexture(name, file.Load<Texture>(value.AsString()));
        else
            material.Set(name, PropertyBlock::ReadNumbers(value));
    }
}

// Names not handled here are offered to the render state, and one that it does not know either is
// an error. "shader" is let through because Import has already used it.
void ReadMember(AssetFile& file, std::string_view name, const Value& value, Material& material) {
    if (name == "properties")
        ReadProperties(file, value, material);
    else if (name == "keywords")
        static_cast<Keywords&>(material) = ReadKeywords(value);
    else if (name == "queue")
        material.SetQueue(RenderQueue::Read(value));
    else if (name == "enableInstancing")
        material.enableInstancing = value.AsBool();
    else if (name != "shader" && !material.state.Read(name, value))
        throw FormatError("a material has no such member");
}

// The shader is looked up ahead of the loop, wherever it stands in the file, since a material
// cannot be made without one. Errors inside the loop are rethrown with the member's name in front.
Handle<Asset> Import(AssetFile& file) {
    const Value document = ParseJson(file.bytes);
    const auto material = Asset::Create<Material>(ResolveShader(file, document.Member("shader").AsString()));
    for (const auto& [name, value] : document.AsRecord()) {
        try {
            ReadMember(file, name, value, *material);
        } catch (const Error& error) {
            throw FormatError(Format("{0}: {1}", name, error.what()));
        }
    }
    return material;
}

const RegisterType<Material, Asset> registered("Material");
const RegisterImporter<Material, Asset> importer({".mat"}, Import);

} // namespace

Handle<Material> Material::Copy() const {
    const auto copy = Create<Material>(m_shader);
    copy->SetName(Name());
    // Assigning the whole base replaces the defaults that the constructor has just filled in.
    static_cast<PropertyBlock&>(*copy) = *this;
    static_cast<Keywords&>(*copy) = *this;
    copy->state = state;
    copy->m_queue = m_queue;
    copy->enableInstancing = enableInstancing;
    return copy;
}

// Only absent values are filled, so those held already win, including any that came from the
// former shader's defaults. Reading the defaults first also means that a null shader throws before
// m_shader changes.
void Material::SetShader(const Handle<Shader>& shader) {
    FillFrom(shader->Source().defaults);
    m_shader = shader;
}

// Any negative m_queue means unset; 0 is a real queue and overrides the shader's.
int Material::Queue() const {
    return m_queue >= 0 ? m_queue : m_shader ? m_shader->Source().queue : RenderQueue::kGeometry;
}

Color Material::MainColor() const {
    return GetColor(kColor);
}

void Material::SetMainColor(Color color) {
    SetColor(kColor, color);
}

Handle<Texture> Material::MainTexture() const {
    return GetTexture(kMainTex);
}

void Material::SetMainTexture(Handle<Texture> texture) {
    SetTexture(kMainTex, std::move(texture));
}

Vector2 Material::TextureScale(PropertyId texture) const {
    const Vector4 tiling = Tiling(texture);
    return {tiling.x, tiling.y};
}

Vector2 Material::TextureOffset(PropertyId texture) const {
    const Vector4 tiling = Tiling(texture);
    return {tiling.z, tiling.w};
}

// Scale and offset share one vector, so each setter reads it and writes the other half back.
// Setting scale (2, 2) on an untouched texture stores (2, 2, 0, 0).
void Material::SetTextureScale(Vector2 scale, PropertyId texture) {
    const Vector4 tiling = Tiling(texture);
    SetVector(TilingOf(texture), {scale.x, scale.y, tiling.z, tiling.w});
}

void Material::SetTextureOffset(Vector2 offset, PropertyId texture) {
    const Vector4 tiling = Tiling(texture);
    SetVector(TilingOf(texture), {tiling.x, tiling.y, offset.x, offset.y});
}

// A value that is absent or not a vector counts as scale 1 and offset 0, where GetVector would
// answer a scale of 0.
Vector4 Material::Tiling(PropertyId texture) const {
    const Vector4* tiling = std::get_if<Vector4>(Find(TilingOf(texture)));
    return tiling ? *tiling : Vector4(1, 1, 0, 0);
}

} // namespace Engine
