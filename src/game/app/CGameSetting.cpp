/*
 * Keeps the player's settings as one tab-separated line in a file and carries them to the audio
 * manager, the frame rate and the objects' shadows. Loading takes the line apart into static
 * values shared by the whole class and then applies them, with the defaults as the way out of a
 * failure. The setters change the same values, which SaveSettingData writes as they stand at that
 * moment.
 */
#include "game/app/CGameSetting.h"

#include "base/Log.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "engine/host/Application.h"
#include "game/datapool/DataPoolProxy.h"
#include "game/media/audio/AudioManager.h"
#include "game/render/shadow/atlas/PerObjectShadowUtil.h"
#include "game/ui/localisation/CurrentLanguage.h"

namespace Game {
namespace {

/// NaN gives 0.
float ClampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

// Only a definite not-found counts. When the status itself fails, as it can for want of access,
// the type is a different one, so LoadSettingData goes on to the read and does not overwrite a
// file that may exist.
bool IsAbsent(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found;
}

} // namespace

bool CGameSetting::LoadSettingData() {
    if (IsAbsent(IniFilePath())) {
        Log::Info("Creating default settings.ini.");
        SetDefaultSettings();
        SaveSettingData();
        return true;
    }
    try {
        Adopt(ReadFile(IniFilePath()));
        ApplySettings();
    } catch (const IoError& error) {
        Log::Warning(error.what());
        SetDefaultSettings();
    } catch (const FormatError&) {
        Log::Warning(kDamaged);
        SetDefaultSettings();
        SaveSettingData();
    }
    return true;
}

void CGameSetting::Adopt(std::string_view line) {
    // The whole line is read before the first assignment, so a line that throws leaves the five
    // values as they were.
    const Stored stored = ReadStored(line);
    Volume_Effect = stored.effect;
    Volume_BGM = stored.music;
    ShowTouchSfx = stored.touchSfx;
    PowerSaveMode = stored.powerSave;
    Volume_Voice = stored.voice;
}

bool CGameSetting::SaveSettingData() {
    try {
        // Adopt must get the same five values back from this line, so a change to their order or
        // number has to be matched in ReadStored.
        WriteFile(IniFilePath(), Format("{0}\t{1}\t{2}\t{3}\t{4}\t\tend", Volume_Effect, Volume_BGM,
                                        ShowTouchSfx, PowerSaveMode, Volume_Voice));
        return true;
    } catch (const IoError& error) {
        Log::Error(error.what());
        return false;
    }
}

void CGameSetting::DeleteSettingData() {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(IniFilePath(), ignored))
        std::filesystem::remove(IniFilePath());
}

void CGameSetting::SetVolume_Effect(float volume) {
    Volume_Effect = ClampVolume(volume);
    // The factor goes only to the audio manager. Volume_Effect keeps the clamped value, so
    // applying it again does not multiply the factor in twice.
    for (const char* group : {AudioGroupName::Effect, AudioGroupName::UI, AudioGroupName::Environmental})
        AudioManager::Instance()->SetVolumeScale(group, Volume_Efect_Fix * Volume_Effect);
}

void CGameSetting::SetVolume_BGM(float volume) {
    Volume_BGM = ClampVolume(volume);
    AudioManager::Instance()->SetVolumeScale(AudioGroupName::BGM, Volume_BGM_Fix * Volume_BGM);
}

void CGameSetting::SetVolume_Voice(float volume) {
    Volume_Voice = ClampVolume(volume);
    AudioManager::Instance()->SetVolumeScale(AudioGroupName::Voice, Volume_Voice_Fix * Volume_Voice);
}

void CGameSetting::SetPowerSaveMode(bool on) {
    PowerSaveMode = on;
    Application::SetTargetFrameRate(on ? 20 : 30);
    PerObjectShadowUtil::SetShadowEnable(!on);
}

void CGameSetting::SetCurrentLanguage(const std::string& languageCode) {
    DataPoolProxy::Instance()->RefreshLanguageDpc(languageCode);
    AdoptLanguage(languageCode);
}

void CGameSetting::AdoptLanguage(const std::string& languageCode) {
    // Unqualified, the name would find this method itself and recurse without end.
    Game::AdoptLanguage(languageCode);
}

void CGameSetting::SetDefaultSettings() {
    Volume_Effect = Volume_BGM = Volume_Voice = 1;
    ShowTouchSfx = true;
    PowerSaveMode = false;
    ApplySettings();
}

void CGameSetting::ApplySettings() {
    // Going through the setters also clamps what the file held: 1.7 becomes 1, and -0.2 becomes 0.
    SetVolume_Effect(Volume_Effect);
    SetVolume_BGM(Volume_BGM);
    SetVolume_Voice(Volume_Voice);
    // Objects' own shadows cost a pass for every camera, which power saving does without.
    PerObjectShadowUtil::SetShadowEnable(!PowerSaveMode);
}

} // namespace Game
