#pragma once

#include "game/filesystem/assets/AssetLease.h"
#include "game/ui/localisation/LanguageFollower.h"

namespace Engine::UI {
class Image;
}

namespace Game {

/// Keeps an image's sprite in the current language.
///
/// A language's art lies in a folder such as "/Localization/KO/". The path without that folder is the English
/// art, and the fallback of the others. A template path has kLanguageToken for the code.
class LocalizationSprite final : public LanguageFollower {
public:
    static constexpr char kLanguageToken[] = "$CURRENT_LANGUAGE$";

    static void Describe(TypeBuilder<LocalizationSprite>& type);

    /// "EN" while no language is set.
    static std::string GetCurrentLangStr();

    static bool IsLocalizedPath(std::string_view path);
    /// The path without its language folder.
    static std::string GetFallbackLocalizationPath(const std::string& path);
    /// The path with the current language's folder in place of its own, by LocalizationConfigManager's rules.
    static std::string GetFixedLocalizationPath(const std::string& path);

    /// Shows a template path and follows it from now on. A failure is logged and changes nothing.
    void Load(std::string spritePath);
    /// The same for a path of any language; nothing for one without a language folder.
    void LoadRealPath(const std::string& path);

    /// The image of the same object unless it is set.
    Handle<UI::Image> Image;
    /// Whether the creation loads SpritePath.
    bool AutoLoad = true;
    std::string SpritePath;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLanguageChanged() override { Load(SpritePath); }

    bool LoadImage(const std::string& spritePath, const std::string& fallbackSpritePath);

    /// Of the sprite that is shown; never a failed one.
    AssetLease mOriginRequest;
};

} // namespace Game
