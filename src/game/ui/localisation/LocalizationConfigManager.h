#pragma once

#include "game/filesystem/assets/AssetLease.h"

#include <optional>
#include <unordered_map>

namespace Game {

/// How a picture is localised. Only ENUM_EN_CHS_IMAGE bears on its path.
enum class LocalizationImageConfigType {
    ENUM_ONLY_L_IMAGE = 1,
    ENUM_BKG_WITH_L_IMAGE,
    ENUM_BKG_WITH_PROGRAM_WORD,
    /// There is English and Chinese art, and the other languages show the English.
    ENUM_EN_CHS_IMAGE,
    ENUM_IMP_BY_WORD,
    ENUM_UNCONFIRMED,
};

struct LocalizationImageConfigEntry {
    bool HasReplacement() const { return !ReplaceFrom.empty(); }

    LocalizationImageConfigType Type = LocalizationImageConfigType::ENUM_UNCONFIRMED;
    /// As written: "from|to".
    std::string ReplacedInfo;
    std::string ReplaceFrom;
    std::string ReplaceTo;
};

/// The table of rules for single localised pictures, by their language-neutral paths. It has no entries while
/// it loads, nor if its file is missing or damaged. Main thread only.
class LocalizationConfigManager {
public:
    static constexpr char kTablePath[] = "Assets/InBundle/Localization/configs/localization_image.txt";

    /// The first call starts the one load of the table.
    static LocalizationConfigManager& Instance();

    std::optional<LocalizationImageConfigEntry> TryGetImageConfig(const std::string& imagePath) const;
    /// ENUM_UNCONFIRMED without an entry. `replacedInfo` is set only if the entry has some.
    LocalizationImageConfigType GetTypeByImagePath(const std::string& imagePath,
                                                   std::string& replacedInfo) const;

private:
    void InitLocalizationConfig();
    void ReadTable(std::string_view json);

    bool m_Inited = false;
    AssetLease m_file;
    std::unordered_map<std::string, LocalizationImageConfigEntry> m_ConfigDict;
};

} // namespace Game
