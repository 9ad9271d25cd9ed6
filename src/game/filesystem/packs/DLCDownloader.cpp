/*
 * Brings down one file in tries that build on each other: Fetch appends to the temporary file,
 * Download checks its length and MD5, and Install moves it to its final place. m_head carries the
 * temporary file's length from Fetch to the check.
 */
#include "game/filesystem/packs/DLCDownloader.h"

#include "base/http/HttpStream.h"
#include "base/io/FileStream.h"
#include "game/filesystem/Md5Cache.h"
#include "game/filesystem/download/Md5Check.h"

namespace Game {

namespace fs = std::filesystem;

DLCDownloader::DLCDownloader(File file, std::int64_t maxSpeed, std::int64_t buildNo)
    : url(file.origUrl), m_file(std::move(file)), m_maxSpeed(maxSpeed), m_buildNo(buildNo) {}

std::string DLCDownloader::Download(const Progress& progress, const std::stop_token& stop) {
    try {
        Fetch(progress, stop);
        const std::string md5 = m_head == m_file.size ? Md5OfFileUnlessStopped(m_file.tempPath, stop) : "";
        if (stop.stop_requested())
            return "download interrupted.";
        if (!md5.empty() && md5 == m_file.md5) {
            Install();
            return "";
        }
        // Only a short file can still become the right one.
        if (m_head >= m_file.size)
            fs::remove(m_file.tempPath);
        // From now on the address ends in the build number, such as "?42" for build 42. Failures
        // that arrive as exceptions leave it unchanged.
        randomParam = "?" + std::to_string(m_buildNo);
        return "invalid file size or md5.";
    } catch (const std::exception& error) {
        return error.what();
    }
}

void DLCDownloader::Fetch(const Progress& progress, const std::stop_token& stop) {
    fs::create_directories(fs::path(m_file.tempPath).parent_path());
    FileStream file(m_file.tempPath, FileStream::Mode::Append);
    m_head = file.Length();
    // No range can ask for nothing.
    if (m_head >= m_file.size)
        return;

    HttpStream stream(
        {.url = url + randomParam, .headers = {RangeFrom(m_head)}, .idleTimeout = TIME_OUT / 1000.0}, stop);
    stream.SetSpeedLimit(m_maxSpeed);
    const HttpResponse& response = stream.Response();
    if (response.status != 206) {
        // Any status but 206 is taken to bring the file from its first byte, so the kept bytes
        // must go.
        file.SetLength(m_head = 0);
    } else if (m_head > 0 &&
               !IsContentRangeFrom(response.Header("Content-Range").value_or(""), m_head, m_file.size)) {
        // Appending a range that starts elsewhere would corrupt the file. The next try begins at
        // byte 0.
        file.SetLength(m_head = 0);
        return;
    }
    // Reads once more at the exact length, so surplus bytes push m_head past the size and Download
    // discards the file.
    while (m_head <= m_file.size) {
        const std::string_view block = stream.Read(BLOCK_SIZE);
        if (block.empty())
            return;
        file.Write(block);
        m_head += std::ssize(block);
        progress(std::min(m_head, m_file.size));
    }
}

void DLCDownloader::Install() const {
    FileStream(m_file.tempPath, FileStream::Mode::Read).Flush();
    fs::create_directories(fs::path(m_file.dstPath).parent_path());
    // The cached sum goes before the rename and the new one comes after it, so an interruption in
    // between leaves no old sum beside new content.
    Md5Cache::Delete(m_file.dstPath);
    fs::rename(m_file.tempPath, m_file.dstPath);
    Md5Cache::Write(m_file.dstPath, m_file.md5);
}

} // namespace Game
