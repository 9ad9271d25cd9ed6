/*
 * Downloads a video in chunks of one size by ranged HTTP requests, hands each chunk to a receiver
 * callback and keeps copies on disk for later plays. Init must finish first: it learns the size
 * and validators that later answers are checked against. The initial, background and priority
 * downloads then all go through DownloadChunk, which tries the disk, if a probe found the chunk
 * there, before the network. Sets of chunk indices keep one manager from fetching a chunk twice at
 * a time, and a static table lets managers of the same file version share a request. The cache's
 * total and base folder belong to the process.
 */
#include "game/media/video/stream/StreamDownloadManager.h"

#include "base/http/HttpTransfer.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/host/Application.h"
#include "engine/math/Random.h"
#include "engine/scene/routines/Task.h"
#include "game/core/CoroutineProxy.h"
#include "game/media/video/IVireoDecoder.h"
#include "game/media/video/VireoLogConfig.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <regex>

namespace Game {
namespace {

using Bytes = StreamDownloadManager::Bytes;
using FetchError = StreamDownloadManager::FetchError;
using FetchException = StreamDownloadManager::FetchException;

constexpr double kMebibyte = 1024.0 * 1024.0;
constexpr double kGraceSeconds = StreamDownloadManager::CHUNK_WRITE_GRACE_MS / 1000.0;

using Validators = StreamDownloadManager::Validators;

// What is learned of the file before its first chunk; later answers must agree with both parts.
struct Meta {
    std::int64_t size = 0;
    Validators validators;
};

// The bytes are shared, not copied, so several managers that waited for one request can hold the
// same answer.
struct RangeAnswer {
    Bytes chunk;
    /// The whole file, when the server ignored the range.
    Bytes whole;
};

struct ProcessState {
    // Stays -1 until a first count has finished. TrackCacheWrite leaves a negative value alone, so
    // that a single write does not pass for the whole cache.
    std::atomic<std::int64_t> totalCacheBytes = -1;
    // Recounts posted but not finished; Init waits for zero before it compares the total with the
    // limit.
    std::atomic<int> pendingRefreshes = 0;
    // Held over both the walk and the store, so that a slow recount cannot overwrite the sum of
    // one that began after it.
    std::mutex refreshLock;
    std::optional<std::string> customBasePath;
};

ProcessState& Process() {
    static ProcessState state;
    return state;
}

// The timeout constant is in milliseconds and the request takes seconds, hence the division.
Base::HttpRequest RequestFor(const std::string& url, Base::HttpMethod method) {
    return {.url = url, .method = method, .timeout = StreamDownloadManager::REQUEST_TIMEOUT / 1000.0};
}

/// The file's size that a "Content-Range" names; -1 for one too large, none when it names none.
std::optional<std::int64_t> TotalIn(const Base::HttpResponse& response) {
    static const std::regex total("/(\\d+)");
    const std::string range = response.Header("Content-Range").value_or("");
    std::smatch match;
    if (!std::regex_search(range, match, total))
        return std::nullopt;
    // A number too large becomes -1 and not none: with none, SizeFrom would fall back to the
    // Content-Length, which for a one-byte range is 1. Init then rejects the -1.
    return TryParse<std::int64_t>(match[1].str()).value_or(-1);
}

// Content-Range goes first because an answer to "bytes=0-0" has a Content-Length of 1, while the
// range's total names the whole file. An empty file counts as one of unknown size.
std::int64_t SizeFrom(const Base::HttpResponse& response) {
    if (const auto total = TotalIn(response))
        return *total;
    if (response.contentLength < 1)
        throw Base::IoError("Cannot determine file size: no Content-Range or Content-Length");
    return response.contentLength;
}

// The ranged GET stops after the headers, whatever the server sends after them.
Meta SendMetaRequest(const std::string& url, bool useHead, std::stop_token stop) {
    Base::HttpRequest request = RequestFor(url, useHead ? Base::HttpMethod::Head : Base::HttpMethod::Get);
    if (!useHead)
        request.headers.emplace_back("Range", "bytes=0-0");
    Base::HttpTransfer transfer(std::move(request), [](std::string_view) { return false; });
    while (transfer.Wait(stop))
        continue;
    const Base::HttpResponse& response = transfer.Response();
    // Another failure beside a good status is passed over: the headers have arrived, and they are
    // all that is needed here.
    if (response.status == 0 || response.status >= 400 || response.failure == Base::HttpFailure::Cancelled)
        throw Base::IoError(response.status >= 400 ? Format("HTTP {0}", response.status) : response.error);
    return {SizeFrom(response),
            {response.Header("ETag").value_or(""), response.Header("Last-Modified").value_or("")}};
}

// Any failure of the HEAD leads to the ranged GET, including an answer that names no size. What
// the second request throws goes to the caller.
Meta GetFileMeta(const std::string& url, std::stop_token stop) {
    try {
        return SendMetaRequest(url, true, stop);
    } catch (const std::exception& error) {
        VireoLogConfig::LogWarning("StreamDownload",
                                   std::string("HEAD 请求失败，回退 Range:0-0: ") + error.what());
    }
    return SendMetaRequest(url, false, stop);
}

/// The "*.bin" files in one folder; what cannot be read counts nothing.
std::int64_t SumOfChunks(const std::filesystem::path& folder) {
    std::int64_t total = 0;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        // The extension keeps side files such as ".lastaccess" out of the sum.
        if (file.path().extension() == ".bin" && file.is_regular_file(error))
            total += static_cast<std::int64_t>(file.file_size(error));
    }
    return total;
}

/// Of the base folder's subfolders, not deeper.
std::int64_t SumOfChunkFiles(const std::filesystem::path& base) {
    std::int64_t total = 0;
    std::error_code error;
    for (const auto& folder : std::filesystem::directory_iterator(base, error)) {
        if (folder.is_directory(error))
            total += SumOfChunks(folder.path());
    }
    return total;
}

// Both ends are inclusive, as in an HTTP range: 100 to 199 gives 100 bytes. The part is copied, so
// a chunk does not keep the whole file in memory. A start beyond the end of the text makes substr
// throw.
Bytes Slice(const std::string& whole, std::int64_t start, std::int64_t end) {
    return std::make_shared<const std::string>(whole.substr(start, end - start + 1));
}

// 404 is Fatal and 503 Recoverable; an unexpected 302 is Recoverable too. The kind chooses which
// retry limit FetchChunkWithRetry counts against.
FetchError KindOfStatus(int status) {
    return status >= 400 && status <= 499 ? FetchError::Fatal : FetchError::Recoverable;
}

/// A range from the file as it was at the start, else the whole file as it is now: by a strong ETag, else by
/// the date; none when the server gave neither.
std::optional<std::string> IfRangeOf(const Validators& start) {
    // If-Range demands a strong comparison, so a weak tag such as W/"abc" cannot be sent and the
    // date is used in its place.
    if (!start.etag.empty() && !start.etag.starts_with("W/"))
        return start.etag;
    if (!start.lastModified.empty())
        return start.lastModified;
    return std::nullopt;
}

// W/"abc" becomes "abc". The result points into the argument's text, which must outlive it.
std::string_view WithoutWeakness(std::string_view etag) {
    return etag.starts_with("W/") ? etag.substr(2) : etag;
}

/// The answer's version when it is not the start's: by the ETags when both have one, else by the dates.
/// ETags compare without their weakness, which a server may add as it compresses.
std::optional<std::string> OtherVersion(const Base::HttpResponse& response, const Validators& start) {
    const auto etag = response.Header("ETag");
    // Once both sides have an ETag it decides alone: a file with a new date but the same tag
    // counts as unchanged.
    if (etag && !start.etag.empty())
        return WithoutWeakness(*etag) == WithoutWeakness(start.etag) ? std::nullopt : etag;
    const auto date = response.Header("Last-Modified");
    if (date && !start.lastModified.empty() && *date != start.lastModified)
        return date;
    // A validator missing on either side proves no change, so the answer passes.
    return std::nullopt;
}

/// Why an answer is refused by its headers alone, before a byte of its body is taken: it is of another
/// version of the file than the play started with, or a whole file too large to keep. A size that
/// contradicts the start's is final, as every later answer will.
std::optional<FetchException> RefusalOf(const Base::HttpResponse& response, const Validators& start,
                                        std::int64_t total) {
    const int status = response.status;
    // Other statuses tell nothing about the file; RangeRequest turns them into an HTTP error of
    // their own kind.
    if (status != 200 && status != 206 && status != 416)
        return std::nullopt;
    std::optional<std::int64_t> size = TotalIn(response);
    // A whole answer is measured by its Content-Length; without one the size is unknown and only
    // the versions are compared.
    if (status == 200)
        size = response.contentLength >= 0 ? std::optional(response.contentLength) : std::nullopt;
    if (size && *size != total)
        return FetchException(
            Format("the file changed on the server: it has {0} bytes, not {1} as at the start", *size, total),
            FetchError::Fatal, true);
    // A 416 is an error answer, so its validators are not compared, only the size it names. Unlike
    // a wrong size, another version is not marked final, so it is tried again up to the fatal
    // limit.
    if (const auto version = status == 416 ? std::nullopt : OtherVersion(response, start))
        return FetchException(Format("the file changed on the server: its version is {0}, not {1} as at the "
                                     "start",
                                     *version, start.Version()),
                              FetchError::Fatal);
    // RangeRequest would gather the whole body in memory, so the limit must apply before the body
    // arrives.
    if (status == 200 && total > StreamDownloadManager::FULL_BUFFER_LIMIT)
        return FetchException(
            Format("Server does not support Range and file size {0} exceeds FULL_BUFFER_LIMIT {1}", total,
                   StreamDownloadManager::FULL_BUFFER_LIMIT),
            FetchError::Fatal);
    return std::nullopt;
}

// Reads at most the chunk, or the whole file, and one byte more: a longer body is as wrong as a shorter one.
// A refused answer is not read at all.
RangeAnswer RangeRequest(const std::string& url, std::int64_t start, std::int64_t end, std::int64_t total,
                         const Validators& validators, std::stop_token stop) {
    Base::HttpRequest request = RequestFor(url, Base::HttpMethod::Get);
    // Both ends are inclusive: with chunks of 100 bytes, chunk 2 is "bytes=200-299".
    request.headers.emplace_back("Range", Format("bytes={0}-{1}", start, end));
    if (const auto condition = IfRangeOf(validators))
        request.headers.emplace_back("If-Range", *condition);
    const std::int64_t length = end - start + 1;
    std::string body;
    bool judged = false;
    std::optional<FetchException> refusal;
    // Runs RefusalOf on the first call only and repeats that verdict afterwards, so it may be
    // called for each piece of the body and once more at the end.
    const auto judge = [&](const Base::HttpResponse& response) {
        if (!std::exchange(judged, true))
            refusal = RefusalOf(response, validators, total);
        return !refusal;
    };
    // The callback needs the transfer that it is itself passed to, so it goes through this
    // pointer, which must be set before the callback first runs.
    Base::HttpTransfer* self = nullptr;
    Base::HttpTransfer transfer(std::move(request), [&](std::string_view bytes) {
        const int status = self->Response().status;
        if (!judge(self->Response()) || (status != 200 && status != 206))
            return false;
        // For a 206 to a chunk of 100 bytes this is 101: the extra byte is enough to fail the
        // length test below, and a server that keeps sending is cut off there.
        const auto most = static_cast<std::size_t>((status == 206 ? length : total) + 1);
        body.append(bytes.substr(0, most - body.size()));
        return body.size() < most;
    });
    self = &transfer;
    while (transfer.Wait(stop))
        continue;
    const Base::HttpResponse& response = transfer.Response();
    // An answer without a body never reached the callback, so it is judged here.
    if (response.status != 0)
        judge(response);
    // This goes before the length tests: a refusal stops the transfer, and the missing body would
    // otherwise look like a recoverable read error.
    if (refusal)
        throw *refusal;
    if (response.status == 0)
        throw FetchException("Network: " + response.error, FetchError::Recoverable);
    if (response.status == 206) {
        // The length alone would not do: another range of the same length would put wrong bytes
        // into the video.
        if (!Base::IsContentRangeFrom(response.Header("Content-Range").value_or(""), start, total))
            throw FetchException("IO: the answer's range is not the chunk's", FetchError::Recoverable);
        // Catches a connection that broke off as well as the one byte too many that the callback
        // lets in.
        if (static_cast<std::int64_t>(body.size()) != length)
            throw FetchException(Format("IO: {0} bytes for a chunk of {1}", body.size(), length),
                                 FetchError::Recoverable);
        return {std::make_shared<const std::string>(std::move(body)), nullptr};
    }
    if (response.status == 200) {
        if (static_cast<std::int64_t>(body.size()) != total)
            throw FetchException(Format("IO: {0} bytes for a file of {1}", body.size(), total),
                                 FetchError::Recoverable);
        auto whole = std::make_shared<const std::string>(std::move(body));
        // The whole file travels along with the chunk, so that the manager can cut later chunks
        // from it without a request.
        return {Slice(*whole, start, end), whole};
    }
    // A 416 that was not refused ends here too and is Fatal as a 4xx.
    throw FetchException(Format("HTTP {0}", response.status), KindOfStatus(response.status));
}

} // namespace

/// One video's folder of the cache, held by the managers of its identity and by their chunk writes. While
/// anything holds it, no other identity of the process gets the folder. Any thread.
class StreamDownloadManager::CacheFolder {
public:
    /// Null while the folder is held for another identity.
    static std::shared_ptr<CacheFolder> Hold(const std::filesystem::path& path, const std::string& identity);

    CacheFolder(std::filesystem::path path, std::string identity)
        : m_path(std::move(path)), m_identity(std::move(identity)) {}
    ~CacheFolder();

    const std::filesystem::path& Path() const { return m_path; }
    /// Empties a folder that belongs to another identity, or to none, and marks it as this identity's.
    /// False when that fails, and then the folder must not be used. Blocks on the disk.
    bool Claim();
    /// Marks the folder again when a clearing has removed it since, before a chunk is written into it.
    /// Throws IoError.
    void MarkAgain();

private:
    using Registry = std::map<std::filesystem::path, std::weak_ptr<CacheFolder>>;
    // Guards the registry of all folders; m_lock guards the files of one.
    static std::mutex& RegistryLock();
    // Weak pointers, so that the registry itself does not keep a folder held.
    static Registry& Held();
    bool IsMarked() const;

    std::filesystem::path m_path;
    std::string m_identity;
    // Keeps Claim and MarkAgain apart when they run on different worker threads for the same
    // folder.
    std::mutex m_lock;
};

std::mutex& StreamDownloadManager::CacheFolder::RegistryLock() {
    static std::mutex lock;
    return lock;
}

StreamDownloadManager::CacheFolder::Registry& StreamDownloadManager::CacheFolder::Held() {
    static Registry held;
    return held;
}

std::shared_ptr<StreamDownloadManager::CacheFolder>
StreamDownloadManager::CacheFolder::Hold(const std::filesystem::path& path, const std::string& identity) {
    // Declared before the lock, so that a last reference that it turns out to be lets go after the lock.
    std::shared_ptr<CacheFolder> held;
    const std::lock_guard lock(RegistryLock());
    // A new path gets an empty entry here, which lock() reads as not held.
    std::weak_ptr<CacheFolder>& entry = Held()[path];
    held = entry.lock();
    // Two identities can have the same 32-bit hash and so the same folder. The later one gets null
    // and plays from memory only.
    if (held)
        return held->m_identity == identity ? held : nullptr;
    held = std::make_shared<CacheFolder>(path, identity);
    entry = held;
    return held;
}

// Before this lock is gained, Hold may have put a new object under the same path. Its entry is not
// expired and must stay, or another identity could take a folder in use. As the registry lock is
// taken here, no last reference may be dropped by code that already holds it.
StreamDownloadManager::CacheFolder::~CacheFolder() {
    const std::lock_guard lock(RegistryLock());
    if (const auto entry = Held().find(m_path); entry != Held().end() && entry->second.expired())
        Held().erase(entry);
}

// A marker that is missing or cannot be read counts as another identity's.
bool StreamDownloadManager::CacheFolder::IsMarked() const {
    try {
        return ReadFileOfAtMost(m_path / IDENTITY_FILE, m_identity.size()) == m_identity;
    } catch (const IoError&) {
        return false;
    }
}

bool StreamDownloadManager::CacheFolder::Claim() {
    const std::lock_guard lock(m_lock);
    // A second manager of the same identity comes here after the first and keeps the chunks
    // already there.
    if (IsMarked())
        return true;
    std::error_code error;
    if (std::filesystem::exists(m_path, error)) {
        // Chunk files are named only by index, such as c0.bin, so those of another video would be
        // read as this one's wherever the sizes agree.
        std::filesystem::remove_all(m_path, error);
        if (error)
            return false;
        VireoLogConfig::Log("StreamDownload", "缓存目录属于另一视频, 已清空: " + m_path.string());
    }
    try {
        // The mark comes after the emptying, so a failure halfway never leaves this identity's
        // mark on another video's chunks.
        WriteFile(m_path / IDENTITY_FILE, m_identity);
    } catch (const IoError&) {
        return false;
    }
    return true;
}

void StreamDownloadManager::CacheFolder::MarkAgain() {
    const std::lock_guard lock(m_lock);
    std::error_code error;
    // That the marker exists is enough: while this object lives, no other identity in the process
    // can hold the folder and mark it.
    if (!std::filesystem::exists(m_path / IDENTITY_FILE, error))
        WriteFile(m_path / IDENTITY_FILE, m_identity);
}

// One network request and its outcome, shared by every manager that waits for the same chunk of
// the same version.
struct StreamDownloadManager::Inflight {
    std::optional<Task<RangeAnswer>> task;
    bool taken = false;
    RangeAnswer answer;
    std::exception_ptr error;

    // Takes the task's result on the first call and keeps it, or the exception, so that each
    // further waiter gets the same outcome. Call it only once the task is done, and from one
    // thread, since nothing here is locked.
    RangeAnswer Result() {
        if (!taken) {
            taken = true;
            try {
                answer = task->Take();
            } catch (const std::exception&) {
                error = std::current_exception();
            }
        }
        if (error)
            std::rethrow_exception(error);
        return answer;
    }
};

// The routine that starts a request adds its entry and removes it after the answer. The table has
// no lock, so it must stay on the thread that runs the routines.
std::map<std::string, std::shared_ptr<StreamDownloadManager::Inflight>>&
StreamDownloadManager::InflightDownloads() {
    static std::map<std::string, std::shared_ptr<Inflight>> table;
    return table;
}

// Can be replaced; StartCooldown clamps what it returns, so a replacement cannot lengthen the wait
// beyond the jitter's range.
std::function<int()> StreamDownloadManager::jitter = [] {
    return Random::Shared().Range(0, COOLDOWN_JITTER);
};

StreamDownloadManager::~StreamDownloadManager() = default;

void StreamDownloadManager::Log(std::string_view message) {
    VireoLogConfig::Log("StreamDownload", message);
}

void StreamDownloadManager::LogWarning(std::string_view message) {
    VireoLogConfig::LogWarning("StreamDownload", message);
}

// Nothing in this class stops a routine once started. Destroy works through a flag, which is why
// the routines test m_destroyed after their waits.
RoutineHandle StreamDownloadManager::Start(Routine routine) const {
    return CoroutineProxy::Instance()->StartRoutine(std::move(routine));
}

// The steps are static and take a shared pointer by value, so the manager stays alive until its
// routine ends, even when its owner lets go of it earlier. The manager must itself be owned by a
// shared_ptr, or shared_from_this throws.
Routine StreamDownloadManager::Init(std::string url, int chunkSize) {
    return InitSteps(shared_from_this(), std::move(url), chunkSize);
}

Routine StreamDownloadManager::InitSteps(Self self, std::string url, int chunkSize) {
    if (chunkSize <= 0)
        throw ArgumentError("the chunk size must be positive");
    self->m_url = url;
    self->m_chunkSize = chunkSize;
    // Makes a manager usable again after Destroy.
    self->m_destroyed = false;
    self->m_loadedFromCache = false;
    self->m_consecutiveFailures = 0;
    self->m_cooldownUntil = 0;
    self->m_abandonedChunks.clear();

    auto meta = RunTask([url](std::stop_token stop) { return GetFileMeta(url, stop); });
    const Meta found = co_await meta;
    // Destroy may have run during the wait, and a destroyed manager must not be filled again.
    if (self->m_destroyed)
        co_return;
    // A size beyond what streams counts as unknown, before it could overflow the chunk count.
    if (found.size <= 0 || found.size > MOST_FILE_SIZE)
        throw IoError("[StreamDownloadManager] 无法获取文件大小");
    // From here on these two are the measure for every answer: RefusalOf compares with them, and
    // they are part of the key under which requests are shared.
    self->m_totalSize = found.size;
    self->m_validators = found.validators;
    const double megabytes = static_cast<double>(found.size) / kMebibyte;
    if (found.size > CACHE_FILE_LIMIT) {
        self->m_cacheEnabled = false;
        Log(Format("视频 {0:F1}MB 超过缓存阈值 {1:F0}MB, 仅内存播放", megabytes,
                   CACHE_FILE_LIMIT / kMebibyte));
    }
    if (self->m_cacheEnabled) {
        // A negative total means that the cache has not been counted yet in this process.
        if (TotalCacheBytes() < 0)
            NotifyCacheChanged();
        // Without this wait the total could still be -1, or date from before a clearing, and the
        // limit would be judged by it.
        const Wait condition = Until([] { return Process().pendingRefreshes == 0; });
        co_await condition;
        const std::int64_t total = std::max<std::int64_t>(TotalCacheBytes(), 0);
        std::string line =
            Format("当前缓存 {0:F1}MB / 上限 {1:F0}MB", total / kMebibyte, CACHE_LIMIT / kMebibyte);
        // At the limit nothing is removed to make room. The video gets no folder at all, so chunks
        // of it from an earlier play are not read either.
        if (total >= CACHE_LIMIT) {
            line += ", 已达上限, 本视频仅内存播放";
            self->m_cacheEnabled = false;
        }
        Log(line);
    }
    // With size and version in the identity, a file replaced under the same URL gets another
    // identity, so its old chunks are not reused.
    std::string identity = Format("{0}|{1}|{2}", url, found.size, found.validators.Version());
    // Players of other chunk sizes must not read each other's files; the default keeps the folders it had.
    if (chunkSize != DEFAULT_CHUNK_SIZE)
        identity += Format("|{0}", chunkSize);
    // A folder kept from an earlier Init is let go first, or Hold could find the path still taken
    // by the old identity.
    self->m_cacheFolder = nullptr;
    if (self->m_cacheEnabled) {
        const Routine claim = ClaimCacheFolder(self, std::move(identity));
        co_await claim;
        if (self->m_destroyed)
            co_return;
    }
    // An empty path stands for no disk cache, and ProbeSteps tests for it.
    self->m_cacheDir = self->m_cacheFolder ? self->m_cacheFolder->Path() : std::filesystem::path();
    // Rounds up: 1050 bytes in chunks of 100 give (1050 + 99) / 100 = 11 chunks, the last of 50
    // bytes.
    self->m_chunkCount = static_cast<int>((found.size + chunkSize - 1) / chunkSize);
    self->m_downloadedChunks.clear();
    self->m_sequentialIndex = 0;
    Log(Format("初始化完成: url={0}, totalSize={1}, chunkSize={2}, chunkCount={3}", url, found.size,
               chunkSize, self->m_chunkCount));
    Log("缓存基础路径: " + CacheBasePath().string());
    if (self->m_cacheEnabled && !self->m_cacheDir.empty())
        Log("缓存目录: " + self->m_cacheDir.string());
    else
        Log(Format("缓存已禁用 (cacheEnabled={0}, 文件大小={1:F1}MB, 阈值={2:F0}MB)",
                   self->m_cacheEnabled ? "True" : "False", megabytes, CACHE_FILE_LIMIT / kMebibyte));
}

// Hold reserves the folder within the process at once; Claim, which blocks on the disk, then runs
// as a task. When either fails the video still plays, only without the disk cache.
Routine StreamDownloadManager::ClaimCacheFolder(Self self, std::string identity) {
    const std::filesystem::path path = GetCacheDir(identity);
    std::shared_ptr<CacheFolder> folder = CacheFolder::Hold(path, identity);
    if (!folder) {
        Log("缓存目录正被另一视频使用, 本视频仅内存播放: " + path.string());
        self->m_cacheEnabled = false;
        co_return;
    }
    // The task has its own reference, so the folder stays reserved while it is being emptied, even
    // if the manager goes away.
    auto claim = RunTask([folder] { return folder->Claim(); });
    if (co_await claim)
        self->m_cacheFolder = std::move(folder);
    else
        self->m_cacheEnabled = false;
}

// Does not wait for anything: running routines end when they next test the flag, and without the
// callback nothing more is delivered. Requests under way go on, as other managers may be waiting
// for them.
void StreamDownloadManager::Destroy() {
    m_destroyed = true;
    // Chunk writes already posted hold the folder themselves and still finish under the same
    // identity.
    m_cacheFolder = nullptr;
    m_isSequentialRunning = false;
    m_isPriorityRunning = false;
    m_downloadedChunks.clear();
    m_pendingChunks.clear();
    m_chunkWriteTime.clear();
    {
        const std::lock_guard lock(m_cachedLock);
        m_cachedChunks.clear();
    }
    m_abandonedChunks.clear();
    m_givenUp.clear();
    m_noticedChunks.clear();
    m_onChunkDownloaded = nullptr;
    m_isHeld = nullptr;
    m_fullBuffer = nullptr;
    m_consecutiveFailures = 0;
    m_cooldownUntil = 0;
    Log("已销毁");
}

// With 1050 bytes in chunks of 100, chunk 10 has 50 bytes. With 1000 bytes the remainder for chunk
// 9 is 0, which means a full last chunk.
int StreamDownloadManager::GetExpectedChunkSize(int chunkIndex) const {
    if (chunkIndex == m_chunkCount - 1) {
        const auto rest = static_cast<int>(m_totalSize % m_chunkSize);
        return rest == 0 ? m_chunkSize : rest;
    }
    return m_chunkSize;
}

std::filesystem::path StreamDownloadManager::GetChunkCachePath(int chunkIndex) const {
    return m_cacheDir.empty() ? std::filesystem::path() : m_cacheDir / Format("c{0}.bin", chunkIndex);
}

int StreamDownloadManager::GetInitialTailChunks(std::int64_t) {
    return ENABLE_INITIAL_TAIL_DOWNLOAD ? 1 : 0;
}

// Cache

std::filesystem::path StreamDownloadManager::CacheBasePath() {
    const auto& custom = Process().customBasePath;
    if (!custom)
        return Application::DataFolder() / DEFAULT_CACHE_FOLDER;
    // An absolute custom path replaces the data folder in this join, so the base can lie outside
    // it; ClearAllCache tests for that.
    return Application::DataFolder() / *custom;
}

// An empty path counts as none, or the data folder itself would become the base. Managers already
// started keep the folder they claimed.
void StreamDownloadManager::SetCacheBasePath(std::optional<std::string> path) {
    if (!path || path->empty())
        Process().customBasePath.reset();
    else
        Process().customBasePath = std::move(path);
}

std::filesystem::path StreamDownloadManager::GetCacheDir(std::string_view identity) {
    return CacheBasePath() / SimpleHash(identity);
}

// Multiplies by 31 and adds each UTF-16 unit, wrapping at 32 bits: "ab" gives 97 * 31 + 98 = 3105,
// the folder "c21". Different texts can collide, so a folder also stores its full identity.
std::string StreamDownloadManager::SimpleHash(std::string_view text) {
    std::uint32_t hash = 0;
    for (const char16_t unit : ToUtf16(text))
        hash = hash * 31 + unit;
    return Format("{0:x}", static_cast<std::int64_t>(hash));
}

Routine StreamDownloadManager::ProbeCachedChunks() {
    return ProbeSteps(shared_from_this());
}

// Looks only at which files exist; DownloadChunk checks their sizes when it reads them. Init must
// have run, as it sets the folder and the chunk count.
Routine StreamDownloadManager::ProbeSteps(Self self) {
    self->m_probedChunkCount = 0;
    if (!self->m_cacheEnabled || self->m_chunkCount < 1 || self->m_cacheDir.empty())
        co_return;
    {
        const std::lock_guard lock(self->m_cachedLock);
        self->m_cachedChunks.clear();
    }
    // The task works on copies and on a set of its own, so it touches nothing of the manager's
    // from another thread.
    auto probe = RunTask([folder = self->m_cacheDir, count = self->m_chunkCount] {
        std::set<int> found;
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            return found;
        for (int index = 0; index < count; ++index) {
            if (std::filesystem::exists(folder / Format("c{0}.bin", index), error))
                found.insert(index);
            else if (error) {
                VireoLogConfig::LogWarning("StreamDownload", "缓存探测失败: " + error.message());
                // What was found so far still counts; the chunks after it are fetched from the
                // network.
                break;
            }
        }
        return found;
    });
    std::set<int> found = co_await probe;
    if (self->m_destroyed)
        co_return;
    self->m_probedChunkCount = static_cast<int>(found.size());
    {
        const std::lock_guard lock(self->m_cachedLock);
        self->m_cachedChunks = std::move(found);
    }
    if (self->m_probedChunkCount > 0) {
        self->m_loadedFromCache = true;
        Log(Format("探测到 {0}/{1} chunks 本地缓存", self->m_probedChunkCount, self->m_chunkCount));
    }
}

// The posted job owns all it needs, so it can finish after the manager is gone. A failed write is
// dropped: the chunk was already delivered and is only missing from the next play's cache.
void StreamDownloadManager::CacheChunk(int chunkIndex, const Bytes& data) const {
    if (!m_cacheEnabled || !m_cacheFolder)
        return;
    Workers().Post([folder = m_cacheFolder, path = GetChunkCachePath(chunkIndex), data](std::stop_token) {
        try {
            // A clearing may have removed the folder since it was claimed. Without a new mark the
            // next Claim would take the chunks written from now on for another video's and delete
            // them.
            folder->MarkAgain();
            WriteFile(path, *data);
        } catch (const IoError&) {
            return;
        }
        TrackCacheWrite(static_cast<std::int64_t>(data->size()));
    });
}

// Keeps the total current without another walk over the disk. A failed exchange loads the new
// value into known, so a concurrent write is not lost and a total that has become -1 ends the
// loop.
void StreamDownloadManager::TrackCacheWrite(std::int64_t bytes) {
    std::int64_t known = Process().totalCacheBytes;
    while (bytes > 0 && known >= 0 && !Process().totalCacheBytes.compare_exchange_weak(known, known + bytes))
        continue;
}

std::int64_t StreamDownloadManager::TotalCacheBytes() {
    return Process().totalCacheBytes;
}

void StreamDownloadManager::NotifyCacheChanged() {
    // Raised before the job is posted, so that an Init right after this call already sees a
    // recount to wait for.
    ++Process().pendingRefreshes;
    // The base folder is read here and not in the job, so a later SetCacheBasePath does not change
    // what this recount walks.
    Workers().Post([base = CacheBasePath()](std::stop_token) {
        {
            const std::lock_guard lock(Process().refreshLock);
            Process().totalCacheBytes = SumOfChunkFiles(base);
        }
        // Lowered after the sum is stored, so whoever sees zero also sees the new total.
        --Process().pendingRefreshes;
    });
}

// Counts afresh on the calling thread and blocks on the disk; the stored total is neither used nor
// changed.
std::int64_t StreamDownloadManager::ComputeCacheBytes() {
    return SumOfChunkFiles(CacheBasePath());
}

void StreamDownloadManager::ResetProcessState() {
    // A recount still running would store its sum after the reset and undo it.
    while (Process().pendingRefreshes > 0)
        std::this_thread::yield();
    Process().totalCacheBytes = -1;
    Process().customBasePath.reset();
    InflightDownloads().clear();
}

// A base folder outside the data folder, or the data folder itself, is never cleared: it may hold anything.
void StreamDownloadManager::ClearAllCache(std::int64_t maxSizeBytes) {
    try {
        // Links and ".." are resolved first, so that a path which only looks as if it were inside
        // the data folder is not accepted. The weak form also takes a folder that does not exist
        // yet.
        const auto base = std::filesystem::weakly_canonical(CacheBasePath());
        const auto data = std::filesystem::weakly_canonical(Application::DataFolder());
        const auto relative = base.lexically_relative(data);
        // A folder inside gives a path like "video/cache", one outside starts with "..", the data
        // folder itself gives ".", and paths with no relation, as on two drives, give an empty
        // one.
        if (relative.empty() || *relative.begin() == ".." || relative == ".")
            throw IoError(Format("{0} is not inside the data folder", base.string()));
        std::error_code error;
        std::vector<std::filesystem::path> folders;
        for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
            if (entry.is_directory(error))
                folders.push_back(entry.path());
        }
        // A limit of zero or less means that nothing is kept. The base folder then goes as a
        // whole, with any loose files in it.
        if (!folders.empty() && maxSizeBytes <= 0) {
            std::filesystem::remove_all(base);
            Log("已清除全部缓存");
        } else if (!folders.empty()) {
            ClearOldest(folders, maxSizeBytes);
        }
    } catch (const std::exception& error) {
        LogWarning(std::string("清除缓存失败: ") + error.what());
    }
    // Also after a failure, since part of the cache may already be gone.
    NotifyCacheChanged();
}

// Removes whole folders, the least recently used first, until the rest fits. With sizes 40, 30 and
// 50 from oldest to newest and a limit of 60, the total goes from 120 to 80 to 50, and the newest
// stays.
void StreamDownloadManager::ClearOldest(const std::vector<std::filesystem::path>& folders,
                                        std::int64_t maxSizeBytes) {
    struct Folder {
        std::filesystem::path path;
        std::int64_t size;
        std::int64_t lastUse;
    };
    std::vector<Folder> counted;
    std::int64_t total = 0;
    for (const auto& path : folders) {
        const std::int64_t size = SumOfChunks(path);
        // A folder without chunk bytes frees nothing, so it is neither counted nor removed.
        if (size == 0)
            continue;
        std::int64_t lastUse = 0;
        try {
            // A stamp that is missing or is no number leaves 0, which sorts the folder first for
            // removal.
            lastUse = TryParse<std::int64_t>(Trim(ReadFile(path / ".lastaccess"))).value_or(0);
        } catch (const IoError&) {
        }
        counted.push_back({path, size, lastUse});
        total += size;
    }
    if (total <= maxSizeBytes)
        return;
    std::ranges::sort(counted, {}, &Folder::lastUse);
    for (const Folder& folder : counted) {
        if (total <= maxSizeBytes)
            break;
        std::error_code ignored;
        std::filesystem::remove_all(folder.path, ignored);
        total -= folder.size;
    }
}

// Scheduling

bool StreamDownloadManager::InGracePeriod(int chunkIndex, double now) const {
    // A chunk that was never written, or whose write time was erased, is not in grace.
    const auto written = m_chunkWriteTime.find(chunkIndex);
    return written != m_chunkWriteTime.end() && now - written->second < kGraceSeconds;
}

// True when no new download should start: the chunk is delivered, on its way, or given up. A chunk
// given up stays so until something takes it from the set, as PrioritySteps does.
bool StreamDownloadManager::IsBusy(int chunkIndex) const {
    return m_downloadedChunks.contains(chunkIndex) || m_pendingChunks.contains(chunkIndex) ||
           m_abandonedChunks.contains(chunkIndex);
}

// Busy once a chunk delivered before that the receiver has dropped since, as on an earlier pass of a looping
// video, is forgotten, so that the background loop fetches it again.
bool StreamDownloadManager::IsBusyAfterSync(int chunkIndex) {
    if (m_isHeld && m_downloadedChunks.contains(chunkIndex) && !m_pendingChunks.contains(chunkIndex) &&
        !m_isHeld(chunkIndex)) {
        m_downloadedChunks.erase(chunkIndex);
        // The write time must go as well: while it is in grace, DownloadChunk would mark the chunk
        // as downloaded again without fetching it.
        m_chunkWriteTime.erase(chunkIndex);
    }
    return IsBusy(chunkIndex);
}

// Hands the bytes over first and only then records the chunk as downloaded. Success also wipes the
// chunk's record of failures, and a chunk that came from the disk is not written back to it.
void StreamDownloadManager::WriteChunk(int chunkIndex, const Bytes& data, bool fromCache) {
    if (m_onChunkDownloaded)
        m_onChunkDownloaded(chunkIndex, data, static_cast<int>(data->size()));
    m_downloadedChunks.insert(chunkIndex);
    m_abandonedChunks.erase(chunkIndex);
    m_givenUp.erase(chunkIndex);
    m_chunkWriteTime[chunkIndex] = Time::Real();
    if (!fromCache)
        CacheChunk(chunkIndex, data);
}

// The chunk is in m_pendingChunks from before the first wait until its bytes are there or the
// fetch has ended, so a second call for the same index in between returns at once.
Routine StreamDownloadManager::DownloadChunk(Self self, int chunkIndex) {
    if (self->m_destroyed || self->IsBusy(chunkIndex) || chunkIndex < 0 || chunkIndex >= self->m_chunkCount)
        co_return;
    // Forgotten although written only a moment ago, so it is marked again without a download.
    if (self->InGracePeriod(chunkIndex, Time::Real())) {
        self->m_downloadedChunks.insert(chunkIndex);
        co_return;
    }
    self->m_pendingChunks.insert(chunkIndex);
    bool cached;
    {
        // The answer is copied out, so that the lock is not held across a wait.
        const std::lock_guard lock(self->m_cachedLock);
        cached = self->m_cachedChunks.contains(chunkIndex);
    }
    if (cached) {
        const int expected = self->GetExpectedChunkSize(chunkIndex);
        auto read = RunTask([path = self->GetChunkCachePath(chunkIndex), expected, chunkIndex]() -> Bytes {
            try {
                std::string bytes = ReadFile(path);
                // A file cut short, as by a write that broke off, would give the decoder wrong
                // data. It is deleted, and the null result sends the chunk to the network.
                if (static_cast<int>(bytes.size()) == expected)
                    return std::make_shared<const std::string>(std::move(bytes));
                VireoLogConfig::LogWarning(
                    "StreamDownload",
                    Format("缓存 chunk {0} 大小不匹配 ({1}/{2})，删除", chunkIndex, bytes.size(), expected));
                std::error_code ignored;
                std::filesystem::remove(path, ignored);
            } catch (const std::exception&) {
            }
            return nullptr;
        });
        const Bytes bytes = co_await read;
        if (!bytes) {
            const std::lock_guard lock(self->m_cachedLock);
            // A later try for this chunk then goes straight to the network.
            self->m_cachedChunks.erase(chunkIndex);
        } else if (!self->m_destroyed) {
            self->m_pendingChunks.erase(chunkIndex);
            self->WriteChunk(chunkIndex, bytes, true);
            co_return;
        }
    }
    // The fetching routine hands its bytes back through this shared slot, which stays null when
    // the chunk was given up or the manager destroyed.
    const auto fetched = std::make_shared<Bytes>();
    const Routine step = FetchChunkWithRetry(self, chunkIndex, fetched);
    co_await step;
    self->m_pendingChunks.erase(chunkIndex);
    if (*fetched && !self->m_destroyed)
        self->WriteChunk(chunkIndex, *fetched, false);
}

Routine StreamDownloadManager::DownloadInitialData(int size) {
    return InitialSteps(shared_from_this(), size);
}

Routine StreamDownloadManager::InitialSteps(Self self, int size) {
    if (self->m_destroyed)
        co_return;
    // Rounds up, in 64 bits so that the sum cannot overflow: 250 bytes in chunks of 100 give 3.
    const int head =
        static_cast<int>((static_cast<std::int64_t>(size) + self->m_chunkSize - 1) / self->m_chunkSize);
    const int tail = GetInitialTailChunks(self->m_totalSize);
    Log(Format("下载初始数据: 头部 {0} chunks + 尾部 {1} chunks", head, tail));
    std::vector<RoutineHandle> downloads;
    // All start together; m_freeSlots in FetchChunkWithRetry limits how many of them are on the
    // network at once.
    for (int index = 0; index < head && index < self->m_chunkCount; ++index)
        downloads.push_back(self->Start(DownloadChunk(self, index)));
    // Never starts before head, so the two loops do not overlap: with 3 chunks, a head of 3 and a
    // tail of 1, max(3, 2) = 3 and nothing is added.
    for (int index = std::max(head, self->m_chunkCount - tail); index < self->m_chunkCount; ++index)
        downloads.push_back(self->Start(DownloadChunk(self, index)));
    for (const RoutineHandle& download : downloads)
        co_await download;
    if (self->m_destroyed)
        co_return;
    self->m_sequentialIndex = head;
    Log(Format("初始数据下载完成, 已下载 {0} chunks", self->m_downloadedChunks.size()));
}

void StreamDownloadManager::StartBackgroundDownload() {
    if (m_destroyed)
        return;
    // Remembers the wish even after the loop has reached the end of the file, so that a jump back
    // can start it again.
    m_backgroundWanted = true;
    if (m_isSequentialRunning)
        return;
    // Set before the start, because the loop's own condition tests it.
    m_isSequentialRunning = true;
    Start(SequentialDownloadLoop(shared_from_this()));
}

// Only lowers the flags; a batch already started still finishes.
void StreamDownloadManager::PauseBackgroundDownload() {
    m_backgroundWanted = false;
    m_isSequentialRunning = false;
}

// A loop that is running simply goes on from the new index, one that has ended is started again,
// and a paused one stays paused.
void StreamDownloadManager::RestartSequentialFrom(int chunkIndex) {
    m_sequentialIndex = chunkIndex;
    if (m_backgroundWanted)
        StartBackgroundDownload();
}

// Moves m_sequentialIndex forward through the file in batches, keeping within a window ahead of
// the reader. A jump works by changing that index from outside, so it is read again on each pass.
Routine StreamDownloadManager::SequentialDownloadLoop(Self self) {
    while (self->m_isSequentialRunning && !self->m_destroyed) {
        if (self->m_sequentialIndex >= self->m_chunkCount) {
            Log("全部下载完成");
            // Lowered at the end of the file, or StartBackgroundDownload would take the loop for
            // running and never start another.
            self->m_isSequentialRunning = false;
            co_return;
        }
        if (self->IsBusyAfterSync(self->m_sequentialIndex)) {
            ++self->m_sequentialIndex;
            continue;
        }
        // Gives way to a priority download, so that a jump does not share its slots with new
        // background chunks.
        if (self->m_isPriorityRunning) {
            const Routine step = DelayAsync(self, 50);
            co_await step;
            continue;
        }
        // With the reader at chunk 10 and a lookahead of 5 the window ends at 15: chunk 15 is
        // still fetched, 16 waits until the reader moves.
        const int window = self->m_currentReadChunk + self->m_lookaheadChunks;
        if (self->m_sequentialIndex > window) {
            const Routine step = DelayAsync(self, 200);
            co_await step;
            continue;
        }
        std::vector<RoutineHandle> batch;
        // The index also moves past busy chunks, but only started downloads use up the budget.
        for (int budget = MAX_CONCURRENT;
             budget > 0 && self->m_sequentialIndex < self->m_chunkCount && self->m_sequentialIndex <= window;
             ++self->m_sequentialIndex) {
            if (!self->IsBusyAfterSync(self->m_sequentialIndex)) {
                batch.push_back(self->Start(DownloadChunk(self, self->m_sequentialIndex)));
                --budget;
            }
        }
        if (batch.empty()) {
            const Routine idle = DelayAsync(self, 20);
            co_await idle;
        }
        // The index was moved on before this wait and is not written after it, so a jump made
        // meanwhile is kept.
        for (const RoutineHandle& download : batch)
            co_await download;
    }
}

Routine StreamDownloadManager::PriorityDownload(std::int64_t position, int size) {
    return PrioritySteps(shared_from_this(), position, size);
}

Routine StreamDownloadManager::PrioritySteps(Self self, std::int64_t position, int size) {
    if (self->m_destroyed || self->m_chunkSize <= 0)
        co_return;
    const std::int64_t chunk = self->m_chunkSize;
    // Position 250 and size 100 with chunks of 100 give first 2 and end (250 + 100 + 99) / 100 =
    // 4, so chunks 2 and 3.
    const auto first = static_cast<int>(std::max<std::int64_t>(position, 0) / chunk);
    const auto end =
        static_cast<int>(std::min<std::int64_t>((position + size + chunk - 1) / chunk, self->m_chunkCount));
    // The window moves before the loop is sent to the same place, or a forward jump would leave
    // the loop waiting outside it.
    self->m_currentReadChunk = first;
    self->RestartSequentialFrom(first);
    std::vector<int> wanted;
    for (int index = first; index < end; ++index) {
        // A direct request gives a chunk another chance; while it is in this set DownloadChunk
        // would return at once.
        self->m_abandonedChunks.erase(index);
        if (!self->m_downloadedChunks.contains(index) && !self->m_pendingChunks.contains(index))
            wanted.push_back(index);
    }
    if (wanted.empty())
        co_return;
    // When a newer call overlaps this one, the version differs at the end and the flag is left to
    // the newer call. Otherwise the background loop would resume in the middle of it.
    const int version = ++self->m_priorityVersion;
    self->m_isPriorityRunning = true;
    std::vector<RoutineHandle> downloads;
    for (const int index : wanted)
        downloads.push_back(self->Start(DownloadChunk(self, index)));
    for (const RoutineHandle& download : downloads)
        co_await download;
    if (self->m_priorityVersion == version)
        self->m_isPriorityRunning = false;
}

// Forgets delivered chunks that the decoder no longer has, so that they can be fetched again. A
// negative bound means all chunks, and then those just written are spared; with a given range even
// these are forgotten.
void StreamDownloadManager::SyncEvictedChunks(const IVireoDecoder& decoder, int rangeStart, int rangeEnd) {
    const double now = Time::Real();
    const bool all = rangeStart < 0 || rangeEnd < 0;
    // Gathered first, because erasing from the set while walking it would invalidate the iterator.
    std::vector<int> forgotten;
    const auto test = [&](int index) {
        if (m_downloadedChunks.contains(index) && !decoder.IsStreamChunkDownloaded(index) &&
            !m_pendingChunks.contains(index) && !(all && InGracePeriod(index, now)))
            forgotten.push_back(index);
    };
    if (all) {
        for (const int index : m_downloadedChunks)
            test(index);
    } else {
        for (int index = rangeStart; index < rangeEnd; ++index)
            test(index);
    }
    for (const int index : forgotten) {
        m_downloadedChunks.erase(index);
        m_chunkWriteTime.erase(index);
    }
}

// Forgets the chunks under a byte range without asking the decoder, those given up included.
// Chunks on their way or just written are left alone, as their data may be about to arrive there.
void StreamDownloadManager::ForceMarkChunksNotDownloaded(std::int64_t position, int size) {
    if (m_chunkSize <= 0)
        return;
    const double now = Time::Real();
    const std::int64_t chunk = m_chunkSize;
    const std::int64_t end = std::min<std::int64_t>((position + size + chunk - 1) / chunk, m_chunkCount);
    for (auto index = static_cast<int>(std::max<std::int64_t>(position, 0) / chunk); index < end; ++index) {
        if (m_pendingChunks.contains(index) || InGracePeriod(index, now))
            continue;
        // The write time can stay: its grace period is over, so DownloadChunk will not be held
        // back by it.
        m_downloadedChunks.erase(index);
        m_abandonedChunks.erase(index);
    }
}

void StreamDownloadManager::UpdateReadPosition(std::int64_t bytePosition) {
    if (m_chunkSize <= 0 || m_destroyed)
        return;
    // The upper bound is the chunk count itself, so a position at or past the end can give one
    // more than the last index.
    const auto chunk =
        static_cast<int>(std::clamp<std::int64_t>(bytePosition / m_chunkSize, 0, m_chunkCount));
    // The loop only moves forward, so a step back must reset its index; a step forward needs no
    // more than the wider window.
    if (chunk < m_currentReadChunk)
        RestartSequentialFrom(chunk);
    m_currentReadChunk = chunk;
}

// Fetching

Routine StreamDownloadManager::DelayAsync(Self self, double milliseconds) {
    const double end = Time::Real() + milliseconds / 1000;
    const Wait condition = Until([self, end] { return self->m_destroyed || Time::Real() >= end; });
    co_await condition;
}

Routine StreamDownloadManager::WaitForCooldown(Self self) {
    if (self->m_cooldownUntil <= 0)
        co_return;
    const double remaining = self->m_cooldownUntil - Time::Real();
    if (remaining <= 0)
        co_return;
    // Spreads the waiting downloads, so that they do not all reach the server at the moment the
    // cooldown ends. The steps go from 0 to 15 and start over: the seventeenth waits no longer
    // than the first.
    const int stagger = self->m_cooldownStaggerCounter++ % 16;
    const Routine step = DelayAsync(self, remaining * 1000 + stagger * COOLDOWN_STAGGER_MS);
    co_await step;
}

// The set blocks further downloads of the chunk, while the record outlives its removal from the
// set: the count grows, fatal stays once set, and the text is that of the last failure.
void StreamDownloadManager::GiveUp(int chunkIndex, bool fatal, const std::string& failure) {
    m_abandonedChunks.insert(chunkIndex);
    GivenUp& record = m_givenUp[chunkIndex];
    ++record.times;
    record.fatal = record.fatal || fatal;
    record.failure = failure;
}

// Tells of a chunk's failure once, after a fatal give-up or a second one of any kind. The insert
// stands last in the test, so a call that reports nothing does not use up the notice.
std::optional<std::string> StreamDownloadManager::TakeGiveUpNotice(int chunkIndex) {
    const auto record = m_givenUp.find(chunkIndex);
    if (record == m_givenUp.end() || !(record->second.fatal || record->second.times >= 2) ||
        !m_noticedChunks.insert(chunkIndex).second)
        return std::nullopt;
    return record->second.failure;
}

void StreamDownloadManager::StartCooldown() {
    // Callers make sure that the threshold is reached, so this is not negative. Each three further
    // failures double the wait: 7 above the threshold give 7 / 3 = 2 steps, four times the base
    // delay.
    const int steps = (m_consecutiveFailures - COOLDOWN_THRESHOLD) / 3;
    // From three steps on the maximum applies directly, which also keeps the shift small however
    // long the failures last.
    const int length =
        steps >= 3 ? COOLDOWN_MAX_DELAY : std::min(COOLDOWN_BASE_DELAY << steps, COOLDOWN_MAX_DELAY);
    const int wait = length + std::clamp(jitter(), 0, COOLDOWN_JITTER - 1);
    // Several chunks can fail at nearly the same time; the later end wins, so a cooldown is never
    // shortened.
    m_cooldownUntil = std::max(m_cooldownUntil, Time::Real() + wait / 1000.0);
    LogWarning(Format("检测到 CDN 冷缓存 (连续 {0} 次失败), 全局冷却 {1:F1}s", m_consecutiveFailures,
                      wait / 1000.0));
}

// Repeats until the chunk is there, is given up, or the manager is destroyed; result is set only
// in the first case. The counters for the limits belong to this chunk, while m_consecutiveFailures
// runs across all chunks of the manager.
Routine StreamDownloadManager::FetchChunkWithRetry(Self self, int chunkIndex, std::shared_ptr<Bytes> result) {
    // Widened before the product: chunk 5000 of 1 MiB starts beyond what 32 bits hold.
    const std::int64_t start = static_cast<std::int64_t>(chunkIndex) * self->m_chunkSize;
    // The last chunk ends with the file's last byte instead of a full chunk.
    const std::int64_t end = std::min(start + self->m_chunkSize - 1, self->m_totalSize - 1);
    int fatalAttempts = 0, recoverableAttempts = 0, attempts = 0;
    for (;;) {
        if (self->m_destroyed)
            co_return;
        const Routine cooldown = WaitForCooldown(self);
        co_await cooldown;
        if (self->m_destroyed)
            co_return;
        const Wait slot = Until([self] { return self->m_destroyed || self->m_freeSlots > 0; });
        co_await slot;
        if (self->m_destroyed)
            co_return;
        // No wait may stand between the test for a free slot and this line, or two routines could
        // take the same one.
        --self->m_freeSlots;
        FetchError kind = FetchError::None;
        std::string message;
        bool atOnce = false;
        Bytes bytes;
        // Once a server has sent the whole file, every further chunk is cut from it.
        if (self->m_fullBuffer) {
            bytes = Slice(*self->m_fullBuffer, start, end);
        } else {
            // Players that started with other versions of the file never share a request.
            const std::string key = Format("{0}#{1}#{2}#{3}#{4}", self->m_url, self->m_chunkSize, chunkIndex,
                                           self->m_totalSize, self->m_validators.Version());
            auto& table = InflightDownloads();
            // A new key gets a null entry, which makes this routine the owner that starts the
            // request; later ones find the request and only wait.
            std::shared_ptr<Inflight> inflight = table[key];
            const bool owner = !inflight;
            if (owner) {
                inflight = table[key] = std::make_shared<Inflight>();
                // Everything is captured by value, as the request can outlast the manager that
                // started it.
                inflight->task.emplace(RunTask([url = self->m_url, start, end, total = self->m_totalSize,
                                                validators = self->m_validators](std::stop_token stop) {
                    return RangeRequest(url, start, end, total, validators, stop);
                }));
            }
            // Not cut short by Destroy: the owner must remain to remove the entry from the table.
            const Wait answered = Until([inflight] { return inflight->task->IsDone(); });
            co_await answered;
            try {
                const RangeAnswer answer = inflight->Result();
                bytes = answer.chunk;
                if (answer.whole && !self->m_fullBuffer) {
                    self->m_fullBuffer = answer.whole;
                    Log(Format("服务器不支持 Range, 已缓存整文件 {0} bytes 用于切片", answer.whole->size()));
                }
            } catch (const FetchException& error) {
                kind = error.Kind();
                message = error.what();
                atOnce = error.IsFinal();
            } catch (const std::exception& error) {
                // An exception of another type says nothing of its kind, so it is tried again as
                // recoverable.
                kind = FetchError::Recoverable;
                message = error.what();
            }
            // Failures are removed too, or the retry would find the old answer and fail by it
            // again.
            if (owner)
                table.erase(key);
        }
        // Given back before any return or retry delay, so a chunk that only waits does not block
        // others.
        ++self->m_freeSlots;
        if (self->m_destroyed)
            co_return;

        if (kind == FetchError::None) {
            if (self->m_consecutiveFailures >= 1)
                Log(Format("CDN 恢复正常, 连续失败 {0} 次后成功 (chunk {1})", self->m_consecutiveFailures,
                           chunkIndex));
            // One success anywhere ends the streak that leads to a cooldown.
            self->m_consecutiveFailures = 0;
            *result = bytes;
            co_return;
        }
        ++self->m_consecutiveFailures;
        ++attempts;
        const bool fatal = kind == FetchError::Fatal;
        // Each kind is counted against its own limit, so recoverable failures do not use up the
        // fatal tries.
        const int count = fatal ? ++fatalAttempts : ++recoverableAttempts;
        const int limit = fatal ? FATAL_MAX_RETRIES : RECOVERABLE_MAX_RETRIES;
        LogWarning(Format("chunk {0} 下载失败 ({1} #{2}/{3}, 全局连续失败 {4}): {5}", chunkIndex,
                          fatal ? "fatal" : "recoverable", count, limit, self->m_consecutiveFailures,
                          message));
        if (count >= limit || atOnce) {
            LogWarning(Format("chunk {0} 重试耗尽，加入放弃集合", chunkIndex));
            self->GiveUp(chunkIndex, fatal, message);
            // The player asks again for the chunk that it waits for, five times a second; an answer that
            // fails at once would come as often.
            if (atOnce && self->m_consecutiveFailures >= COOLDOWN_THRESHOLD)
                self->StartCooldown();
            co_return;
        }
        if (self->m_consecutiveFailures >= COOLDOWN_THRESHOLD) {
            self->StartCooldown();
            // The wait happens in WaitForCooldown at the top of the loop and replaces the retry
            // delay.
            continue;
        }
        // attempts is at least 1 here, so the first retry waits twice the base delay and the
        // second four times. The shift stops at 8 and the delay at its maximum.
        const Routine retry =
            DelayAsync(self, std::min(RETRY_BASE_DELAY << std::min(attempts, 8), RETRY_MAX_DELAY));
        co_await retry;
    }
}

} // namespace Game
