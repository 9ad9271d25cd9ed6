#pragma once

#include "game/filesystem/assets/AssetLease.h"
#include "game/ui/localisation/LanguageFollower.h"

namespace Engine {
class MeshRenderer;
}

namespace Game {

/// Keeps the main texture of a mesh renderer's own material in the current language. Unlike a sprite, a
/// texture has no fallback, and English has a folder like any other language.
class LocalizationMeshRenderer final : public LanguageFollower {
public:
    static void Describe(TypeBuilder<LocalizationMeshRenderer>& type);

    /// Shows a template path and follows it from now on. A failure is logged and changes nothing.
    void Load(std::string texturePath);

    /// The template path for the current language.
    static std::string GetRealAssetPath(const std::string& assetPath);

    /// The renderer of the same object unless it is set.
    Handle<MeshRenderer> meshRender;
    /// Whether the creation loads TexturePath.
    bool AutoLoad = true;
    std::string TexturePath;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLanguageChanged() override { Load(TexturePath); }

    /// Of the texture that is shown; never a failed one.
    AssetLease mRequest;
};

} // namespace Game
