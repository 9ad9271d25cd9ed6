#pragma once

#include "game/core/Prelude.h"

#include <optional>
#include <string>
#include <string_view>

namespace Game {

/// The player's settings on this device as values, and the file that stores them, for every floor of the game
/// to read. The application's CGameSetting applies and saves them. Main thread only.
///
/// The file is one line of tab-separated fields: the effect and music volumes, the touch-effect and
/// power-saving flags, the voice volume, an empty field and "end". Older files stop after the fourth.
class GameSettingValues {
public:
    struct Stored {
        float effect, music;
        bool touchSfx, powerSave;
        float voice;
    };

    /// Throws FormatError for a line that the settings cannot be read from.
    static Stored ReadStored(std::string_view line);

    /// The file's music volume, unclamped, or 1. Changes nothing and needs no audio manager.
    static float JustSeekBGMVolumeFromIniFile();

    /// "settings.ini" in the data folder until it is set.
    static std::string IniFilePath();
    static void SetIniFilePath(std::string path) { m_iniFilePath = std::move(path); }

    /// What each volume is multiplied by for its mixer groups.
    static inline float Volume_Efect_Fix = 0.7f;
    static inline float Volume_BGM_Fix = 1.5f;
    static inline float Volume_Voice_Fix = 1;

    static inline float Volume_Effect = 1;
    static inline float Volume_BGM = 1;
    static inline float Volume_Voice = 1;
    static inline bool ShowTouchSfx = true;
    static inline bool PowerSaveMode = false;
    /// Chosen anew in each run: it is not stored.
    static inline std::string CurLanguage;

protected:
    static constexpr char kDamaged[] =
        "An exception occured when loading setting data. Old file will be overrided.";

private:
    static inline std::optional<std::string> m_iniFilePath;
};

} // namespace Game
