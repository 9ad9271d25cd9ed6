/*
 * Carries out one download: it waits briefly, opens the data at the point where a partial file
 * ended, appends block after block, and at the end deletes the fingerprint that marks the file as
 * partial. Cancelling makes it return early with the fingerprint still there.
 */
#include "game/filesystem/packs/FileDownloader.h"

#include "base/text/Format.h"
#include "base/threads/Sleep.h"
#include "game/filesystem/packs/DownloadData.h"

namespace Game {
namespace {

// Spaces out the automatic restarts of a download that fails at once.
constexpr double kStartDelaySeconds = 0.2;

} // namespace

void FileDownloader::Download(const std::string& url, const std::string& destFileName, bool auto_speedlimit) {
    if (!SleepFor(kStartDelaySeconds, m_stop.get_token()))
        return;
    std::int64_t size = 0;
    try {
        const auto data = DownloadData::Create(url, destFileName, m_stop.get_token());
        size = data->size;
        CopyBody(*data, auto_speedlimit);
    } catch (const Error& error) {
        // Cancelling ends a request as a failure.
        if (IsCanceled())
            return;
        const auto* http = dynamic_cast<const HttpError*>(&error);
        // Only an unusable address becomes an ArgumentError, with the original nested in it; other
        // errors pass through unchanged.
        if (!http || http->failure != HttpFailure::BadRequest)
            throw;
        std::throw_with_nested(ArgumentError(Format(
            "Could not parse the URL \"{0}\" - it's either malformed or is an unknown protocol.", url)));
    }
    if (IsCanceled())
        return;
    ProgressChanged(*this, {size, size});
    // Comes after the last byte and before DownloadComplete, so that subscribers find a file no
    // longer marked as partial.
    DownloadData::DeleteFingerPrint(destFileName);
    DownloadComplete(*this);
}

void FileDownloader::CopyBody(DownloadData& data, bool auto_speedlimit) {
    std::int64_t current = data.start;
    int limit = std::max(SpeedLimit.load(), 0);
    while (!IsCanceled()) {
        const std::string_view block = data.Read(downloadBlockSize, limit);
        if (block.empty())
            return;
        data.Append(block);
        current += std::ssize(block);
        if (data.size >= 0)
            ProgressChanged(*this, {data.size, current});
        // Sets the limit for the next block. At 32768 bytes per second, a block of 8192 takes
        // about a quarter of a second.
        SpeedLimit = limit = auto_speedlimit ? kAutomaticSpeedLimit : 0;
    }
}

} // namespace Game
