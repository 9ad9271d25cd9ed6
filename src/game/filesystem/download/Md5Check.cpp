/*
 * Computes upper-case MD5 digests slice by slice and looks at a stop token before each slice.
 * Md5Check and the cached lookup share that one loop. A failed read and a stop both end in an
 * empty digest.
 */
#include "game/filesystem/download/Md5Check.h"

#include "base/Error.h"
#include "base/crypto/FileHash.h"
#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "game/core/Prelude.h"
#include "game/filesystem/Md5Cache.h"

namespace Game {
namespace {

// About two milliseconds of hashing.
constexpr std::int64_t kSliceBytes = 1 << 20;

} // namespace

Md5Check::Md5Check(std::string path, std::int64_t size) {
    // A size below 1048576 is hashed right here, so IsDone() holds as soon as the constructor
    // returns. The choice rests on the size passed in, not on the file's own.
    if (size < kSliceBytes)
        Compute(path, {});
    else
        m_worker =
            std::jthread([this, path = std::move(path)](std::stop_token stop) { Compute(path, stop); });
}

void Md5Check::Compute(const std::string& path, const std::stop_token& stop) {
    m_digest = Md5OfFileUnlessStopped(path, stop);
    // Set last, so a frame that sees the flag through IsDone() can read a digest that the worker
    // no longer touches.
    m_done = true;
}

std::string Md5OfFileUnlessStopped(const std::string& path, const std::stop_token& stop) {
    try {
        FileHash hash(HashKind::Md5, path);
        while (!stop.stop_requested()) {
            if (const auto digest = hash.Advance(kSliceBytes))
                return ToUpper(*digest);
        }
        return "";
    } catch (const Error&) {
        return "";
    }
}

std::string CachedMd5OfFileUnlessStopped(const std::string& path, const std::stop_token& stop) {
    const std::string cachePath = Md5Cache::PathFor(path);
    std::error_code ignored;
    if (std::filesystem::is_regular_file(cachePath, ignored)) {
        if (std::string md5 = ReadFile(cachePath); !md5.empty())
            return md5;
    }
    std::string md5 = Md5OfFileUnlessStopped(path, stop);
    // A failed read is not cached either, so the next call hashes the file again.
    if (!md5.empty())
        Md5Cache::Write(path, md5);
    return md5;
}

} // namespace Game
