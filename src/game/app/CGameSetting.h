#pragma once

#include <optional>
#include <string>

namespace Game {

/// The player's settings on this device. The setters apply a value at once; only SaveSettingData stores it.
/// Main thread only.
///
/// The file is one line of tab-separated fields: the effect and music volumes, the touch-effect and
/// power-saving flags, the voice volume, an empty field and "end". Older files stop after the fourth.
class CGameSetting {
public:
    /// Reads the file and applies the volumes. An absent or damaged file is replaced by the defaults; one
    /// that cannot be read is left alone, and the defaults hold for this run. Always true.
    static bool LoadSettingData();
    /// False, with the reason logged and the old file kept, when it cannot be written.
    static bool SaveSettingData();
    static void DeleteSettingData();

    /// The file's music volume, unclamped, or 1. Changes nothing and needs no audio manager.
    static float JustSeekBGMVolumeFromIniFile();

    /// Volumes are clamped to [0, 1].
    static void SetVolume_Effect(float volume);
    static void SetVolume_BGM(float volume);
    static void SetVolume_Voice(float volume);
    static void SetTouchSfxActive(bool active) { ShowTouchSfx = active; }
    /// Also sets the frame rate, which loading the file does not.
    static void SetPowerSaveMode(bool on);

    /// Replaces the language pools, then adopts the language. It is not stored in the file.
    static void SetCurrentLanguage(const std::string& languageCode);
    /// For a language whose pools are loaded: makes it current, switches the fonts and tells the screens.
    static void AdoptLanguage(const std::string& languageCode);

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
    static inline std::string CurLanguage;

private:
    static void SetDefaultSettings();
    static void ApplySettings();
    /// Throws FormatError.
    static void Adopt(std::string_view line);

    static inline std::optional<std::string> m_iniFilePath;
};

} // namespace Game
