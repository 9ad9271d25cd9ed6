#pragma once

#include "game/core/settings/GameSettingValues.h"

namespace Game {

/// Applies the player's settings on this device, and stores them. The setters apply a value at once; only
/// SaveSettingData stores it. Main thread only.
class CGameSetting : public GameSettingValues {
public:
    /// Reads the file and applies the volumes. An absent or damaged file is replaced by the defaults; one
    /// that cannot be read is left alone, and the defaults hold for this run. Always true.
    static bool LoadSettingData();
    /// False, with the reason logged and the old file kept, when it cannot be written.
    static bool SaveSettingData();
    static void DeleteSettingData();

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

private:
    static void SetDefaultSettings();
    static void ApplySettings();
    /// Throws FormatError.
    static void Adopt(std::string_view line);
};

} // namespace Game
