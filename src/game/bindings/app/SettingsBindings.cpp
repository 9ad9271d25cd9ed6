/*
 * Describes the version class for the global module, and the settings and the graphics chip
 * detection for "Gameplay". The two Bindings objects at the end only record the functions; the
 * classes are added when LuaBinder builds its tree. The quoted names are what scripts look up, so
 * their spelling can change only together with the scripts, whatever happens to the C++ names.
 */
#include "game/app/CGameSetting.h"
#include "game/app/CGpuDetect.h"
#include "game/bindings/Bindings.h"
#include "game/core/settings/GameVersion.h"

namespace Game {
namespace {

void BindVersion(Module& module) {
    Class<GameVersion>(module, "GameVersion")
        .Constructor<>()
        .Variable<&GameVersion::CurrentVersion>("CurrentVersion")
        .Variable<&GameVersion::SubVersion>("SubVersion");
}

void BindSettings(Module& module) {
    // IniFilePath is given two functions, one to read it and one to write it, so a script that
    // assigns to it runs SetIniFilePath. A volume such as Volume_BGM has two separate entries
    // instead: the variable, and the function SetVolume_BGM, which a script must call by name.
    Class<CGameSetting>(module, "CGameSetting")
        .Constructor<>()
        .Function<&CGameSetting::SetTouchSfxActive>("SetTouchSfxActive")
        .Function<&CGameSetting::SetPowerSaveMode>("SetPowerSaveMode")
        .Function<&CGameSetting::SetVolume_Effect>("SetVolume_Effect")
        .Function<&CGameSetting::SetVolume_BGM>("SetVolume_BGM")
        .Function<&CGameSetting::SetVolume_Voice>("SetVolume_Voice")
        .Function<&CGameSetting::JustSeekBGMVolumeFromIniFile>("JustSeekBGMVolumeFromIniFile")
        .Function<&CGameSetting::LoadSettingData>("LoadSettingData")
        .Function<&CGameSetting::SaveSettingData>("SaveSettingData")
        .Function<&CGameSetting::DeleteSettingData>("DeleteSettingData")
        .Function<&CGameSetting::SetCurrentLanguage>("SetCurrentLanguage")
        .Variable<&CGameSetting::IniFilePath, &CGameSetting::SetIniFilePath>("IniFilePath")
        .Variable<&CGameSetting::Volume_Efect_Fix>("Volume_Efect_Fix")
        .Variable<&CGameSetting::Volume_BGM_Fix>("Volume_BGM_Fix")
        .Variable<&CGameSetting::Volume_Voice_Fix>("Volume_Voice_Fix")
        .Variable<&CGameSetting::Volume_Effect>("Volume_Effect")
        .Variable<&CGameSetting::Volume_BGM>("Volume_BGM")
        .Variable<&CGameSetting::Volume_Voice>("Volume_Voice")
        .Variable<&CGameSetting::ShowTouchSfx>("ShowTouchSfx")
        .Variable<&CGameSetting::PowerSaveMode>("PowerSaveMode")
        .Variable<&CGameSetting::CurLanguage>("CurLanguage");

    // No wrapper stands between scripts and these functions, so a change to a parameter or a
    // result in CGpuDetect changes what scripts must pass and get.
    Class<CGpuDetect>(module, "CGpuDetect")
        .Constructor<>()
        .Function<&CGpuDetect::DetectAndroidType>("DetectAndroidType")
        .Function<&CGpuDetect::Split2Tokens>("Split2Tokens")
        .Function<&CGpuDetect::isTokensContains>("isTokensContains")
        .Function<&CGpuDetect::GetFromTokens_AnrenoNumber>("GetFromTokens_AnrenoNumber")
        .Function<&CGpuDetect::GetFromTokens_MailNumber>("GetFromTokens_MailNumber");
}

const Bindings version("", BindVersion);
const Bindings settings("Gameplay", BindSettings);

} // namespace
} // namespace Game
