/*
 * Gives renderers their own copies of their materials and changes shaders, properties and keywords
 * on those copies, leaving the shared assets alone. Creation collects the child renderers, then
 * caches copies, property blocks and shaders in tables indexed by renderer i and material slot j.
 * Setters go through these tables, either over all copies or at one (i, j), and skip what does not
 * exist. Destruction puts the cached shaders back and destroys the copies that were made.
 */
#include "game/render/materials/DynamicMaterialControl.h"

#include "engine/assets/Resources.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/types/RegisterType.h"
#include "game/render/materials/DynamicMaterialController.h"
#include "game/render/materials/DynamicMaterialControllerFake.h"

namespace Game {
namespace {

const std::string kCausticsOn = "_CAUSTICS_ON";
const std::string kMatcapOn = "_MATCAP_LIGHT_ON";
const std::string kBlackAbs = "_BLACK_ABS";

/// Values set on the material, with its shader's defaults, or a texture that the shader declares.
bool HasShaderProperty(const Material& material, PropertyId id) {
    if (material.HasProperty(id))
        return true;
    // A declared texture with no value set is not found by the check above, so the shader's own
    // list is searched too.
    const auto& blanks = material.GetShader()->Source().blanks;
    return std::ranges::any_of(blanks, [&](const auto& blank) { return blank.first == id; });
}

// Particles are left out, and so are renderers without a first material or shader and those whose
// shader name has the effects prefix. Later slots are not looked at: the first material decides
// for the whole renderer.
bool IsDriven(Renderer& renderer) {
    if (dynamic_cast<const ParticleSystemRenderer*>(&renderer))
        return false;
    const Handle<Material> first = renderer.SharedMaterial();
    return first && first->GetShader() && !first->GetShader()->Source().name.starts_with("Corvid/SFX");
}

// Any index out of range, negative ones included, gives an empty value. The rows differ in length,
// so j is checked against its own row.
template <class T>
T At(const std::vector<std::vector<T>>& arrays, int i, int j) {
    if (i < 0 || j < 0 || i >= std::ssize(arrays) || j >= std::ssize(arrays[i]))
        return {};
    return arrays[i][j];
}

} // namespace

// Kept as plain numbers, since the setters take a property by number and turn it back with
// FromNumber.
template <class Self>
const int DynamicMaterialControl<Self>::ID_CausticsTex = PropertyId("_CausticsTex").Number();
template <class Self>
const int DynamicMaterialControl<Self>::ID_MatcapTex = PropertyId("_MatcapTex").Number();

template <class Self>
void DynamicMaterialControl<Self>::DescribeFields(TypeBuilder<Self>& type) {
    type.template Field<&Self::cachedRenderers>("cachedRenderers");
}

template <class Self>
void DynamicMaterialControl<Self>::OnCreate() {
    if (GetAllInChildRender())
        CacheMaterials(false);
}

template <class Self>
bool DynamicMaterialControl<Self>::GetAllInChildRender() {
    // A list that is already filled, such as one from the described field, is used as it stands.
    if (!cachedRenderers.empty())
        return true;
    const auto found = Owner().template GetComponentsInChildren<Renderer>(true);
    // With no renderer at all the component removes itself. If there are some but none is driven,
    // it stays, with an empty list.
    if (found.empty()) {
        Destroy(Handle<Object>(*this));
        return false;
    }
    for (const auto& renderer : found)
        if (IsDriven(*renderer))
            cachedRenderers.emplace_back(renderer);
    return true;
}

// Runs once unless forced. Forcing rebuilds all tables, for instance after a renderer's materials
// were replaced, and the shaders to restore are then those in place at that moment.
template <class Self>
void DynamicMaterialControl<Self>::CacheMaterials(bool force) {
    if (!force && _cachedMaterials)
        return;
    if (!cachedRenderers.empty()) {
        const std::size_t count = cachedRenderers.size();
        // Every renderer gets a row, even a destroyed one, so that i means the same in all the
        // tables.
        cachedMaterials.assign(count, {});
        cachedBlocks.assign(count, {});
        cachedShaders.assign(count, {});
        for (std::size_t i = 0; i < count; ++i)
            CacheRenderer(i);
        // Has to follow the whole loop: the tables now hold what the renderers use, so no row
        // refers to a copy destroyed here.
        DestroyCopiesNotDrawn();
    }
    _cachedMaterials = true;
}

template <class Self>
void DynamicMaterialControl<Self>::CacheRenderer(std::size_t i) {
    const Handle<Renderer>& renderer = cachedRenderers[i];
    if (!renderer)
        return;
    // Read before OwnMaterials, which may put copies in the renderer's slots; comparing the two
    // lists tells which ones are new.
    const std::vector<Handle<Material>> shared = renderer->SharedMaterials();
    cachedMaterials[i] = renderer->OwnMaterials();
    for (std::size_t j = 0; j < cachedMaterials[i].size(); ++j) {
        const Handle<Material>& copy = cachedMaterials[i][j];
        // A material that the renderer already owned comes back unchanged and is not listed again.
        // On a forced pass, copies from an earlier pass are in the list already.
        if (copy && copy != shared[j])
            _madeCopies.push_back(copy);
        cachedBlocks[i].push_back(std::make_shared<PropertyBlock>(renderer->properties));
        // An empty slot still gets an entry, which keeps j in step across the three tables.
        cachedShaders[i].push_back(copy ? copy->GetShader() : nullptr);
    }
}

// A copy survives while at least one cached renderer has it in a slot. Entries destroyed elsewhere
// are just dropped from the list.
template <class Self>
void DynamicMaterialControl<Self>::DestroyCopiesNotDrawn() {
    const auto drawn = [&](const Handle<Material>& copy) {
        return std::ranges::any_of(cachedRenderers, [&](const Handle<Renderer>& renderer) {
            return renderer && std::ranges::count(renderer->SharedMaterials(), copy) > 0;
        });
    };
    std::erase_if(_madeCopies, [&](const Handle<Material>& copy) {
        if (!copy)
            return true;
        if (drawn(copy))
            return false;
        Destroy(copy);
        return true;
    });
}

template <class Self>
void DynamicMaterialControl<Self>::OnDestroy() {
    // Comes first, as it needs both the copies and the cached shaders.
    RestoreCachedShader();
    cachedShaders.clear();
    cachedBlocks.clear();
    // Destroys the listed copies, not everything in cachedMaterials, which may also hold materials
    // that the renderers owned beforehand. The list is emptied before the loop runs.
    for (const Handle<Material>& copy : std::exchange(_madeCopies, {}))
        if (copy)
            Destroy(copy);
    cachedMaterials.clear();
}

// Visits slot by slot, so a material that sits in two slots is changed twice; the change should be
// one that can be repeated.
template <class Self>
template <class Change>
void DynamicMaterialControl<Self>::ForEachCopy(Change change) {
    for (const auto& copies : cachedMaterials)
        for (const Handle<Material>& copy : copies)
            if (copy)
                change(*copy);
}

template <class Self>
template <class Change>
void DynamicMaterialControl<Self>::ForEachCopyWith(int nameID, Change change) {
    // A number that belongs to no known property changes nothing.
    const std::optional<PropertyId> id = PropertyId::FromNumber(nameID);
    if (!id)
        return;
    ForEachCopy([&](Material& copy) {
        // Copies whose shader lacks the property are left as they are, so one call can serve
        // renderers with different shaders.
        if (HasShaderProperty(copy, *id))
            change(copy, *id);
    });
}

template <class Self>
template <class Change>
void DynamicMaterialControl<Self>::OnCopyWith(int i, int j, int nameID, Change change) {
    // A bad index yields an empty handle and ends as a silent no-op, just like an unknown
    // property.
    const Handle<Material> copy = GetMaterial(i, j);
    const std::optional<PropertyId> id = PropertyId::FromNumber(nameID);
    if (copy && id && HasShaderProperty(*copy, *id))
        change(*copy, *id);
}

template <class Self>
void DynamicMaterialControl<Self>::RestoreCachedShader() {
    // The indices come from the material table, and At covers a slot with no cached shader, which
    // then keeps its current one.
    for (std::size_t i = 0; i < cachedMaterials.size(); ++i)
        for (std::size_t j = 0; j < cachedMaterials[i].size(); ++j) {
            const Handle<Material>& copy = cachedMaterials[i][j];
            const Handle<Shader> shader = At(cachedShaders, static_cast<int>(i), static_cast<int>(j));
            if (copy && shader)
                copy->SetShader(shader);
        }
}

template <class Self>
void DynamicMaterialControl<Self>::ReplaceShader(const Handle<Shader>& shader) {
    // An empty shader is ignored. The cached shaders are not touched, so RestoreCachedShader can
    // undo this.
    if (shader)
        ForEachCopy([&](Material& copy) { copy.SetShader(shader); });
}

template <class Self>
void DynamicMaterialControl<Self>::SetAllMaterialFloat(int nameID, float value) {
    ForEachCopyWith(nameID, [&](Material& copy, PropertyId id) { copy.SetFloat(id, value); });
}

template <class Self>
void DynamicMaterialControl<Self>::SetAllMaterialColor(int nameID, Color color) {
    ForEachCopyWith(nameID, [&](Material& copy, PropertyId id) { copy.SetColor(id, color); });
}

template <class Self>
void DynamicMaterialControl<Self>::SetAllMaterialVector(int nameID, Vector4 vec) {
    ForEachCopyWith(nameID, [&](Material& copy, PropertyId id) { copy.SetVector(id, vec); });
}

template <class Self>
void DynamicMaterialControl<Self>::SetAllMaterialTexture(int nameID, const Handle<Texture>& tex) {
    ForEachCopyWith(nameID, [&](Material& copy, PropertyId id) { copy.SetTexture(id, tex); });
}

template <class Self>
void DynamicMaterialControl<Self>::SetAllMaterialTextureScaleOffset(int nameID, Vector4 scaleOffset) {
    ForEachCopyWith(nameID, [&](Material& copy, PropertyId id) {
        // x and y are the scale, z and w the offset: (2, 2, 0.5, 0) repeats the texture twice each
        // way and shifts it by half along the first axis.
        copy.SetTextureScale({scaleOffset.x, scaleOffset.y}, id);
        copy.SetTextureOffset({scaleOffset.z, scaleOffset.w}, id);
    });
}

template <class Self>
void DynamicMaterialControl<Self>::SetMaterialFloat(int i, int j, int nameID, float value) {
    OnCopyWith(i, j, nameID, [&](Material& copy, PropertyId id) { copy.SetFloat(id, value); });
}

template <class Self>
void DynamicMaterialControl<Self>::SetMaterialColor(int i, int j, int nameID, Color color) {
    OnCopyWith(i, j, nameID, [&](Material& copy, PropertyId id) { copy.SetColor(id, color); });
}

template <class Self>
void DynamicMaterialControl<Self>::SetMaterialVector(int i, int j, int nameID, Vector4 vec) {
    OnCopyWith(i, j, nameID, [&](Material& copy, PropertyId id) { copy.SetVector(id, vec); });
}

template <class Self>
void DynamicMaterialControl<Self>::SetMaterialTexture(int i, int j, int nameID, const Handle<Texture>& tex) {
    OnCopyWith(i, j, nameID, [&](Material& copy, PropertyId id) { copy.SetTexture(id, tex); });
}

template <class Self>
Handle<Material> DynamicMaterialControl<Self>::GetMaterial(int i, int j) const {
    return At(cachedMaterials, i, j);
}

template <class Self>
std::shared_ptr<PropertyBlock> DynamicMaterialControl<Self>::GetPropertyBlock(int i, int j) const {
    return At(cachedBlocks, i, j);
}

template <class Self>
bool DynamicMaterialControl<Self>::HasProperty(int i, int j, std::string_view name) const {
    const Handle<Material> copy = GetMaterial(i, j);
    // The name converts to a PropertyId directly, so it needs no lookup that can fail, unlike the
    // number below.
    return copy && HasShaderProperty(*copy, name);
}

template <class Self>
bool DynamicMaterialControl<Self>::HasProperty(int i, int j, int nameID) const {
    const Handle<Material> copy = GetMaterial(i, j);
    const std::optional<PropertyId> id = PropertyId::FromNumber(nameID);
    return copy && id && HasShaderProperty(*copy, *id);
}

template <class Self>
void DynamicMaterialControl<Self>::SetKeywordEnable(const std::string& keyword, bool isEnable) {
    // Unlike the property setters, this does not ask whether the shader knows the keyword.
    ForEachCopy([&](Material& copy) { copy.SetKeyword(keyword, isEnable); });
}

template <class Self>
void DynamicMaterialControl<Self>::SetCaustic(bool enable) {
    // Loaded on the first call and kept; a load that finds nothing is tried again on the next
    // call.
    if (!CausticTexture)
        CausticTexture = Resources::Load<Texture2D>("GraphicInhouse/Caustic");
    SetSwitch(enable, isCausticEnable, CausticTexture, ID_CausticsTex, kCausticsOn);
}

template <class Self>
void DynamicMaterialControl<Self>::SetMatcap(bool enable) {
    if (!MatcapTexture)
        MatcapTexture = Resources::Load<Texture2D>("GraphicInhouse/Matcap");
    SetSwitch(enable, isMatcapEnable, MatcapTexture, ID_MatcapTex, kMatcapOn);
}

template <class Self>
void DynamicMaterialControl<Self>::SetMatcapTexture(bool enable, const Handle<Texture>& tex) {
    // Shares its state with SetMatcap, so turning the matcap off through either one counts for
    // both.
    SetSwitch(enable, isMatcapEnable, tex, ID_MatcapTex, kMatcapOn);
}

template <class Self>
void DynamicMaterialControl<Self>::SetAbsBlackEnable(bool enable) {
    SetKeywordEnable(kBlackAbs, enable);
}

template <class Self>
void DynamicMaterialControl<Self>::SetSwitch(bool enable, bool& state, const Handle<Texture>& texture,
                                             int textureId, const std::string& keyword) {
    // The texture is written on the step from off to on, while the keyword is written on every
    // call. Enabling twice therefore sets the texture once and the keyword twice.
    if (enable && enable != state)
        SetAllMaterialTexture(textureId, texture);
    state = enable;
    SetKeywordEnable(keyword, enable);
}

// The member templates are defined in this source file, so each class that derives from the base
// needs its instantiation here to link.
template class DynamicMaterialControl<DynamicMaterialController>;
template class DynamicMaterialControl<DynamicMaterialControllerFake>;

} // namespace Game
