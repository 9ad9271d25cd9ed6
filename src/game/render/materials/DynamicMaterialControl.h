#pragma once

#include "engine/graphics/components/Renderer.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

#include <memory>

namespace Game {

/// Gives the renderers under its object their own material copies when it wakes, and applies every change
/// to those copies, so that the template's shared materials stay as they are. When it is destroyed it puts
/// the remembered shaders back and destroys the copies that it made. Renderers whose first material uses an
/// effect shader ("Corvid/SFX...") and particle renderers are left alone.
///
/// Index i of the cache arrays belongs to renderer i of `cachedRenderers`, j to its material slot j; an
/// empty slot holds none. Property ids are the numbers of the engine's PropertyId. Main thread only; no
/// call reports failure, and one that finds nothing to act on does nothing. `Self` gives each controller
/// class its own textures.
template <class Self>
class DynamicMaterialControl : public Behaviour {
public:
    /// Builds `cachedRenderers` if it is empty. False only when there was no renderer at all, in which case
    /// the component has removed itself.
    bool GetAllInChildRender();
    /// Without `force`, nothing once the cache is built. A forced rebuild destroys the earlier copies that no
    /// cached renderer draws with any more.
    void CacheMaterials(bool force = false);
    void Clear() { RestoreCachedShader(); }
    void RestoreCachedShader();
    void ReplaceShader(const Handle<Shader>& shader);

    /// On every cached copy that has the property.
    void SetAllMaterialFloat(int nameID, float value);
    void SetAllMaterialColor(int nameID, Color color);
    void SetAllMaterialVector(int nameID, Vector4 vec);
    void SetAllMaterialTexture(int nameID, const Handle<Texture>& tex);
    /// The texture's tiling scale to (x, y), its offset to (z, w).
    void SetAllMaterialTextureScaleOffset(int nameID, Vector4 scaleOffset);

    /// On the copy of renderer i, slot j, if it has the property.
    void SetMaterialFloat(int i, int j, int nameID, float value);
    void SetMaterialColor(int i, int j, int nameID, Color color);
    void SetMaterialVector(int i, int j, int nameID, Vector4 vec);
    void SetMaterialTexture(int i, int j, int nameID, const Handle<Texture>& tex);

    /// None without a cache or for indices outside it.
    Handle<Material> GetMaterial(int i, int j) const;
    /// What the renderer's values were when the cache was built. The controller never applies it.
    std::shared_ptr<PropertyBlock> GetPropertyBlock(int i, int j) const;
    bool HasProperty(int i, int j, std::string_view name) const;
    bool HasProperty(int i, int j, int nameID) const;

    void SetKeywordEnable(const std::string& keyword, bool isEnable);
    /// Loads the shared texture on first use, sets it when the switch turns on, and writes the keyword.
    void SetCaustic(bool enable);
    void SetMatcap(bool enable);
    /// As SetMatcap with the given texture, which is set only when the switch turns on.
    void SetMatcapTexture(bool enable, const Handle<Texture>& tex);
    void SetAbsBlackEnable(bool enable);

    /// Serialised, so a template may carry a preset list, which is then used as it is.
    std::vector<Handle<Renderer>> cachedRenderers;
    std::vector<std::vector<Handle<Material>>> cachedMaterials;
    std::vector<std::vector<std::shared_ptr<PropertyBlock>>> cachedBlocks;
    std::vector<std::vector<Handle<Shader>>> cachedShaders;

    /// Shared by the controllers of the class; scripts may replace them.
    static inline Handle<Texture2D> CausticTexture;
    static inline Handle<Texture2D> MatcapTexture;
    static const int ID_CausticsTex;
    static const int ID_MatcapTex;

protected:
    static void DescribeFields(TypeBuilder<Self>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    template <class Change>
    void ForEachCopy(Change change);
    /// Each cached copy that has the property.
    template <class Change>
    void ForEachCopyWith(int nameID, Change change);
    template <class Change>
    void OnCopyWith(int i, int j, int nameID, Change change);
    void CacheRenderer(std::size_t i);
    void DestroyCopiesNotDrawn();
    void SetSwitch(bool enable, bool& state, const Handle<Texture>& texture, int textureId,
                   const std::string& keyword);

    bool _cachedMaterials = false;
    bool isCausticEnable = false;
    bool isMatcapEnable = false;
    /// The copies that the cache made, by their ids: only these are destroyed.
    std::vector<Handle<Material>> _madeCopies;
};

} // namespace Game
