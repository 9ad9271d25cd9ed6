/*
 * Opens a download that can continue a partial file, and reads its body. Create asks for the
 * length, requests the whole file and compares the offered version with the stored fingerprint;
 * only then does it decide whether to ask for the remaining range. Read hands out blocks and
 * checks the sum of start and the bytes read against size, so both must be settled before the
 * first call.
 */
#include "game/filesystem/packs/DownloadData.h"

#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "game/filesystem/packs/FileDownloader.h"

#include <pugixml.hpp>

#include <sstream>

namespace Game {
namespace {

namespace fs = std::filesystem;

constexpr double kTimeoutSeconds = 10;
constexpr int kFtpConnectionClosed = 426;

} // namespace

DownloadData::DownloadData(std::string url, std::string destFileName, std::stop_token stop)
    : m_url(std::move(url)), downloadTo(std::move(destFileName)), m_stop(std::move(stop)) {}

std::unique_ptr<DownloadData> DownloadData::Create(const std::string& url, const std::string& destFileName,
                                                   const std::stop_token& stop) {
    std::unique_ptr<DownloadData> data(new DownloadData(url, destFileName, stop));
    data->size = GetFileSize(url, stop);
    data->RequestWholeFile();

    // Taken from the answer for the whole file, since ContinuePartialFile may replace or close
    // that stream.
    const FingerPrint offered{data->m_stream->Response().Header("Last-Modified").value_or(""), data->size};
    // Without a declared length there is nothing to measure a partial file against, so it is
    // dropped as well.
    if (data->size < 0 || LoadFingerPrint(destFileName) != offered)
        DeleteDestFile(destFileName);
    SaveFingerPrint(destFileName, offered);
    if (fs::exists(destFileName))
        data->ContinuePartialFile();
    // Opened last, because ContinuePartialFile measures the file and may delete it.
    data->downloadToStream.emplace(destFileName, FileStream::Mode::Append);
    return data;
}

std::int64_t DownloadData::GetFileSize(const std::string& url, const std::stop_token& stop) {
    return HttpStream({.url = url, .idleTimeout = kTimeoutSeconds}, stop).Response().contentLength;
}

DownloadData::FingerPrint DownloadData::LoadFingerPrint(const std::string& destFileName) {
    pugi::xml_document document;
    if (!document.load_file(FileDownloader::MakeFingerPrintFilePath(destFileName).c_str()))
        return {};
    const pugi::xml_node element = document.child("finger_print");
    const pugi::xml_attribute timeStamp = element.attribute("time_stamp");
    const auto fileSize = TryParse<std::int64_t>(element.attribute("file_size").value());
    return timeStamp && fileSize ? FingerPrint{timeStamp.value(), *fileSize} : FingerPrint{};
}

void DownloadData::SaveFingerPrint(const std::string& destFileName, const FingerPrint& fingerPrint) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("finger_print");
    element.append_attribute("time_stamp") = fingerPrint.timeStamp.c_str();
    element.append_attribute("file_size") = fingerPrint.fileSize;
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    WriteFile(FileDownloader::MakeFingerPrintFilePath(destFileName), text.str());
}

void DownloadData::DeleteFingerPrint(const std::string& destFileName) {
    fs::remove(FileDownloader::MakeFingerPrintFilePath(destFileName));
}

void DownloadData::DeleteDestFile(const std::string& destFileName) {
    DeleteFingerPrint(destFileName);
    fs::remove(destFileName);
}

std::string_view DownloadData::Read(std::size_t mostBytes, std::int64_t bytesPerSecond) {
    if (!m_stream)
        return {};
    std::string_view block;
    try {
        m_stream->SetSpeedLimit(bytesPerSecond);
        block = m_stream->Read(mostBytes);
    } catch (const HttpError& error) {
        if (!IsHttp() && m_stream->Response().status == kFtpConnectionClosed)
            throw ArgumentError(
                Format("Could not download \"{0}\" - FTP server closed the connection.", m_url));
        // A connection that breaks after the last expected byte does no harm. With size 1000 and
        // start 400, an error after 600 bytes counts as the end, and one after 599 is thrown
        // again.
        if (error.failure != HttpFailure::Network || start + m_bytesRead >= size)
            throw;
    }
    m_bytesRead += std::ssize(block);
    // An empty block before the expected length is a broken transfer. With size -1 this test never
    // holds, and the end of the body is accepted as the end of the file.
    if (block.empty() && start + m_bytesRead < size)
        throw HttpError(HttpFailure::Network, "date transfer not completed");
    return block;
}

void DownloadData::Request(HttpHeaders headers) {
    // Replaces the answer that was open before, if there was one.
    m_stream.emplace(HttpRequest{.url = m_url, .headers = std::move(headers), .idleTimeout = kTimeoutSeconds},
                     m_stop);
}

void DownloadData::RequestWholeFile() {
    try {
        Request();
    } catch (const HttpError& error) {
        // The HttpError travels nested inside, so a handler for HttpError does not catch this
        // failure.
        std::throw_with_nested(ArgumentError(Format("Error downloading \"{0}\": {1}", m_url, error.what())));
    }
    if (m_stream->Response().Header("Content-Type").value_or("").find("text/html") != std::string::npos)
        throw ArgumentError(
            Format("Could not download \"{0}\" - a web page was returned from the web server.", m_url));
}

void DownloadData::ContinuePartialFile() {
    // With size 1000 over HTTP, a file of 1000 bytes needs no stream, one of 400 asks for the
    // range from 400, and one of 1200 is thrown away.
    start = std::int64_t(fs::file_size(downloadTo));
    if (IsHttp() && start == size) {
        m_stream.reset();
        return;
    }
    if (IsHttp() && start < size) {
        Request({RangeFrom(start)});
        const HttpResponse& response = m_stream->Response();
        if (response.status == 206) {
            if (IsContentRangeFrom(response.Header("Content-Range").value_or(""), start, size))
                return;
            // This answer holds some other part of the file, so the whole must be requested again.
            // A status other than 206 keeps its answer open for the restart below.
            RequestWholeFile();
        }
    }
    // The open answer holds the whole file.
    DeleteDestFile(downloadTo);
    start = 0;
}

bool DownloadData::IsHttp() const {
    // Matches https as well. For other schemes a partial file is not continued.
    return ToLower(m_url).starts_with("http");
}

} // namespace Game
