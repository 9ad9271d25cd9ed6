/*
 * Downloads 256 MiB from a local server, stepping the download as a frame loop would, and compares
 * the time with curl followed by md5sum. The extra memory and the longest step are taken from the
 * same rounds. Last, a content pack is downloaded under a speed limit to see how near it comes to
 * that limit. The server is a child process that serves one folder, to which the test data is
 * written.
 */
#include "base/crypto/Hash.h"
#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "game/filesystem/download/HttpDownLoad.h"
#include "game/filesystem/packs/DLCDownloader.h"
#include "support/HttpPeer.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/Report.h"

#include <thread>

using namespace Game;
using namespace Testing;

namespace {

constexpr int kMebibytes = 256;
constexpr int kRounds = 3;
constexpr int kPackSpeedLimit = 819200;
constexpr double kFrameSeconds = 1.0 / 60;

std::string WriteLargeFile(const std::filesystem::path& path) {
    FileStream file(path, FileStream::Mode::Append);
    // One block of 1 MiB is made and then written 256 times, which spares generating the whole
    // file.
    const std::string block = Noise(1 << 20);
    for (int i = 0; i < kMebibytes; ++i)
        file.Write(block);
    return ToUpper(Md5HexOfFile(path));
}

void DownloadWithTools(const DownloadJob& job) {
    // The output of md5sum starts with the digest, in lower case, and goes on with the file's
    // name, hence the upper-casing and the comparison of the start alone.
    if (RunProgram({"curl", "-fsS", "--noproxy", "*", "-o", job.filePath, job.url}).status != 0 ||
        !ToUpper(RunProgram({"md5sum", job.filePath}).output).starts_with(job.targetMd5))
        throw Error("the baseline failed");
}

/// Steps the download as the game does, 60 times a second. Returns the longest step.
double DownloadInFrames(const DownloadJob& job) {
    HttpDownLoad download;
    // Beginning the download counts as a step too, so a slow start shows in the longest one.
    double longest = Bench::SecondsOnce([&] { download.SyncBegin(job); });
    while (!download.Idle) {
        const double step = Bench::SecondsOnce([&] { download.SyncSchedule(); });
        longest = std::max(longest, step);
        // Sleeps for what the step left of the frame: after 4 ms, about 12.7 ms. A step longer
        // than a frame gives a negative time, and the sleep returns at once.
        if (!download.Idle)
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds - step));
    }
    if (!download.done)
        throw Error(download.error);
    return longest;
}

/// Bytes per second that a content pack's file reaches under the limit.
double PackSpeed(const TempFolder& folder, const std::string& server, std::int64_t limit) {
    // Twice the bytes allowed in a second, so a download that keeps to the limit takes about two
    // seconds.
    const std::string bytes = Noise(2 * limit);
    folder.Write("served/pack.bin", bytes);
    DLCDownloader downloader({server + "/pack.bin", ToUpper(Md5Hex(bytes)), std::ssize(bytes),
                              folder / "Temp/pack.bin", folder / "pack.bin"},
                             limit, 1);
    return double(bytes.size()) / Bench::SecondsOnce([&] {
               if (const std::string error = downloader.Download([](std::int64_t) {}, {}); !error.empty())
                   throw Error(error);
           });
}

} // namespace

int main() {
    const TempFolder folder;
    const std::string md5 = WriteLargeFile(folder.Write("served/large.bin", ""));
    Process server({Python(), SourcePath("sample/servers/resource_server.py"), folder / "served"});
    // Waiting for this line gives the port, and keeps the first request from going out before the
    // server listens.
    const std::string address = "http://127.0.0.1:" + server.WaitForLine("listening on ");
    const DownloadJob job{address + "/large.bin", folder / "large.bin", std::int64_t(kMebibytes) << 20, md5};

    // VmRSS is what is resident now and VmHWM the highest it has been, so the later difference
    // shows the peak and not just what remains. The memory of curl and md5sum is not in it, as
    // they are processes of their own.
    const double memoryBefore = Bench::ResidentMebibytes("VmRSS:");
    double baseline = 1e9, seconds = 1e9, longestFrame = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Cleared before each of the two downloads, so that neither starts from what the other
        // left.
        HttpDownLoad::DeletePartialDownload(job.filePath);
        baseline = std::min(baseline, Bench::SecondsOnce([&] { DownloadWithTools(job); }));
        HttpDownLoad::DeletePartialDownload(job.filePath);
        seconds = std::min(seconds, Bench::SecondsOnce([&] {
                               longestFrame = std::max(longestFrame, DownloadInFrames(job));
                           }));
    }
    Bench::AtMost(2, "Download and verify 256 MiB at 60 frames a second / curl, md5sum", seconds, baseline);
    Bench::Limit(32, "Download of 256 MiB: extra memory", Bench::ResidentMebibytes("VmHWM:") - memoryBefore,
                 "MiB");
    Bench::Figure("Download of 256 MiB: longest frame", longestFrame, "s");
    // Both sides are in KiB/s: the limit is 800, so the pack has to reach 720.
    Bench::AtLeast(0.9, "Content pack's speed / its limit",
                   PackSpeed(folder, address, kPackSpeedLimit) / 1024, kPackSpeedLimit / 1024.0, "KiB/s");
}
