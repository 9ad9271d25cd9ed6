/*
 * Loads a JSON table of picture rules once and answers lookups by path. Instance starts the load
 * on its first call; when the file is done, ReadTable turns each usable record under "type_map"
 * into an entry of m_ConfigDict. Until then lookups find nothing and callers have to cope with
 * that, as GetTypeByImagePath does with a default entry.
 */
#include "game/ui/localisation/LocalizationConfigManager.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "base/text/Json.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "engine/assets/TextAsset.h"
#include "engine/host/Frame.h"

namespace Game {
namespace {

// A record whose "type" is missing or does not parse as a 32-bit integer yields no entry, while
// "replace" is optional. A replacement "a|b" gives ReplaceFrom "a" and ReplaceTo "b"; without a
// bar both stay empty and only ReplacedInfo holds the text.
std::optional<LocalizationImageConfigEntry> TryParseImageConfig(const Value& value) {
    const Value* const type = value.Find("type");
    const auto number = type ? TryParse<std::int32_t>(type->ToString()) : std::nullopt;
    if (!number)
        return std::nullopt;

    LocalizationImageConfigEntry entry;
    entry.Type = static_cast<LocalizationImageConfigType>(*number);
    entry.ReplacedInfo = value.MemberOr("replace", "").ToString();
    if (const auto texts = Split(entry.ReplacedInfo, '|'); texts.size() > 1) {
        entry.ReplaceFrom = texts[0];
        entry.ReplaceTo = texts[1];
    }
    return entry;
}

// The table is the package's, so a later start, as in tests, loads it afresh.
const FrameHook forgetAtShutdown(FrameStage::Shutdown, [] {
    NeverDestroyed<LocalizationConfigManager>() = LocalizationConfigManager();
});

} // namespace

LocalizationConfigManager& LocalizationConfigManager::Instance() {
    auto& instance = NeverDestroyed<LocalizationConfigManager>();
    instance.InitLocalizationConfig();
    return instance;
}

std::optional<LocalizationImageConfigEntry>
LocalizationConfigManager::TryGetImageConfig(const std::string& imagePath) const {
    const auto found = m_ConfigDict.find(imagePath);
    return found == m_ConfigDict.end() ? std::nullopt : std::optional(found->second);
}

LocalizationImageConfigType LocalizationConfigManager::GetTypeByImagePath(const std::string& imagePath,
                                                                          std::string& replacedInfo) const {
    const auto entry = TryGetImageConfig(imagePath).value_or(LocalizationImageConfigEntry());
    if (!entry.ReplacedInfo.empty())
        replacedInfo = entry.ReplacedInfo;
    return entry.Type;
}

void LocalizationConfigManager::InitLocalizationConfig() {
    // Set before the load starts, so a failed load is not tried again until the shutdown hook
    // replaces the object.
    if (std::exchange(m_Inited, true))
        return;
    m_file = AssetLease::Take<TextAsset>(kTablePath, true);
    m_file.WhenDone([this] {
        // Moved into a local, so the lease ends with this callback. The entries own their strings
        // and do not need the file any longer.
        const AssetLease file = std::move(m_file);
        try {
            if (const auto text = file.Get<TextAsset>())
                ReadTable(text->Text());
        } catch (const FormatError& error) {
            Log::Error(Format("Cannot read {0}: {1}", kTablePath, error.what()));
        }
    });
}

void LocalizationConfigManager::ReadTable(std::string_view json) {
    const Value root = ParseJson(json);
    const Value* const images = root.Find("type_map");
    if (!images || !images->IsRecord())
        return;
    m_ConfigDict.reserve(images->AsRecord().size());
    for (const auto& [path, value] : images->AsRecord()) {
        if (auto entry = TryParseImageConfig(value))
            m_ConfigDict[path] = std::move(*entry);
    }
}

} // namespace Game
