#pragma once

#include "base/http/HttpStream.h"
#include "base/io/FileStream.h"
#include "game/core/Prelude.h"

namespace Game {

/// One attempt of a FileDownloader: the open answer, and the file that it is appended to.
///
/// A partial file has a fingerprint file beside it, which says what version of the remote file its bytes
/// belong to. It is continued only while the server offers that version.
class DownloadData {
public:
    struct FingerPrint {
        /// The "Last-Modified" header as it was sent.
        std::string timeStamp;
        std::int64_t fileSize = 0;

        bool operator==(const FingerPrint&) const = default;
    };

    /// Blocks until the body can be read. Throws HttpError when the size probe or the ranged request fails,
    /// and other errors for the main request, for a web page in place of the file, and for the disk.
    static std::unique_ptr<DownloadData> Create(const std::string& url, const std::string& destFileName,
                                                const std::stop_token& stop);

    /// The length that the server declares, or -1. Throws HttpError.
    static std::int64_t GetFileSize(const std::string& url, const std::stop_token& stop);

    /// The empty fingerprint when the file is missing or damaged.
    static FingerPrint LoadFingerPrint(const std::string& destFileName);
    static void SaveFingerPrint(const std::string& destFileName, const FingerPrint& fingerPrint);
    static void DeleteFingerPrint(const std::string& destFileName);
    /// Deletes the file with its fingerprint.
    static void DeleteDestFile(const std::string& destFileName);

    /// The next bytes of the body; empty at its end. Throws HttpError, also when the file ends early.
    std::string_view Read(std::size_t mostBytes, std::int64_t bytesPerSecond);
    void Append(std::string_view bytes) { downloadToStream->Write(bytes); }

    /// The expected length, or -1 when the server does not tell.
    std::int64_t size = -1;
    /// Bytes that were kept from before.
    std::int64_t start = 0;

private:
    DownloadData(std::string url, std::string destFileName, std::stop_token stop);

    void Request(HttpHeaders headers = {});
    void RequestWholeFile();
    void ContinuePartialFile();
    bool IsHttp() const;

    std::string m_url;
    std::string downloadTo;
    std::stop_token m_stop;
    /// Empty when the file was complete already.
    std::optional<HttpStream> m_stream;
    std::optional<FileStream> downloadToStream;
    std::int64_t m_bytesRead = 0;
};

} // namespace Game
