/*
 * Rebuilds the fallback lists of the primary fonts for a language code, from a bundled font, a
 * packaged font backed by the dynamic one, or the dynamic one alone. LoadFont drives this on a
 * behaviour that is created on demand, and then starts a routine that unloads unused assets. The
 * code applied last is kept, so that repeating it returns early unless it is empty.
 */
#include "game/ui/localisation/FontMgr.h"

#include "engine/assets/Resources.h"
#include "engine/canvas/text/Font.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/filesystem/assets/AssetManager.h"

namespace Game {
namespace {

using UI::Font;

const RegisterType<FontMgr, Behaviour> registered("FontMgr");

constexpr const char* kPrimaryFonts[] = {
    "Assets/InBundle/UI/Fonts/FontsTMP2/BrinelFontsSDF.asset",
    "Assets/InBundle/UI/Fonts/FontsTMP2/BrinelFontsSDF_bold.asset",
    "Assets/InBundle/UI/Fonts/FontsTMP/UI_Fonts1_SDF.asset",
    "Assets/InBundle/UI/Fonts/FontsTMP/UI_Fonts1demi_SDF.asset",
};

/// These are large enough to do without the dynamic font.
constexpr std::pair<std::string_view, const char*> kBundledFonts[] = {
    {"KO", "Assets/InBundle/Font/InBundleSDF-KO.asset"},
    {"JA", "Assets/InBundle/Font/InBundleSDF-JA.asset"},
    {"CHS", "Assets/InBundle/Font/InBundleSDF-ZH_CN.asset"},
    {"ZH_TW", "Assets/InBundle/Font/InBundleSDF-ZH_TW.asset"},
};
constexpr std::string_view kPackagedLanguages[] = {"AR", "VN", "RUS", "THI"};
constexpr char kDynamicFont[] = "Assets/InBundle/Font/Dynamic-All.asset";

constexpr double kCleanupDelay = 0.05;

Handle<Font> LoadBundled(const char* path) {
    const auto request = AssetManager::Instance()->LoadAsset<Font>(path);
    return request ? request->asset<Font>() : nullptr;
}

std::vector<Handle<Font>> FontsOf(const std::string& language) {
    for (const auto& [code, path] : kBundledFonts) {
        if (code == language)
            return {LoadBundled(path)};
    }
    // "THI" gives "InAppSDF/InAppSDF-THI" first and the dynamic font second. A code in neither
    // table, the empty one included, gets the dynamic font alone.
    if (std::ranges::count(kPackagedLanguages, language))
        return {Resources::Load<Font>("InAppSDF/InAppSDF-" + language), LoadBundled(kDynamicFont)};
    return {LoadBundled(kDynamicFont)};
}

} // namespace

Handle<FontMgr> FontMgr::Instance() {
    if (!m_instance) {
        m_instance = SceneObject::Create("FontMgr")->AddComponent<FontMgr>();
        KeepAcrossScenes(m_instance->Owner());
    }
    return m_instance;
}

void FontMgr::LoadFont(const std::string& newLanguage) {
    if (newLanguage == language && !newLanguage.empty())
        return;
    std::vector<Handle<Font>> fallbacks = FontsOf(newLanguage);
    // A font that could not be loaded is a null handle here and must not get into the fallback
    // lists.
    std::erase(fallbacks, nullptr);
    for (const char* path : kPrimaryFonts) {
        if (const auto font = LoadBundled(path))
            font->SetFallbacks(fallbacks);
    }
    language = newLanguage;
    // Started last, when the primary fonts that loaded no longer list the former fallbacks.
    StartRoutine(CoWaitCleanup());
}

Routine FontMgr::CoWaitCleanup() {
    co_await Seconds(kCleanupDelay);
    Resources::UnloadUnusedAssets();
}

} // namespace Game
