#pragma once

#include "base/Error.h"
#include "engine/scene/routines/Routine.h"
#include "game/core/Prelude.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace Game {

class IVireoDecoder;

/// Fetches one video over HTTP in chunks of a fixed size for streamed playback, and keeps them in the chunk
/// cache "vireo_cache" under the data folder. A chunk comes from the cache when the probe found it there,
/// else from one range request, retried as its failure allows; after failures in a row all of the manager's
/// requests wait out a cool-down together. At most two requests of a manager run at once, and one for the
/// same address, chunk size and chunk serves every manager of the process that started with the same version
/// of the file.
///
/// A chunk is only ever taken from the version of the file that the start saw: an answer of another version,
/// or of another size, fails its chunk, at once for a size. A chunk that the play waits for and that the
/// retries gave up for good is told to the player once (TakeGiveUpNotice); the player's requests go on.
///
/// A video's folder is named by a hash of its identity and holds that identity in full in IDENTITY_FILE, so
/// that two videos whose identities hash alike never read each other's chunks: a folder of another identity,
/// or of none, is emptied and refilled, unless a live manager of the process holds it, and then the video
/// plays uncached.
///
/// Main thread only. Its steps are routines on the shared routine host; the network and disk work runs on
/// the engine's workers, which touch nothing of the manager. Nothing is delivered after Destroy.
class StreamDownloadManager : public std::enable_shared_from_this<StreamDownloadManager> {
public:
    enum class FetchError { None = 0, Fatal = 1, Recoverable = 2 };

    class FetchException : public Base::Error {
    public:
        FetchException(const std::string& message, FetchError kind, bool isFinal = false)
            : Error(message), m_kind(kind), m_final(isFinal) {}
        FetchError Kind() const { return m_kind; }
        /// No retry can help, as when the server's file is no longer the one that the play started with:
        /// the chunk is given up at once.
        bool IsFinal() const { return m_final; }

    private:
        FetchError m_kind;
        bool m_final;
    };

    /// What the server said of the file's version at the start. Every range asks for that version with
    /// If-Range, and an answer of another is refused, so that one play, and one cache folder, never holds
    /// bytes of two versions.
    struct Validators {
        std::string etag;
        std::string lastModified;

        /// The cache identity's version: the ETag as sent, else the date, else empty.
        const std::string& Version() const { return etag.empty() ? lastModified : etag; }
    };

    using Bytes = std::shared_ptr<const std::string>;
    /// The chunk's index, its bytes from its first byte, and their length.
    using ChunkCallback = std::function<void(int chunkIndex, const Bytes& data, int length)>;
    /// Whether the receiver of the chunks still holds one.
    using HeldQuery = std::function<bool(int chunkIndex)>;

    static constexpr int DEFAULT_CHUNK_SIZE = 262144;
    static constexpr int INITIAL_DOWNLOAD_SIZE = 262144;
    static constexpr int STREAM_MEMORY_LIMIT_MB = 5;
    static constexpr int LOOKAHEAD_CHUNKS = 5;
    static constexpr int SEEK_PREFETCH_CHUNKS = 5;
    static constexpr int SEEK_READY_CHUNKS = 3;
    static constexpr int PLAY_LOOKAHEAD_CHUNKS = 2;
    static constexpr int SEEK_FALLBACK_BACK_CHUNKS = 1;
    static constexpr bool ENABLE_INITIAL_TAIL_DOWNLOAD = false;
    static constexpr int RETRY_BASE_DELAY = 1000;
    static constexpr int RETRY_MAX_DELAY = 4000;
    static constexpr int REQUEST_TIMEOUT = 15000;
    static constexpr int MAX_CONCURRENT = 2;
    static constexpr int FATAL_MAX_RETRIES = 3;
    static constexpr int RECOVERABLE_MAX_RETRIES = 10;
    static constexpr int COOLDOWN_THRESHOLD = 3;
    static constexpr int COOLDOWN_BASE_DELAY = 3000;
    static constexpr int COOLDOWN_MAX_DELAY = 12000;
    static constexpr int COOLDOWN_JITTER = 1000;
    static constexpr int COOLDOWN_STAGGER_MS = 80;
    static constexpr float CHUNK_WRITE_GRACE_MS = 3000;
    static constexpr std::int64_t FULL_BUFFER_LIMIT = 20971520;
    static constexpr bool ENABLE_CACHE = true;
    static constexpr std::int64_t CACHE_LIMIT = 104857600;
    static constexpr std::int64_t CACHE_FILE_LIMIT = 52428800;
    static constexpr const char* DEFAULT_CACHE_FOLDER = "vireo_cache";
    /// In each video's folder: the identity that the folder belongs to. Not a "*.bin", so that neither the
    /// size walk nor the clearing counts it.
    static constexpr const char* IDENTITY_FILE = ".identity";
    static constexpr bool CACHE_WHEN_OVER_LIMIT = false;
    /// The largest file that streams: beyond it, the size counts as unknown.
    static constexpr std::int64_t MOST_FILE_SIZE = std::int64_t(4) << 30;

    StreamDownloadManager() = default;
    StreamDownloadManager(const StreamDownloadManager&) = delete;
    ~StreamDownloadManager();

    /// Learns the file's size and version and claims its cache folder. Throws when the size is unknown.
    Routine Init(std::string url, int chunkSize);
    /// Notes which chunks the disk holds; ProbedChunkCount tells how many.
    Routine ProbeCachedChunks();
    /// Delivers the chunks that cover the first `size` bytes.
    Routine DownloadInitialData(int size);
    /// Fetches the chunks in order, at most LOOKAHEAD_CHUNKS beyond the one being read. It ends after the
    /// last chunk, and starts again from the chunk being read when that moves back, as after a loop.
    void StartBackgroundDownload();
    void PauseBackgroundDownload();
    /// Delivers the chunks that hold the byte range first, or gives them up. The background download goes
    /// on from the first of them, also backwards.
    Routine PriorityDownload(std::int64_t position, int size);
    /// Forgets having delivered the chunks of [rangeStart, rangeEnd) that the decoder no longer holds; with a
    /// negative bound, of all chunks older than the grace period.
    void SyncEvictedChunks(const IVireoDecoder& decoder, int rangeStart, int rangeEnd);
    void ForceMarkChunksNotDownloaded(std::int64_t position, int size);
    /// Moves the background loop's window with the reading, forward or, after a loop or a seek, back.
    void UpdateReadPosition(std::int64_t bytePosition);
    void SetOnChunkDownloaded(ChunkCallback callback) { m_onChunkDownloaded = std::move(callback); }
    /// Lets the background loop forget a delivered chunk that the receiver dropped before it passes over it.
    void SetHeldQuery(HeldQuery query) { m_isHeld = std::move(query); }
    int GetExpectedChunkSize(int chunkIndex) const;
    /// Empty when the video is not cached.
    std::filesystem::path GetChunkCachePath(int chunkIndex) const;
    /// Chunks at the end of the file that the initial data also fetches: none.
    static int GetInitialTailChunks(std::int64_t totalSize);
    void Destroy();

    std::int64_t TotalSize() const { return m_totalSize; }
    int ChunkSize() const { return m_chunkSize; }
    int ChunkCount() const { return m_chunkCount; }
    int DownloadedChunkCount() const { return static_cast<int>(m_downloadedChunks.size()); }
    bool IsFullyDownloaded() const { return DownloadedChunkCount() >= m_chunkCount; }
    bool LoadedFromCache() const { return m_loadedFromCache; }
    bool IsDestroyed() const { return m_destroyed; }
    int ProbedChunkCount() const { return m_probedChunkCount; }
    bool IsChunkAbandoned(int chunkIndex) const { return m_abandonedChunks.contains(chunkIndex); }
    /// The last failure of a chunk given up for good, as the play that waits for it must hear: its retries
    /// ran out on a fatal failure, or ran out twice. Once for each chunk; none before, after or else.
    std::optional<std::string> TakeGiveUpNotice(int chunkIndex);
    const std::string& Url() const { return m_url; }
    /// Empty when the video is not cached.
    const std::filesystem::path& CacheDir() const { return m_cacheDir; }

    /// The custom base folder, else the data folder's "vireo_cache". Set: empty returns to the default, and
    /// a relative folder lies under the data folder.
    static std::filesystem::path CacheBasePath();
    static void SetCacheBasePath(std::optional<std::string> path);
    /// The folder of a video's identity, "url|size|version".
    static std::filesystem::path GetCacheDir(std::string_view identity);
    /// 31 times the value so far plus each UTF-16 unit, in 32 bits, in lower-case hexadecimal.
    static std::string SimpleHash(std::string_view text);
    /// Deletes whole folders, the least recently used first, until at most `maxSizeBytes` are left; all of
    /// them for 0 or less. Only a base folder strictly inside the data folder is cleared.
    static void ClearAllCache(std::int64_t maxSizeBytes);
    static std::int64_t ComputeCacheBytes();
    /// The running total of the cache's bytes; negative while unknown.
    static std::int64_t TotalCacheBytes();
    /// Recomputes the running total on a worker.
    static void NotifyCacheChanged();
    /// Adds a write to the running total, while it is known. Any thread.
    static void TrackCacheWrite(std::int64_t bytes);
    /// Chunk requests of the process on the network now.
    static std::size_t RequestsInFlight() { return InflightDownloads().size(); }
    /// Forgets the running total, the shared requests and the custom folder, for tests.
    static void ResetProcessState();

    /// Injected in tests: draws the cool-down's jitter, from 0 to 999.
    static std::function<int()> jitter;

private:
    using Self = std::shared_ptr<StreamDownloadManager>;
    struct Inflight;
    class CacheFolder;
    /// The abandonments of a chunk, and the last failure.
    struct GivenUp {
        int times = 0;
        bool fatal = false;
        std::string failure;
    };
    /// By address, chunk size, chunk and the file's size and version, while the request that made an entry
    /// runs.
    static std::map<std::string, std::shared_ptr<Inflight>>& InflightDownloads();

    static Routine InitSteps(Self self, std::string url, int chunkSize);
    static Routine ClaimCacheFolder(Self self, std::string identity);
    static Routine ProbeSteps(Self self);
    static Routine InitialSteps(Self self, int size);
    static Routine PrioritySteps(Self self, std::int64_t position, int size);
    static Routine SequentialDownloadLoop(Self self);
    static Routine DownloadChunk(Self self, int chunkIndex);
    static Routine FetchChunkWithRetry(Self self, int chunkIndex, std::shared_ptr<Bytes> result);
    static Routine WaitForCooldown(Self self);
    static Routine DelayAsync(Self self, double milliseconds);
    static bool IsFatalStatus(int status) { return status >= 400 && status <= 499; }

    RoutineHandle Start(Routine routine) const;
    void WriteChunk(int chunkIndex, const Bytes& data, bool fromCache);
    void CacheChunk(int chunkIndex, const Bytes& data) const;
    bool InGracePeriod(int chunkIndex, double now) const;
    bool IsBusy(int chunkIndex) const;
    bool IsBusyAfterSync(int chunkIndex);
    void RestartSequentialFrom(int chunkIndex);
    void StartCooldown();
    void GiveUp(int chunkIndex, bool fatal, const std::string& failure);
    static void ClearOldest(const std::vector<std::filesystem::path>& folders, std::int64_t maxSizeBytes);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);

    std::string m_url;
    std::int64_t m_totalSize = 0;
    int m_chunkSize = 0;
    int m_chunkCount = 0;
    Validators m_validators;
    std::set<int> m_downloadedChunks;
    std::set<int> m_pendingChunks;
    std::set<int> m_abandonedChunks;
    /// Until the chunk is delivered.
    std::map<int, GivenUp> m_givenUp;
    std::set<int> m_noticedChunks;
    std::map<int, double> m_chunkWriteTime;
    /// Filled by the probe's worker, so locked.
    mutable std::mutex m_cachedLock;
    std::set<int> m_cachedChunks;
    int m_sequentialIndex = 0;
    bool m_isSequentialRunning = false;
    /// Started and not paused: a loop that ended at the last chunk starts again when the reading moves back.
    bool m_backgroundWanted = false;
    bool m_isPriorityRunning = false;
    int m_priorityVersion = 0;
    bool m_destroyed = false;
    int m_freeSlots = MAX_CONCURRENT;
    int m_consecutiveFailures = 0;
    /// On the engine's real clock, which never runs backwards.
    double m_cooldownUntil = 0;
    int m_cooldownStaggerCounter = 0;
    bool m_cacheEnabled = ENABLE_CACHE;
    /// Held while the manager, or a chunk write of it, may still use the folder.
    std::shared_ptr<CacheFolder> m_cacheFolder;
    std::filesystem::path m_cacheDir;
    bool m_loadedFromCache = false;
    int m_probedChunkCount = 0;
    Bytes m_fullBuffer;
    int m_currentReadChunk = 0;
    int m_lookaheadChunks = LOOKAHEAD_CHUNKS;
    ChunkCallback m_onChunkDownloaded;
    HeldQuery m_isHeld;
};

} // namespace Game
