/*
 * Translates sprite paths between the English art, the language folders and token templates, and
 * shows the sprite for the current language. Load resolves a template into a localised path and a
 * neutral fallback, which LoadImage tries in that order; LoadRealPath first turns a concrete path
 * into a template. OnCreate and language changes pass the stored SpritePath to Load.
 * GetFixedLocalizationPath stands apart: it only rewrites a string, by the configured rules.
 */
#include "game/ui/localisation/LocalizationSprite.h"

#include "base/Log.h"
#include "base/text/Strings.h"
#include "engine/canvas/images/Image.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/settings/GameSettingValues.h"
#include "game/ui/localisation/LocalizationConfigManager.h"

namespace Game {
namespace {

const RegisterType<LocalizationSprite, Behaviour> registered("LocalizationSprite");

constexpr std::string_view kLocalization = "/Localization/";
constexpr char kEnglish[] = "EN";

// English has no folder, so it gives a single slash: swapping "/Localization/KO/" in
// "a/Localization/KO/b" makes "a/b" for "EN" and "a/Localization/JA/b" for "JA".
std::string FolderFor(const std::string& language) {
    return language == kEnglish ? "/" : std::string(kLocalization) + language + "/";
}

/// The path's first language folder with both its slashes, or "".
std::string FolderIn(const std::string& path) {
    const std::size_t begin = path.find(kLocalization);
    // The closing slash is required, so a path that ends in "/Localization/KO" counts as having no
    // language folder.
    const std::size_t end = begin == path.npos ? begin : path.find('/', begin + kLocalization.size());
    return end == path.npos ? "" : path.substr(begin, end + 1 - begin);
}

} // namespace

void LocalizationSprite::Describe(TypeBuilder<LocalizationSprite>& type) {
    type.Field<&LocalizationSprite::Image>("Image")
        .Field<&LocalizationSprite::AutoLoad>("AutoLoad")
        .Field<&LocalizationSprite::SpritePath>("SpritePath");
}

std::string LocalizationSprite::GetCurrentLangStr() {
    return GameSettingValues::CurLanguage.empty() ? kEnglish : GameSettingValues::CurLanguage;
}

bool LocalizationSprite::IsLocalizedPath(std::string_view path) {
    return path.find(kLocalization) != path.npos;
}

std::string LocalizationSprite::GetFallbackLocalizationPath(const std::string& path) {
    return ReplaceAll(path, FolderIn(path), "/");
}

std::string LocalizationSprite::GetFixedLocalizationPath(const std::string& path) {
    const std::string folder = FolderIn(path);
    if (folder.empty())
        return path;

    std::string language = GetCurrentLangStr();
    std::string fixed = path;
    // Rules are keyed by the neutral path, so the folder is taken out for the lookup. While the
    // table is still loading no rule is found, and the path just follows the language.
    if (const auto rule =
            LocalizationConfigManager::Instance().TryGetImageConfig(ReplaceAll(path, folder, "/"))) {
        // Under this type "JA" turns into "EN" and gets the path without a folder, while "CHS"
        // keeps its own.
        if (rule->Type == LocalizationImageConfigType::ENUM_EN_CHS_IMAGE && language != "CHS")
            language = kEnglish;
        // This runs before the folder is exchanged, so ReplaceFrom is matched against the path
        // with its original folder.
        if (rule->HasReplacement())
            fixed = ReplaceAll(path, rule->ReplaceFrom, rule->ReplaceTo);
    }
    return ReplaceAll(fixed, folder, FolderFor(language));
}

void LocalizationSprite::Load(std::string spritePath) {
    if (spritePath.empty())
        return;
    if (!Image)
        Image = Owner().GetComponent<UI::Image>();
    const std::string language = GetCurrentLangStr();
    // For "a/Localization/$CURRENT_LANGUAGE$/b" the neutral path is "a/b". In English both
    // arguments of LoadImage are that path, and it makes no second attempt.
    const std::string neutral = ReplaceAll(spritePath, FolderFor(kLanguageToken), "/");
    if (LoadImage(language == kEnglish ? neutral : ReplaceAll(spritePath, kLanguageToken, language), neutral))
        SpritePath = std::move(spritePath);
}

void LocalizationSprite::LoadRealPath(const std::string& path) {
    if (const std::string folder = FolderIn(path); !folder.empty())
        Load(ReplaceAll(path, folder, FolderFor(kLanguageToken)));
}

void LocalizationSprite::OnCreate() {
    LanguageFollower::OnCreate();
    if (AutoLoad)
        Load(SpritePath);
}

void LocalizationSprite::OnDestroy() {
    mOriginRequest = {};
    LanguageFollower::OnDestroy();
}

// The old sprite is let go last, since the image goes on showing it after a failure.
bool LocalizationSprite::LoadImage(const std::string& spritePath, const std::string& fallbackSpritePath) {
    AssetLease lease = AssetLease::Take<Sprite>(spritePath, false);
    if (!lease.Get<Sprite>() && fallbackSpritePath != spritePath)
        lease = AssetLease::Take<Sprite>(fallbackSpritePath, false);
    if (!lease.Get<Sprite>()) {
        Log::Error("Load sprite failed error is " + (lease.Request() ? lease.Request()->error() : ""));
        return false;
    }
    if (Image)
        Image->SetSprite(lease.Get<Sprite>());
    mOriginRequest = std::move(lease);
    return true;
}

} // namespace Game
