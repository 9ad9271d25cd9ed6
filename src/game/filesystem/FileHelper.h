#pragma once

#include "base/Delegate.h"
#include "engine/scene/routines/Task.h"
#include "game/core/Prelude.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Base {
class FileStream;
}

namespace Game {

struct DLCFilesInfo;

/// What a read gives. With an error, the content is empty.
struct ReadTextResult {
    std::string text;
    std::string error;
};

struct ReadBytesResult {
    std::string bytes;
    std::string error;
};

struct ReadLinesResult {
    std::vector<std::string> lines;
    std::string error;
};

/// Reads, copies and hashes resources wherever they lie. A path is an address, "RES::" and the name of a
/// packaged resource without its extension, or a local file.
///
/// An address gets three tries, and with `tryBackups` so does each of its backups. A try fails when the
/// server stays silent for 30 seconds, before its answer or within it; a body that keeps arriving has no
/// limit. Lines from an address or a resource are cut at line feeds only and keep a last empty one; those of
/// a local file end at any line break. Reading and copying belong to the main thread; the rest serves any.
class FileHelper {
public:
    /// The full paths of the files that are known to exist, asked in place of the disk.
    using CacheMap = std::unordered_set<std::string>;

    /// Shortens the 30 seconds of silence that end a try of a web read, for a test.
    static void SetWebSilenceSeconds(double seconds);

    /// The extension is given without its point.
    static bool IsBundleFile(std::optional<std::string_view> extension);
    static bool NeedWebRequest(std::string_view path);
    static bool IsRemoteRequest(std::string_view path);
    static bool IsResourceRequest(std::string_view path);

    static bool FileExists(const std::string& path);
    /// Nothing unless a file lies there.
    static std::optional<std::int64_t> FileLength(const std::string& path);
    /// Creates the folders that lead to a file. Throws for a path without a folder, and for the disk.
    static void CreateDirectoriesByPath(const std::string& path);

    /// UTF-8 without a byte-order mark, from UTF-8 or from whatever Unicode encoding the mark announces.
    static std::string DecodeText(std::string_view bytes);

    /// These block.
    static ReadTextResult ReadAllText(const std::string& path, bool tryBackups = true);
    static ReadLinesResult ReadAllLines(const std::string& path, bool tryBackups = true);

    /// Done at once, unless the path is an address.
    static Task<ReadTextResult> ReadAllTextAsync(const std::string& path, bool tryBackups = true);
    static Task<ReadBytesResult> ReadAllBytesAsync(const std::string& path, bool tryBackups = true);
    static Task<ReadLinesResult> ReadAllLinesAsync(const std::string& path, bool tryBackups = true);

    /// These call the callback once, if there is one, and end.
    static Routine ReadAllTextCoroutine(std::string path, Delegate<void(const ReadTextResult&)> callback,
                                        bool tryBackups = true);
    static Routine ReadAllBytesCoroutine(std::string path, Delegate<void(const ReadBytesResult&)> callback,
                                         bool tryBackups = true);
    static Routine ReadAllLinesCoroutine(std::string path, Delegate<void(const ReadLinesResult&)> callback,
                                         bool tryBackups = true);

    /// Copies the bytes to a local file and deletes that file's MD5 cache. Returns the error, or "".
    static std::string Copy(const std::string& srcPath, const std::string& dstPath, bool tryBackups = true);

    /// Digests are 32 upper-case digits. Failures of the disk are thrown.
    static std::string CalcStreamMd5(FileStream& stream);
    /// With `usecache` a missing file gives "", and a cache file that is not empty is believed unless
    /// `forceFlushCache` is set. Md5Cache.h has the cache's extension, which scripts know as CacheMd5Ext.
    static std::string CalcFileMd5(const std::string& path, bool usecache = false,
                                   bool forceFlushCache = false);
    /// A cache file that this deletes leaves the map; one that it writes does not enter it.
    static std::string CalcFileMd5WithCacheMap(const std::string& path, bool usecache, bool forceFlushCache,
                                               CacheMap& cacheMap);

    static void RawWriteFileMd5Cache(const std::string& path, const std::string& md5);
    static void RawDeleteFileMd5Cache(const std::string& path);
    static void RawDeleteFileMd5CacheWithCacheMap(const std::string& path, CacheMap& cacheMap);

    /// "?" and `num` random letters and digits: a query that asks past caches.
    static std::string GenerateRandomURLParam(int num);

    /// The scripts' way to ContentPacks, which describes these. Main thread only.
    static bool DLC_IsDLCReady(const std::string& dlcName);
    static void DLC_DownloadDLC(const std::string& dlcName);
    static bool DLC_MarkDLC(const std::string& dlcName);
    static std::shared_ptr<DLCFilesInfo> DLC_GetDLCInfo(const std::string& dlcName);
    /// Throws NullError for an unknown pack.
    static int DLC_GetDLCFileCount(const std::string& dlcName);
    static bool DLC_IsInProgress(const std::string& dlcName);
    static void DLC_SetDLCDownloadMaxSpeed(std::int64_t maxSpeed);
    static std::int64_t DLC_GetDLCDownloadMaxSpeed();
    static void DLC_SetCarrierDataNetworkPremitted(bool isPremitted);
    static bool DLC_GetCarrierDataNetworkPermitted();
};

} // namespace Game
