/*
 * Turns a path into bytes, text, lines or a digest, with the path's prefix choosing between a web
 * fetch, a packaged resource and the disk. Reads are layered: lines are cut from text, text is
 * decoded from bytes, and a failure travels up as a string in the result. The asynchronous forms
 * run the same functions, and the coroutine forms hand a task's result to a callback. Digests can
 * be kept in cache files that are believed without hashing again, so code that replaces a file has
 * to delete its cached digest.
 */
#include "game/filesystem/FileHelper.h"

#include "base/Log.h"
#include "base/crypto/Hash.h"
#include "base/http/HttpTransfer.h"
#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "game/filesystem/Md5Cache.h"
#include "game/filesystem/RemoteBackups.h"

#include <atomic>
#include <random>

namespace Game {
namespace {

constexpr std::string_view kResourcePrefix = "RES::";
constexpr int kTriesPerUrl = 3;
/// A try ends when the server has been silent this long; a body that keeps arriving takes what it takes, so
/// that a slow link still brings a large manifest.
std::atomic<double> g_silenceSeconds = 30;

// Works through the starting address and then, if allowed, the backups that GetRemoteBackupUrl
// gives for it, until that returns an empty one. With two backups and no success this makes 3 x 3
// = 9 fetches, and the error returned is that of the last. The silence limit is read once here, so
// a later change does not reach a read under way.
ReadBytesResult ReadWeb(const std::string& startUrl, bool tryBackups, const std::stop_token& stop) {
    HttpRequest request{
        .url = startUrl, .idleTimeout = g_silenceSeconds, .allowFile = startUrl.starts_with("file:")};
    HttpResponse response;
    int backupIdx = 0;
    while (!request.url.empty()) {
        for (int tries = 0; tries < kTriesPerUrl; ++tries) {
            response = HttpFetch(request, stop);
            if (response.Succeeded())
                return {.bytes = std::move(response.body)};
        }
        // This function looks at the stop only here: it rules out further backups, while the
        // remaining tries of the present address still go to HttpFetch with the token.
        request.url = tryBackups && !stop.stop_requested()
                          ? RemoteBackups::GetRemoteBackupUrl(startUrl, backupIdx)
                          : "";
    }
    return {.error = response.error};
}

// Expects the prefix to have been checked: "RES::ui/names" loads "ui/names", while a path shorter
// than the prefix would make substr throw.
ReadBytesResult ReadResource(const std::string& path) {
    if (const auto asset = Resources::Load<TextAsset>(path.substr(kResourcePrefix.size())))
        return {.bytes = asset->Bytes()};
    return {.error = "Resource not found: " + path};
}

bool IsLocalFile(std::string_view path) {
    return !FileHelper::NeedWebRequest(path) && !FileHelper::IsResourceRequest(path);
}

ReadBytesResult ReadBytes(const std::string& path, bool tryBackups, const std::stop_token& stop) {
    if (FileHelper::NeedWebRequest(path))
        return ReadWeb(path, tryBackups, stop);
    try {
        return IsLocalFile(path) ? ReadBytesResult{.bytes = ReadFile(path)} : ReadResource(path);
    } catch (const Error& error) {
        return {.error = error.what()};
    }
}

ReadTextResult ReadText(const std::string& path, bool tryBackups, const std::stop_token& stop) {
    const ReadBytesResult read = ReadBytes(path, tryBackups, stop);
    return {FileHelper::DecodeText(read.bytes), read.error};
}

ReadLinesResult ReadLines(const std::string& path, bool tryBackups, const std::stop_token& stop) {
    const ReadTextResult read = ReadText(path, tryBackups, stop);
    // Returns before the cut, so that a failed read gives no lines instead of whatever cutting an
    // empty text would give.
    if (!read.error.empty())
        return {.error = read.error};
    return {.lines = IsLocalFile(path) ? SplitLines(read.text) : Split(read.text, '\n')};
}

template <class Result>
Task<Result> StartRead(Result (*read)(const std::string&, bool, const std::stop_token&),
                       const std::string& path, bool tryBackups) {
    // RunNow finishes before this returns, so its lambda may hold references; the other task can
    // outlive the caller's string and therefore copies the path.
    if (!FileHelper::NeedWebRequest(path))
        return Task<Result>::RunNow([&] { return read(path, tryBackups, {}); });
    return RunTask([=](std::stop_token stop) { return read(path, tryBackups, stop); });
}

// Takes both arguments by value because they must last across the wait. A task that throws leaves
// an empty result with the exception's text as its error, so the callback still runs. It is called
// outside the try, so its own exceptions are not taken for a failed read, and it has to copy what
// it wants to keep of the local result.
template <class Result>
Routine Deliver(Task<Result> task, Delegate<void(const Result&)> callback) {
    Result result;
    try {
        result = co_await task;
    } catch (const std::exception& error) {
        Log::Exception(error);
        result.error = error.what();
    }
    if (callback)
        callback(result);
}

// Builds the units byte by byte, whatever the machine's own byte order. For FE FF 00 41 as
// big-endian 16-bit units, the last two bytes get places 1 and 0 and give 0x0041, the letter A;
// the first unit is the mark and is cut off. Bytes that do not fill a unit are dropped. The input
// must hold at least the mark, or substr throws.
template <class Unit>
std::string DecodeUnits(std::string_view bytes, bool bigEndian) {
    std::basic_string<Unit> units(bytes.size() / sizeof(Unit), 0);
    for (std::size_t i = 0; i < units.size() * sizeof(Unit); ++i) {
        const std::size_t place = bigEndian ? sizeof(Unit) - 1 - i % sizeof(Unit) : i % sizeof(Unit);
        units[i / sizeof(Unit)] |= static_cast<Unit>(static_cast<unsigned char>(bytes[i])) << 8 * place;
    }
    return ToUtf8(std::basic_string_view<Unit>(units).substr(1));
}

} // namespace

void FileHelper::SetWebSilenceSeconds(double seconds) {
    g_silenceSeconds = seconds;
}

// An absent extension gives false, unlike an empty one, and the comparison minds case.
bool FileHelper::IsBundleFile(std::optional<std::string_view> extension) {
    return extension == "" || extension == "plinth3d";
}

bool FileHelper::NeedWebRequest(std::string_view path) {
    return IsRemoteRequest(path) || path.starts_with("file:///") || path.starts_with("jar:");
}

bool FileHelper::IsRemoteRequest(std::string_view path) {
    return path.starts_with("http://") || path.starts_with("https://") || path.starts_with("ftp://");
}

bool FileHelper::IsResourceRequest(std::string_view path) {
    return path.starts_with(kResourcePrefix);
}

bool FileHelper::FileExists(const std::string& path) {
    return FileLength(path).has_value();
}

std::optional<std::int64_t> FileHelper::FileLength(const std::string& path) {
    std::error_code failure;
    // The form with an error code reports a missing file without throwing. An empty file gives 0,
    // which is still a value, so FileExists counts it.
    const std::int64_t length = std::filesystem::file_size(path, failure);
    return failure ? std::nullopt : std::optional(length);
}

void FileHelper::CreateDirectoriesByPath(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // For "data/a.txt" the folder is "data"; a bare "a.txt" has no parent and throws.
    if (folder.empty())
        throw ArgumentError("the path has no folder: " + path);
    create_directories(folder);
}

std::string FileHelper::DecodeText(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The four-byte marks come first, because FF FE 00 00 begins with the two-byte mark FF FE and
    // would otherwise be decoded as 16-bit units. The sv suffix keeps the zero bytes, at which a
    // plain literal would end.
    if (bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv))
        return DecodeUnits<char32_t>(bytes, bytes[0] == '\0');
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return DecodeUnits<char16_t>(bytes, bytes[0] == '\xFE');
    return std::string(WithoutByteOrderMark(bytes));
}

ReadTextResult FileHelper::ReadAllText(const std::string& path, bool tryBackups) {
    return ReadText(path, tryBackups, {});
}

ReadLinesResult FileHelper::ReadAllLines(const std::string& path, bool tryBackups) {
    return ReadLines(path, tryBackups, {});
}

Task<ReadTextResult> FileHelper::ReadAllTextAsync(const std::string& path, bool tryBackups) {
    return StartRead(ReadText, path, tryBackups);
}

Task<ReadBytesResult> FileHelper::ReadAllBytesAsync(const std::string& path, bool tryBackups) {
    return StartRead(ReadBytes, path, tryBackups);
}

Task<ReadLinesResult> FileHelper::ReadAllLinesAsync(const std::string& path, bool tryBackups) {
    return StartRead(ReadLines, path, tryBackups);
}

Routine FileHelper::ReadAllTextCoroutine(std::string path, Delegate<void(const ReadTextResult&)> callback,
                                         bool tryBackups) {
    co_await Deliver(ReadAllTextAsync(path, tryBackups), callback);
}

Routine FileHelper::ReadAllBytesCoroutine(std::string path, Delegate<void(const ReadBytesResult&)> callback,
                                          bool tryBackups) {
    co_await Deliver(ReadAllBytesAsync(path, tryBackups), callback);
}

Routine FileHelper::ReadAllLinesCoroutine(std::string path, Delegate<void(const ReadLinesResult&)> callback,
                                          bool tryBackups) {
    co_await Deliver(ReadAllLinesAsync(path, tryBackups), callback);
}

std::string FileHelper::Copy(const std::string& srcPath, const std::string& dstPath, bool tryBackups) {
    if (NeedWebRequest(dstPath))
        return "FileHelper->Copy dstPath is url : " + dstPath;
    try {
        CreateDirectoriesByPath(dstPath);
        if (IsLocalFile(srcPath)) {
            // The digest goes before the bytes change, so that a copy that breaks off does not
            // leave new content under an old digest.
            Md5Cache::Delete(dstPath);
            std::filesystem::copy_file(srcPath, dstPath, std::filesystem::copy_options::overwrite_existing);
            // The package's files may be read-only, and the copy has to be replaceable.
            permissions(std::filesystem::path(dstPath), std::filesystem::perms::owner_write,
                        std::filesystem::perm_options::add);
            return "";
        }
        const ReadBytesResult read = ReadBytes(srcPath, tryBackups, {});
        // A failed read leaves the old destination and its digest untouched, though the folders
        // have been made by then.
        if (read.error.empty()) {
            Md5Cache::Delete(dstPath);
            WriteFile(dstPath, read.bytes);
        }
        return read.error;
    } catch (const std::exception& error) {
        return error.what();
    }
}

// Hashes from the stream's present position to its end, at most 64 KiB at a time, so that a large
// file is not held in memory whole.
std::string FileHelper::CalcStreamMd5(FileStream& stream) {
    Hash hash(HashKind::Md5);
    char buffer[64 * 1024];
    while (const std::size_t count = stream.Read(buffer))
        hash.Add({buffer, count});
    return ToUpper(hash.FinishHex());
}

std::string FileHelper::CalcFileMd5(const std::string& path, bool usecache, bool forceFlushCache) {
    if (!usecache) {
        FileStream stream(path, FileStream::Mode::Read);
        return CalcStreamMd5(stream);
    }
    // The disk is asked about these two files, and the map then stands in for it. The function
    // called below comes back here with `usecache` off, which ends the recursion at the branch
    // above.
    CacheMap present;
    for (const std::string& file : {path, Md5Cache::PathFor(path)}) {
        if (FileExists(file))
            present.insert(file);
    }
    return CalcFileMd5WithCacheMap(path, true, forceFlushCache, present);
}

// With `usecache` the map decides, not the disk: a file that it lacks gives "", and a cache file
// listed for it is deleted. A forced flush erases the cache file from the map, so the lookup
// further down misses and the file is hashed.
std::string FileHelper::CalcFileMd5WithCacheMap(const std::string& path, bool usecache, bool forceFlushCache,
                                                CacheMap& cacheMap) {
    if (!usecache)
        return CalcFileMd5(path);
    const bool exists = cacheMap.contains(path);
    if (!exists || forceFlushCache)
        RawDeleteFileMd5CacheWithCacheMap(path, cacheMap);
    if (!exists)
        return "";
    const std::string cachePath = Md5Cache::PathFor(path);
    std::string md5 = cacheMap.contains(cachePath) ? ReadFile(cachePath) : "";
    if (md5.empty()) {
        md5 = CalcFileMd5(path);
        Md5Cache::Write(path, md5);
    }
    return md5;
}

void FileHelper::RawWriteFileMd5Cache(const std::string& path, const std::string& md5) {
    Md5Cache::Write(path, md5);
}

void FileHelper::RawDeleteFileMd5Cache(const std::string& path) {
    Md5Cache::Delete(path);
}

void FileHelper::RawDeleteFileMd5CacheWithCacheMap(const std::string& path, CacheMap& cacheMap) {
    // A cache file that the map does not list stays on the disk, as no deletion is tried for it.
    if (cacheMap.erase(Md5Cache::PathFor(path)))
        Md5Cache::Delete(path);
}

std::string FileHelper::GenerateRandomURLParam(int num) {
    constexpr int kLongestQuery = 1 << 16;
    // 65536 characters pass and 65537 throw; zero or a negative number gives just "?".
    if (num > kLongestQuery)
        throw RangeError("no address can hold " + std::to_string(num) + " characters");
    std::minstd_rand random(std::random_device{}());
    std::string query = "?";
    for (int i = 0; i < num; ++i) {
        const auto drawn = random();
        query += static_cast<char>(drawn % 2 ? 'A' + drawn % 26 : '0' + drawn % 10);
    }
    return query;
}

} // namespace Game
