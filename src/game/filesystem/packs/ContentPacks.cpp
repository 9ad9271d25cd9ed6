/*
 * Tracks content packs: which files each has, whether they are ready, and which packs are marked
 * on disk as present. AddFile builds the pack records and ReadMarks loads the marks, before which
 * nothing can be marked. DownloadDLC hands an incomplete pack to a downloader that is created on
 * first use. Its completion notification comes back to OnDownloadComplete, which stores the mark.
 */
#include "game/filesystem/packs/ContentPacks.h"

#include "base/Log.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/Json.h"
#include "base/text/Strings.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/FrameworkNotis.h"
#include "game/core/events/NotiCenter.h"
#include "game/core/log/CLogger.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/packs/DLCDownloaderManager.h"

namespace Game {
namespace {

// A damaged file must not keep the game from starting.
std::string CurrentLanguage() {
    const ReadTextResult config = FileHelper::ReadAllText(ResourcePaths::LOCAL_CONFIG());
    try {
        // An empty result stands for an unreadable file as well as for a missing member, and
        // ReadMarks then adds no language mark.
        return config.error.empty() ? ParseJson(config.text).MemberOr("CurrentLanguage", "").AsString() : "";
    } catch (const Error& error) {
        Log::Warning(Format("{0} names no language: {1}", ResourcePaths::LOCAL_CONFIG(), error.what()));
        return "";
    }
}

} // namespace

ContentPacks::~ContentPacks() {
    // The listener holds this object's address and must not outlive it. The pair has to match the
    // one registered in PrepareDLCDownloaderManager.
    NotiCenter::RemoveStaticListener(FrameworkNotis::FILE_SYS_DLC_DOWNLOAD_COMPLETE,
                                     {this, &ContentPacks::OnDownloadComplete});
}

std::shared_ptr<DLCFilesInfo> ContentPacks::GetDLCInfo(const std::string& dlcName) const {
    const auto found = s_dlcInfoMap.find(dlcName);
    return found == s_dlcInfoMap.end() ? nullptr : found->second;
}

bool ContentPacks::IsDLCReady(const std::string& dlcName) {
    const auto pack = GetDLCInfo(dlcName);
    if (!pack) {
        CLogger::LogWarning("IsDLCReady DLC Info Not Found: " + dlcName);
        // A pack without a record counts as ready, so a caller that waits for it is not held up
        // forever.
        return true;
    }
    if (!pack->allReady())
        return false;
    // The question has a side effect: the first time a pack is found complete, its mark is written
    // to disk.
    MarkDLC(dlcName);
    return true;
}

void ContentPacks::DownloadDLC(const std::string& dlcName) {
    const auto pack = GetDLCInfo(dlcName);
    if (!pack)
        CLogger::LogError("DownloadDLC DLC Info Not Found: " + dlcName);
    else if (pack->allReady())
        NotiCenter::DispatchStatic(FrameworkNotis::FILE_SYS_DLC_DOWNLOAD_COMPLETE, dlcName);
    else
        PrepareDLCDownloaderManager().PushTask(pack, remoteBuildNo);
}

void ContentPacks::SetDLCDownloadMaxSpeed(std::int64_t maxSpeed) {
    PrepareDLCDownloaderManager().SetDLCDownloadMaxSpeed(maxSpeed);
}

std::int64_t ContentPacks::GetDLCDownloadMaxSpeed() {
    // Reading the limit also creates the downloader if there is none yet, as the other settings
    // do.
    return PrepareDLCDownloaderManager().GetDLCDownloadMaxSpeed();
}

void ContentPacks::SetCarrierDataNetworkPremitted(bool isPremitted) {
    PrepareDLCDownloaderManager().carrierDataNetworkPremitted = isPremitted;
}

bool ContentPacks::GetCarrierDataNetworkPermitted() {
    return PrepareDLCDownloaderManager().carrierDataNetworkPremitted;
}

DLCDownloaderManager& ContentPacks::PrepareDLCDownloaderManager() {
    if (!m_dlc_downloader_mgr) {
        const auto object = SceneObject::Create("dlc_downloader");
        KeepAcrossScenes(*object);
        m_dlc_downloader_mgr = object->AddComponent<DLCDownloaderManager>();
        // Registered in the same branch that creates the downloader, so repeated calls do not add
        // the listener again.
        NotiCenter::AddStaticListener(FrameworkNotis::FILE_SYS_DLC_DOWNLOAD_COMPLETE,
                                      {this, &ContentPacks::OnDownloadComplete});
    }
    return *m_dlc_downloader_mgr;
}

void ContentPacks::OnDownloadComplete(const INotification& notification) {
    // A mark that cannot be stored must not keep the news from the other listeners.
    Guarded([&] { MarkDLC(std::get<0>(notification.Values<std::string>())); });
}

bool ContentPacks::IsMarked(const std::string& dlcName) const {
    return m_dlcMarks && std::ranges::count(*m_dlcMarks, dlcName);
}

// True only when the mark was newly stored. False means that it was there already or that
// ReadMarks has not run.
bool ContentPacks::MarkDLC(const std::string& dlcName) {
    if (!m_dlcMarks || IsMarked(dlcName))
        return false;
    // The new list is built as a copy and written before it replaces the old one. If the write
    // throws, the pack stays unmarked in memory and a later call tries again.
    std::vector<std::string> marks = *m_dlcMarks;
    marks.push_back(dlcName);
    WriteFile(ResourcePaths::LOCAL_DLC_MARKS(), Join(marks, ","));
    m_dlcMarks = std::move(marks);
    return true;
}

void ContentPacks::ReadMarks() {
    // Starts an empty list and drops any earlier marks. It has to come before AddMark, which
    // writes into the list without checking that it exists.
    m_dlcMarks.emplace();
    for (const std::string& item : Split(FileHelper::ReadAllText(ResourcePaths::LOCAL_DLC_MARKS()).text, ','))
        AddMark(Trim(item));
    if (const std::string language = CurrentLanguage(); !language.empty())
        AddMark("__" + language);
}

void ContentPacks::AddMark(std::string_view dlcName) {
    // Changes memory only; the file is written by MarkDLC. Empty items are skipped, so "a,,b"
    // gives two marks, and a repeated name is kept once.
    if (!dlcName.empty() && !IsMarked(std::string(dlcName)))
        m_dlcMarks->emplace_back(dlcName);
}

void ContentPacks::AddFile(const std::string& dlcName, std::shared_ptr<AssetFileInfo> file, bool ready) {
    auto& pack = s_dlcInfoMap[dlcName];
    // The lookup above inserts a null pointer for a new name, which is filled here so that
    // GetDLCInfo finds a record.
    if (!pack)
        pack = std::make_shared<DLCFilesInfo>(DLCFilesInfo{.dlcName = dlcName});
    pack->dlcFiles.push_back(std::move(file));
    // The two lists run in parallel: the flag at an index belongs to the file at the same index,
    // so both must grow together.
    pack->dlcFilesReady.push_back(ready);
}

} // namespace Game
