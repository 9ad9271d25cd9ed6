/*
 * Keeps the list of expansion packs, hands their downloads to the DownloadManager and moves
 * finished files into the data folder. Each list line becomes an ExpansionPackInfo, and its MD5 is
 * the key of its download task: StartDownload goes from name to MD5, while the end of a task leads
 * back from MD5 to pack. That end arrives on the worker, which installs or restarts there and
 * posts the event to the main thread. The server's address has to be settled before the list is
 * loaded, and the list before tasks are added.
 */
#include "game/filesystem/packs/ExpansionPackSystem.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/crypto/Hash.h"
#include "base/http/Url.h"
#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "engine/scene/routines/MainThread.h"
#include "game/core/log/CLogger.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/screen/PlatformUpdateConfig.h"
#include "game/platform/SDKInterface.h"

namespace Game {

namespace fs = std::filesystem;

ExpansionPackSystem::ExpansionPackSystem()
    : m_localRoot(ResourcePaths::LOCAL_ROOT()), m_downloadManager(ResourcePaths::TEMP_LOCAL_ROOT()) {
    // Captures plain this because weak_from_this does not work yet inside a constructor.
    m_downloadManager.TaskEndEvent +=
        [this](DownloadManager&, const DownloadTaskInfo& task) { OnDownloadTaskEnd(task); };
}

void ExpansionPackSystem::Init() {
    if (const auto config = PlatformUpdateConfig::CreateFromConfig(false)) {
        REMOTE_IP = config->Resource_Update_RemoteIP;
        REMOTE_ROOT = config->Resource_Update_RemoteRoot;
    }
    // The answer may come after the system is gone, so it holds a weak pointer and changes the
    // addresses only of a living one.
    SDKInterface::GetCdnUrl([weak = weak_from_this()](int code, const std::string& url) {
        if (const auto self = weak.lock())
            ApplyCdnAnswer(code, url, self->REMOTE_IP, self->REMOTE_ROOT);
    });
}

std::string ExpansionPackSystem::REMOTE_FILES_MD5_EXT() const {
    return JoinUrl(REMOTE_ROOT, FILES_MD5_EXT);
}

ReadLinesResult ExpansionPackSystem::GetPackInfoRemoteMd5() const {
    return FileHelper::ReadAllLines(REMOTE_FILES_MD5_EXT() + FileHelper::GenerateRandomURLParam(12));
}

void ExpansionPackSystem::LoadPackInfoList(std::span<const std::string> lines) {
    // Swapped in at the end, also after a failure, so that the worker never sees an emptied list.
    OrderedMap<std::string, ExpansionPackInfo> packs;
    // With lines for a, b and a again, the third throws, and a and b still become the new list.
    const ScopeExit publish([&] {
        const std::lock_guard lock(m_lock);
        PackInfoDict = std::move(packs);
    });
    for (const std::string& line : lines) {
        if (Trim(line).empty())
            continue;
        const auto fields = Split(line, '|');
        const std::string& name = fields[0];
        // Both the name and the MD5 become file names.
        if (fields.size() != 3 || !PathUnderRoot(m_localRoot, name) || !IsMd5Hex(fields[1]))
            CLogger::LogError("LoadExpansionPackData Invalid line : " + line);
        else if (!packs.Add(name, {name, JoinUrl(REMOTE_ROOT, EscapeUrlPath(name)), fields[1], fields[2]}))
            throw FormatError("the expansion pack " + name + " is listed twice");
    }
}

void ExpansionPackSystem::AddAllTaskToDownloadManager() {
    // Needs no lock: only the main thread replaces the list, and this runs on it.
    for (const auto& [name, pack] : PackInfoDict)
        m_downloadManager.AddTask(pack.md5, pack.url);
}

bool ExpansionPackSystem::StartDownload(const std::string& packName, bool quiet, bool retry,
                                        bool auto_speedlimit) {
    const ExpansionPackInfo* pack = PackInfoDict.Find(packName);
    return pack && m_downloadManager.StartTask(pack->md5, quiet, retry, auto_speedlimit);
}

std::optional<DownloadTaskInfo> ExpansionPackSystem::GetDownloadingInfo(const std::string& packName) const {
    const ExpansionPackInfo* pack = PackInfoDict.Find(packName);
    return pack ? m_downloadManager.FindTask(pack->md5) : std::nullopt;
}

// Reads and hashes the whole file at each call, so the cost grows with the pack. A deleted
// mismatch still answers false.
bool ExpansionPackSystem::IsPackInstalled(const std::string& packName, bool deleteIfMD5Error) const {
    const ExpansionPackInfo* pack = PackInfoDict.Find(packName);
    const std::string path = m_localRoot + packName;
    if (!pack || !FileHelper::FileExists(path))
        return false;
    if (EqualsIgnoreCase(Md5HexOfFile(path), pack->md5))
        return true;
    if (deleteIfMD5Error)
        fs::remove(path);
    return false;
}

// Returns a copy, since the main thread may replace the list as soon as the lock is released.
std::optional<ExpansionPackInfo> ExpansionPackSystem::FindPackByMd5(const std::string& md5) const {
    const std::lock_guard lock(m_lock);
    for (const auto& [name, pack] : PackInfoDict) {
        if (pack.md5 == md5)
            return pack;
    }
    return std::nullopt;
}

void ExpansionPackSystem::OnDownloadTaskEnd(const DownloadTaskInfo& task) {
    const auto pack = FindPackByMd5(task.md5);
    // The list was replaced during the download and no longer has this MD5, so nothing is
    // installed or reported.
    if (!pack)
        return;
    const bool finished = task.status == DownloadTaskStatus::Finished;
    if (finished && Install(*pack, task.localPath)) {
        RaiseDownloadEndEvent({pack->name, true, task.errorCode});
        return;
    }
    const auto errorCode = finished ? DownloadTaskErrorCode::IOError : task.errorCode;
    // A file with the wrong MD5 is not restarted and is reported even when quiet. After other
    // errors a restart that was accepted ends the matter for now; once StartTask refuses, a quiet
    // task stops silently and any other is reported.
    if (errorCode != DownloadTaskErrorCode::Md5Dismatch &&
        (m_downloadManager.StartTask(task.md5, task.quiet_mode, true, true) || task.quiet_mode))
        return;
    RaiseDownloadEndEvent({pack->name, false, errorCode});
}

bool ExpansionPackSystem::Install(const ExpansionPackInfo& pack, const std::string& downloadedFile) const {
    return Guarded([&] {
        const std::string destination = m_localRoot + pack.name;
        FileHelper::CreateDirectoriesByPath(destination);
        // Flushed before the rename, so that the pack's name is given only to data already
        // flushed.
        FileStream(downloadedFile, FileStream::Mode::Read).Flush();
        // Takes the place of an older file of that name. Both folders must lie on one file system,
        // or the rename throws.
        fs::rename(downloadedFile, destination);
    });
}

void ExpansionPackSystem::RaiseDownloadEndEvent(DownloadEndEventArgs args) {
    // By the time the main thread runs this, the system may have been destroyed; the event is then
    // dropped.
    MainThread::Post([weak = weak_from_this(), args = std::move(args)] {
        if (const auto self = weak.lock())
            self->DownloadEndEvent(args);
    });
}

} // namespace Game
