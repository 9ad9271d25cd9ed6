#include "game/app/CGameSetting.h"

#include "base/Log.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "game/core/events/GameEventManager.h"
#include "game/datapool/DataPoolProxy.h"
#include "game/media/audio/AudioManager.h"
#include "game/render/shadow/atlas/PerObjectShadowUtil.h"
#include "game/ui/localisation/FontMgr.h"
#include "game/ui/localisation/LanguageFollower.h"

namespace Game {
namespace {

enum Field { Effect, Music, TouchSfx, PowerSave, Voice };

// The language is chosen anew in each run, as it is not stored; a later start, as in tests, begins with none.
const FrameHook forgetAtShutdown(FrameStage::Shutdown, [] { CGameSetting::CurLanguage.clear(); });

constexpr char kDamaged[] = "An exception occured when loading setting data. Old file will be overrided.";

std::vector<std::string> FieldsOf(std::string_view line) {
    return Split(WithoutByteOrderMark(line), '\t');
}

bool ParseFlag(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        throw FormatError(Format("\"{0}\" is not a flag", text));
    return word == "true";
}

/// NaN gives 0.
float ClampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

struct Stored {
    float effect, music;
    bool touchSfx, powerSave;
    float voice;
};

/// Throws FormatError for a line that the settings cannot be read from.
Stored ReadStored(std::string_view line) {
    const auto fields = FieldsOf(line);
    if (fields.size() <= PowerSave)
        throw FormatError("the settings are incomplete");
    const float effect = Parse<float>(fields[Effect]);
    return {effect, Parse<float>(fields[Music]), ParseFlag(fields[TouchSfx]), ParseFlag(fields[PowerSave]),
            fields.size() > Voice ? Parse<float>(fields[Voice]) : effect};
}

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
    const Stored stored = ReadStored(line);
    Volume_Effect = stored.effect;
    Volume_BGM = stored.music;
    ShowTouchSfx = stored.touchSfx;
    PowerSaveMode = stored.powerSave;
    Volume_Voice = stored.voice;
}

bool CGameSetting::SaveSettingData() {
    try {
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

float CGameSetting::JustSeekBGMVolumeFromIniFile() {
    try {
        // A file that the loading would replace holds no volume worth playing at.
        return ReadStored(ReadFile(IniFilePath())).music;
    } catch (const IoError&) {
        // There is no file before the first start has ended.
    } catch (const FormatError&) {
        Log::Warning(kDamaged);
    }
    return 1;
}

void CGameSetting::SetVolume_Effect(float volume) {
    Volume_Effect = ClampVolume(volume);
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
    CurLanguage = languageCode;
    FontMgr::Instance()->LoadFont(CurLanguage);
    GameEventManager::Instance()->SendEvent(kLanguageChanged);
}

std::string CGameSetting::IniFilePath() {
    return m_iniFilePath.value_or((Application::DataFolder() / "settings.ini").string());
}

void CGameSetting::SetDefaultSettings() {
    Volume_Effect = Volume_BGM = Volume_Voice = 1;
    ShowTouchSfx = true;
    PowerSaveMode = false;
    ApplySettings();
}

void CGameSetting::ApplySettings() {
    SetVolume_Effect(Volume_Effect);
    SetVolume_BGM(Volume_BGM);
    SetVolume_Voice(Volume_Voice);
    // Objects' own shadows cost a pass for every camera, which power saving does without.
    PerObjectShadowUtil::SetShadowEnable(!PowerSaveMode);
}

} // namespace Game
