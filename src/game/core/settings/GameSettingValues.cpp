#include "game/core/settings/GameSettingValues.h"

#include "base/Log.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"

namespace Game {
namespace {

enum Field { Effect, Music, TouchSfx, PowerSave, Voice };

// The language is chosen anew in each run, as it is not stored; a later start, as in tests, begins with none.
const FrameHook forgetAtShutdown(FrameStage::Shutdown, [] { GameSettingValues::CurLanguage.clear(); });

std::vector<std::string> FieldsOf(std::string_view line) {
    return Split(WithoutByteOrderMark(line), '\t');
}

bool ParseFlag(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        throw FormatError(Format("\"{0}\" is not a flag", text));
    return word == "true";
}

} // namespace

GameSettingValues::Stored GameSettingValues::ReadStored(std::string_view line) {
    const auto fields = FieldsOf(line);
    if (fields.size() <= PowerSave)
        throw FormatError("the settings are incomplete");
    const float effect = Parse<float>(fields[Effect]);
    return {effect, Parse<float>(fields[Music]), ParseFlag(fields[TouchSfx]), ParseFlag(fields[PowerSave]),
            fields.size() > Voice ? Parse<float>(fields[Voice]) : effect};
}

float GameSettingValues::JustSeekBGMVolumeFromIniFile() {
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

std::string GameSettingValues::IniFilePath() {
    return m_iniFilePath.value_or((Application::DataFolder() / "settings.ini").string());
}

} // namespace Game
