// The small files that the game keeps in its data folder, or that the package and the resource server give
// it, each read as the game reads it at start-up or in an update. A player's device may hold any of them
// damaged. The first byte picks the file (kFiles); the rest is its content.
#include "FuzzEngine.h"
#include "base/Error.h"
#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/host/Preferences.h"
#include "game/app/CGameSetting.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/Md5Cache.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/download/HttpDownLoad.h"
#include "game/filesystem/manifest/DpcBundleUtility.h"
#include "game/filesystem/packs/ContentPacks.h"
#include "game/filesystem/packs/ExpansionPackSystem.h"
#include "game/filesystem/screen/PlatformUpdateConfig.h"
#include "game/filesystem/screen/UpdateLanguage.h"
#include "game/filesystem/update/DpcMarker.h"

#include <iterator>

namespace {

using namespace Game;

std::string Local(std::string_view name) {
    return ResourcePaths::LOCAL_ROOT() + std::string(name);
}

/// Read as the loading reads it; applying the volumes would need the audio's bundles.
void Settings(const std::string& text) {
    Base::WriteFile(CGameSetting::IniFilePath(), text);
    CGameSetting::JustSeekBGMVolumeFromIniFile();
}

void Preferences(const std::string& text) {
    const std::filesystem::path file = Fuzzing::DataFolder() / "preferences.json";
    Base::WriteFile(file, text);
    Engine::Preferences::Open(file);
    Engine::Preferences::GetString("device_uuid");
    Engine::Preferences::GetInt("quality");
    Engine::Preferences::GetFloat("volume");
}

/// A resource of 16 bytes whose cached digest is the input.
void DigestCache(const std::string& text) {
    const std::string resource = Local("bundles/b_fuzz.plinth3d");
    Base::WriteFile(resource, "sixteen bytes...");
    Base::WriteFile(Md5Cache::PathFor(resource), text);
    FileHelper::CalcFileMd5(resource, true, false);
}

/// A partial download of 16 bytes out of 1 MiB whose resume record is the input.
void ResumeRecord(const std::string& text) {
    const std::string partial = Local("Temp/download.part");
    Base::WriteFile(partial, "sixteen bytes...");
    Base::WriteFile(HttpDownLoad::GetResumeInfoPath(partial), text);
    HttpDownLoad::GetValidResumeLength(partial, 1 << 20, "0123456789ABCDEF0123456789ABCDEF");
}

/// The same marker for both table bundles.
void ExtractionMarker(const std::string& text) {
    for (const std::string& bundle : DpcBundleUtility::GetDpcBundleNames()) {
        Base::WriteFile(Local(DpcBundleUtility::GetDpcBundleMarker(bundle).value()), text);
        DpcMarker::TryReadDpcBundleMarker(bundle);
    }
}

/// The list of expansion packs, and the state of each pack that it names.
void PackList(const std::string& text) {
    static const auto packs = std::make_shared<ExpansionPackSystem>();
    const std::string list = Local(ExpansionPackSystem::FILES_MD5_EXT);
    Base::WriteFile(list, text);
    const std::vector<std::string> lines = FileHelper::ReadAllLines(list).lines;
    try {
        packs->LoadPackInfoList(lines);
    } catch (const Base::FormatError&) {
        return;
    }
    for (const std::string& line : lines) {
        const std::string name = Split(line, '|').front();
        packs->IsPackInstalled(name, false);
        packs->GetDownloadingInfo(name);
    }
}

/// The package's list of resource servers, which a resource named "Config/update_allplatform" holds.
void UpdateConfiguration(const std::string& text) {
    Base::WriteFile(Fuzzing::PackageFolder() / "Config/update_allplatform.xml", text);
    PlatformUpdateConfig::CreateFromConfig(false);
    PlatformUpdateConfig::CreateFromConfig(true);
}

/// The update screen's texts, as the data folder's replacement for the packaged document.
void UpdateTexts(const std::string& text) {
    Base::WriteFile(ResourcePaths::UPDATE_LANGUAGE_FILEPATH_OVERRIDE(), text);
    std::string code;
    const UpdateLanguage::Texts texts = UpdateLanguage::ParseLanguage(code);
    UpdateLanguage::GetText(texts, "update_title");
}

/// The marks of the content packs that have been complete once.
void PackMarks(const std::string& text) {
    Base::WriteFile(ResourcePaths::LOCAL_DLC_MARKS(), text);
    ContentPacks packs;
    packs.ReadMarks();
    packs.IsMarked("fish");
}

/// The data folder's "config.json", which names the player's language.
void Configuration(const std::string& text) {
    Base::WriteFile(ResourcePaths::LOCAL_CONFIG(), text);
    UpdateLanguage::GetLanguageCode();
    ContentPacks().ReadMarks();
}

// The seeds' first bytes are indices into this table: add new files at the end.
void (*const kFiles[])(const std::string&) = {
    Settings,    DigestCache,         ResumeRecord, ExtractionMarker, PackList,
    Preferences, UpdateConfiguration, UpdateTexts,  PackMarks,        Configuration,
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    // None of these readers throws for what a file holds.
    kFiles[data[0] % std::size(kFiles)](std::string(Fuzzing::Text(data + 1, size - 1)));
    Engine::Resources::Package().ReleaseUnused();
    return 0;
}
