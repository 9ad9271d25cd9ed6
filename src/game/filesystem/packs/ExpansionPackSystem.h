#pragma once

#include "base/OrderedMap.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/packs/DownloadManager.h"

#include <memory>
#include <span>

namespace Game {

struct ExpansionPackInfo {
    /// Also the file's name under the data folder.
    std::string name;
    std::string url;
    std::string md5;
    /// As it is listed; nothing reads it.
    std::string size;
};

/// Single files outside the versioned resources, which the server lists in FILES_MD5_EXT and which are
/// fetched on demand. A failed download is restarted a few times before it is reported. Main thread only.
class ExpansionPackSystem : public std::enable_shared_from_this<ExpansionPackSystem> {
public:
    static constexpr char FILES_MD5_EXT[] = "ExtFilesMD5.txt";

    struct DownloadEndEventArgs {
        /// The pack's name.
        std::string id;
        bool bSucceeded;
        /// That of the last failure, even if a restart succeeded.
        DownloadTaskErrorCode errorCode;
    };

    /// Must be owned by a shared_ptr.
    ExpansionPackSystem();

    /// Finds the server.
    void Init();
    std::string REMOTE_FILES_MD5_EXT() const;

    /// Fetches the list, and blocks meanwhile.
    ReadLinesResult GetPackInfoRemoteMd5() const;
    /// Takes lines of "name|MD5|size" in place of the known packs. Lines of another form, and unsafe names,
    /// are logged and skipped. Throws FormatError at a name that is listed twice.
    void LoadPackInfoList(std::span<const std::string> lines);
    void AddAllTaskToDownloadManager();

    bool StartDownload(const std::string& packName, bool quiet, bool retry, bool auto_speedlimit);
    void PauseAllTask() { m_downloadManager.PauseAllTask(); }
    std::optional<DownloadTaskInfo> GetDownloadingInfo(const std::string& packName) const;

    /// Hashes the pack's file, and can delete one that does not match.
    bool IsPackInstalled(const std::string& packName, bool deleteIfMD5Error) const;

    /// Raised once for each download, except a quiet one that has used up its restarts.
    Event<void(const DownloadEndEventArgs&)> DownloadEndEvent;

    std::string REMOTE_IP = "http://localhost:8090/";
    /// A pack keeps the address that it had when it was first listed.
    std::string REMOTE_ROOT = REMOTE_IP + "corvid_res/test/";

private:
    /// These run on the download manager's worker.
    std::optional<ExpansionPackInfo> FindPackByMd5(const std::string& md5) const;
    void OnDownloadTaskEnd(const DownloadTaskInfo& task);
    bool Install(const ExpansionPackInfo& pack, const std::string& downloadedFile) const;
    void RaiseDownloadEndEvent(DownloadEndEventArgs args);

    const std::string m_localRoot;
    /// Held to change the list, and by the worker to read it.
    mutable std::mutex m_lock;
    OrderedMap<std::string, ExpansionPackInfo> PackInfoDict;
    /// Last, so that its worker has ended before the rest goes.
    DownloadManager m_downloadManager;
};

} // namespace Game
