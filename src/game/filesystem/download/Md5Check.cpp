#include "game/filesystem/download/Md5Check.h"

#include "base/Error.h"
#include "base/crypto/FileHash.h"
#include "base/text/Strings.h"
#include "game/core/Prelude.h"

namespace Game {
namespace {

// About two milliseconds of hashing.
constexpr std::int64_t kSliceBytes = 1 << 20;

} // namespace

Md5Check::Md5Check(std::string path, std::int64_t size) {
    if (size < kSliceBytes)
        Compute(path, {});
    else
        m_worker =
            std::jthread([this, path = std::move(path)](std::stop_token stop) { Compute(path, stop); });
}

void Md5Check::Compute(const std::string& path, const std::stop_token& stop) {
    m_digest = Md5OfFileUnlessStopped(path, stop);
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

} // namespace Game
