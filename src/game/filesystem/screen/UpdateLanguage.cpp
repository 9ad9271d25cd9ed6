/*
 * Chooses the language of the early screens and supplies its texts and font. A stored or system
 * language gives a short code, and one table maps that code to an element of the XML language
 * document and tells whether a separate font is needed. ParseLanguage hands the code back to its
 * caller, which can pass it on to ApplyFont. Each lookup that finds no row ends at English.
 */
#include "game/filesystem/screen/UpdateLanguage.h"

#include "base/Log.h"
#include "base/io/Files.h"
#include "base/text/Json.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Text.h"
#include "engine/host/Application.h"
#include "game/core/settings/GameVersion.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/ResourcePaths.h"

#include <pugixml.hpp>

namespace Game::UpdateLanguage {
namespace {

// The code is what the configuration file stores and what font asset names end in; the tag names
// the element in the language document.
struct Language {
    SystemLanguage system;
    std::string_view code;
    std::string_view tag;
    bool hasOwnFont;
};

// Kept out of the table because it is the result when no row matches.
constexpr Language kEnglish{SystemLanguage::English, "", "en_us", false};

constexpr Language kLanguages[] = {
    {SystemLanguage::Arabic, "AR", "ar_AE", true},
    {SystemLanguage::ChineseSimplified, "CHS", "zh_cn", true},
    {SystemLanguage::ChineseTraditional, "ZH_TW", "zh_tw", true},
    {SystemLanguage::French, "FR", "fr_fr", false},
    {SystemLanguage::German, "DE", "de_de", false},
    {SystemLanguage::Indonesian, "ID", "id_id", false},
    {SystemLanguage::Italian, "IT", "it_it", false},
    {SystemLanguage::Japanese, "JA", "ja-JP", true},
    {SystemLanguage::Korean, "KO", "ko-KR", true},
    {SystemLanguage::Polish, "PL", "pl_pl", false},
    {SystemLanguage::Portuguese, "PT", "pt_br", false},
    {SystemLanguage::Russian, "RUS", "ru_ru", true},
    {SystemLanguage::Spanish, "ESP", "es_es", false},
    {SystemLanguage::Thai, "THI", "th_th", true},
    {SystemLanguage::Turkish, "TU", "tu_tu", false},
    {SystemLanguage::Vietnamese, "VN", "vn_vn", true},
};

// Searches by whichever column the member pointer names. Key is deduced from that pointer alone,
// so a std::string argument can convert to string_view. The returned reference stays valid because
// the rows are constants with static storage.
template <class Key>
const Language& FindLanguage(Key Language::*member, std::type_identity_t<Key> key) {
    const auto found = std::ranges::find(kLanguages, key, member);
    return found == std::end(kLanguages) ? kEnglish : *found;
}

std::optional<std::string> TryRead(const std::string& path) {
    auto [text, error] = FileHelper::ReadAllText(path);
    return error.empty() ? std::optional(std::move(text)) : std::nullopt;
}

// Joins the text at all depths in document order, so "Please ", a nested element holding "wait"
// and a final "!" give "Please wait!".
std::string InnerText(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node child : element)
        text += child.type() == pugi::node_element ? InnerText(child) : child.value();
    return text;
}

/// Nothing when the document is no XML, lacks the language or gives a key twice.
std::optional<Texts> ReadTexts(const std::string& xml, const std::string& tag) {
    pugi::xml_document document;
    if (!document.load_string(xml.c_str()))
        return std::nullopt;
    // The search covers the whole tree, so the language element may sit at any depth; the first
    // one with the tag is used.
    const pugi::xml_node language = document.find_node(
        [&](pugi::xml_node node) { return node.type() == pugi::node_element && node.name() == tag; });
    if (!language)
        return std::nullopt;
    Texts texts;
    for (const pugi::xml_node entry : language) {
        // emplace reports false for a key already present, and that rejects the whole document
        // instead of keeping either text.
        if (entry.type() == pugi::node_element && !texts.emplace(entry.name(), InnerText(entry)).second)
            return std::nullopt;
    }
    return texts;
}

} // namespace

Texts ParseLanguage(std::string& languageCode) {
    // Cleared first so that the early return below does not leave the caller with an old code.
    languageCode.clear();
    const std::string replacement = ResourcePaths::UPDATE_LANGUAGE_FILEPATH_OVERRIDE();
    const auto document =
        TryRead(FileHelper::FileExists(replacement) ? replacement : ResourcePaths::UPDATE_LANGUAGE_FILEPATH);
    if (!document)
        return {};
    // This call also fills languageCode, which the caller receives whichever document supplies the
    // texts.
    const std::string tag = GetTagByLanguage(languageCode);
    // The selection file, if readable, overrides the tag for this attempt only; languageCode still
    // holds the player's language.
    if (auto texts = ReadTexts(*document, TryRead(ResourcePaths::UPDATE_LANGUAGE_SELECT()).value_or(tag)))
        return *texts;

    // Reached when the first attempt fails, for instance on a damaged replacement. The packaged
    // document is then tried with the player's own tag, and after that with English.
    const std::string packaged = TryRead(ResourcePaths::UPDATE_LANGUAGE_FILEPATH).value_or("");
    if (auto texts = ReadTexts(packaged, tag))
        return *texts;
    Log::Warning("The update screen has no texts for " + tag);
    return ReadTexts(packaged, std::string(kEnglish.tag)).value_or(Texts());
}

std::string GetText(const Texts& texts, std::string_view key) {
    const auto found = texts.find(key);
    return found == texts.end() ? "missing text" : found->second;
}

std::string GetLanguageCode() {
    const std::string file = ResourcePaths::LOCAL_CONFIG();
    // Set before the file is touched, so it remains the answer if reading or writing fails.
    std::string code(FindLanguage(&Language::system, Application::GetSystemLanguage()).code);
    // A file that is damaged or cannot be written leaves the system's language.
    Guarded([&] {
        // An existing file wins over the system's language. Without one, a French system stores
        // and returns "FR".
        if (FileHelper::FileExists(file))
            code = ParseJson(ReadFile(file)).Member("CurrentLanguage").AsString();
        else
            WriteFile(file, ToJson(Value::Record{{"CurrentLanguage", code}, {"SetLanguage", "1"}}));
    });
    return code;
}

std::string GetTagByLanguage(std::string& languageCode) {
    // The China version does not consult GetLanguageCode, so it neither reads nor creates the
    // configuration file here.
    languageCode = GameVersion::CurrentVersion == "China" ? "CHS" : GetLanguageCode();
    // "FR" gives "fr_fr"; a code without a row gives "en_us".
    return std::string(FindLanguage(&Language::code, languageCode).tag);
}

// "JA" loads "InAppSDF/InAppSDF-JA", while "FR" gives no font. An unknown code counts as English,
// so no asset path is built from it.
Handle<UI::Font> GetFontAssetByLanguage(std::string_view languageCode) {
    if (!FindLanguage(&Language::code, languageCode).hasOwnFont)
        return nullptr;
    return Resources::Load<UI::Font>("InAppSDF/InAppSDF-" + std::string(languageCode));
}

void ApplyFont(SceneObject& root, std::string_view languageCode) {
    // Without a separate font, the texts keep the one they already have.
    if (const Handle<UI::Font> font = GetFontAssetByLanguage(languageCode)) {
        for (const auto& text : root.GetComponentsInChildren<UI::Text>(true))
            text->SetFont(font);
    }
}

} // namespace Game::UpdateLanguage
