/*
 * Downloads one file, stepped once per frame, and checks remote files by length and MD5. SyncBegin
 * sets up the job and SyncSchedule advances either the transfer or the MD5 check until Complete or
 * Fail makes the object idle. A remote transfer feeds Receive, and JudgeRemoteRequest then chooses
 * between verifying, retrying, starting over and a backup URL. `fileLength` is the count of good
 * bytes on disk, which restarts resume from; the route keeps counters per URL, the attempt those
 * of a single request.
 */
#include "game/filesystem/download/HttpDownLoad.h"

#include "base/Numeric.h"
#include "base/http/HttpTransfer.h"
#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "game/filesystem/Md5Cache.h"
#include "game/filesystem/RemoteBackups.h"
#include "game/filesystem/download/Md5Check.h"

namespace Game {
namespace {

namespace fs = std::filesystem;

constexpr int kRetriesPerUrl = 2;
// A refused range costs no retry, but only this often: a server whose file is too short would otherwise
// alternate between a short body and a refusal for ever.
constexpr int kFreeRestartsPerUrl = 2;
constexpr double kLocalTimeout = 30;

/// -1 when there is no such file.
std::int64_t LengthOf(const std::string& path) {
    std::error_code missing;
    // On an error file_size returns the largest unsigned value, which turns into -1 here.
    return std::int64_t(fs::file_size(path, missing));
}

void DeleteResumeFiles(const std::string& path) {
    std::error_code ignored;
    fs::remove(HttpDownLoad::GetResumeInfoPath(path), ignored);
    fs::remove(HttpDownLoad::GetResumeInfoPath(path) + ".tmp", ignored);
}

// Not flushed, since no frame should wait for the disk: a damaged one only costs the partial file.
void WriteResumeFile(const DownloadJob& job) {
    const std::string path = HttpDownLoad::GetResumeInfoPath(job.filePath);
    // The stream appends, so a leftover would end up in front of the new text. Renaming a finished
    // file keeps a half-written one from being read as resume data.
    fs::remove(path + ".tmp");
    FileStream(path + ".tmp", FileStream::Mode::Append).Write(Format("{0}|{1}", job.fileSize, job.targetMd5));
    fs::rename(path + ".tmp", path);
}

} // namespace

HttpDownLoad::HttpDownLoad(Clock clock) : m_clock(std::move(clock)) {}

HttpDownLoad::~HttpDownLoad() = default;

Routine HttpDownLoad::Start(DownloadJob job) {
    SyncBegin(std::move(job));
    for (SyncSchedule(); !Idle; SyncSchedule()) {
        ReportProgress();
        co_await NextFrame();
    }
    // The loop ends before it reports the last step. A failed download gets no closing report.
    if (done)
        ReportProgress();
}

void HttpDownLoad::SyncBegin(DownloadJob job) {
    Release();
    m_job = std::move(job);
    m_allowResume = ShouldResume(m_job.url, m_job.fileSize);
    m_route = {.url = m_job.url};
    m_plannedDownloadBytes = m_transferredBytes = m_totalBytesAdjustment = 0;
    totalLength = m_job.fileSize;
    fileLength = 0;
    error.clear();
    // Set before the first Try, because a Fail inside it sets `Idle`, and that must stand.
    done = Idle = false;
    WithValidData = true;

    if (!Try("Create download directory", m_job.filePath,
             [this] { fs::create_directories(fs::path(m_job.filePath).parent_path()); }))
        return;
    if (IsRemote()) {
        Try("Prepare partial download", m_job.filePath, [this] { PrepareFile(); });
        return;
    }
    Try("Start local request", m_job.url, [this] {
        m_request = std::make_unique<HttpTransfer>(HttpRequest{
            .url = m_job.url, .timeout = kLocalTimeout, .mostBodyBytes = SIZE_MAX, .allowFile = true});
    });
}

void HttpDownLoad::SyncSchedule() {
    if (Idle || !error.empty())
        return;
    Try("Prepare partial download", m_job.filePath, [this] {
        // The check comes first: while it runs there is no request, which the next branch would
        // take for an error.
        if (m_check)
            StepVerification();
        else if (!m_request)
            Fail((IsRemote() ? "Remote request is null: " : "Local request is null: ") + m_route.url);
        else if (IsRemote())
            StepRemote();
        else
            StepLocal();
    });
}

// A remote file's total counts bytes, a local one's counts files: file 3 of 4 reports 0.75 however
// much of it has arrived.
void HttpDownLoad::ReportProgress() const {
    const auto report = [this](float total, float single, std::int64_t needed, std::int64_t loaded) {
        if (m_job.progressCallback)
            m_job.progressCallback(m_job.phase, m_job.fileName, total, single, m_job.totalCount,
                                   m_job.currCount, needed, loaded);
    };
    if (IsRemote()) {
        report(ProgressFraction(WrapAdd(m_job.basedBytes, m_transferredBytes), m_job.totalBytes),
               ProgressFraction(m_transferredBytes, m_plannedDownloadBytes), m_plannedDownloadBytes,
               m_transferredBytes);
    } else if (m_request) {
        const std::int64_t received = m_request->Response().receivedBytes;
        report(ProgressFraction(m_job.currCount, m_job.totalCount),
               ProgressFraction(received, m_job.fileSize), m_job.fileSize, received);
    } else if (done) {
        report(1, 1, m_job.fileSize, m_job.fileSize);
    }
}

// Leaves `done` and `Idle` as they are, so a collected success still counts as done in the pool.
void HttpDownLoad::Reset() {
    Release();
    WithValidData = false;
}

// Clears `done`, so that a cancelled download does not pass for a finished one. The partial file
// stays on disk.
void HttpDownLoad::Cancel() {
    Reset();
    done = false;
    Idle = true;
}

std::int64_t HttpDownLoad::ConsumeTotalBytesAdjustment() {
    return std::exchange(m_totalBytesAdjustment, 0);
}

bool HttpDownLoad::IsHttpRequest(std::string_view requestUrl) {
    return requestUrl.starts_with("http://") || requestUrl.starts_with("https://");
}

bool HttpDownLoad::ShouldResume(std::string_view requestUrl, std::int64_t size) {
    return IsHttpRequest(requestUrl) && size >= RESUME_MIN_FILE_SIZE;
}

std::string HttpDownLoad::GetResumeInfoPath(const std::string& path) {
    return path + ".resume";
}

// Returns 0 unless the resume file matches both size and MD5. With 400 bytes on disk, 1000
// expected and "1000|" plus the digest beside them, the result is 400. A file of full length or
// more is not resumable.
std::int64_t HttpDownLoad::GetValidResumeLength(const std::string& path, std::int64_t expectedSize,
                                                std::string_view expectedMd5) {
    const std::int64_t length = LengthOf(path);
    if (expectedMd5.empty() || length <= 0 || length >= expectedSize)
        return 0;
    try {
        const auto fields = Split(ReadFile(GetResumeInfoPath(path)), '|');
        const bool belongs = fields.size() == 2 && TryParse<std::int64_t>(fields[0]) == expectedSize &&
                             EqualsIgnoreCase(fields[1], expectedMd5);
        return belongs ? length : 0;
    } catch (const IoError&) {
        return 0;
    }
}

void HttpDownLoad::DeletePartialDownload(const std::string& path) {
    if (path.empty())
        return;
    // The cached digest goes too, or it would outlive the content it describes.
    Md5Cache::Delete(path);
    std::error_code ignored;
    fs::remove(path, ignored);
    DeleteResumeFiles(path);
}

bool HttpDownLoad::IsRemote() const {
    return IsHttpRequest(m_job.url) || m_job.url.starts_with("ftp://");
}

void HttpDownLoad::StepLocal() {
    if (m_request->Pump())
        return;
    const HttpResponse response = m_request->TakeResponse();
    if (!response.Succeeded()) {
        Fail(Format("Web request from FileSystem failed: {0} -> {1}", m_job.url, response.error));
        return;
    }
    Try("Write local request", m_job.filePath, [&] {
        Md5Cache::Delete(m_job.filePath);
        WriteFile(m_job.filePath, response.body);
        Complete();
        // Has to follow Complete, which sets the expected length; this puts the real one in its
        // place.
        fileLength = std::ssize(response.body);
    });
}

// A file of the right length may already be the wanted one, so it is hashed before anything is
// requested.
void HttpDownLoad::PrepareFile() {
    if (LengthOf(m_job.filePath) == totalLength)
        Verify(&HttpDownLoad::ResumeOrStartAfresh);
    else
        ResumeOrStartAfresh();
}

// With 400 of 1000 bytes reusable, 600 are planned. A full-length file that failed its check
// yields 0 here and is deleted.
void HttpDownLoad::ResumeOrStartAfresh() {
    fileLength = m_allowResume ? GetValidResumeLength(m_job.filePath, totalLength, m_job.targetMd5) : 0;
    if (fileLength == 0)
        DeletePartialDownload(m_job.filePath);
    m_plannedDownloadBytes = std::max<std::int64_t>(totalLength - fileLength, 0);
    StartRemoteRequest();
}

void HttpDownLoad::StartRemoteRequest() {
    // Written before any data arrives, so that an interrupted download can be recognised later.
    if (m_allowResume && !Try("Write resume metadata", m_job.filePath, [this] { WriteResumeFile(m_job); }))
        return;
    HttpRequest request{.url = m_route.url};
    // Build 7 turns "a?x=1" into "a?x=1&build=7", and "a" into "a?build=7".
    if (m_route.m_useCacheBust)
        request.url +=
            Format("{0}build={1}", m_route.url.find('?') == std::string::npos ? "?" : "&", m_job.buildNo);
    if (fileLength > 0)
        request.headers = {RangeFrom(fileLength)};
    // Wipes the previous attempt, including its handler error; whoever needs that must copy it
    // first.
    m_attempt = {
        .m_requestBeginLength = fileLength, .m_lastObservedLength = fileLength, .lastGrowthTime = m_clock()};
    Try("Start remote request", m_route.url, [&] {
        m_stream = std::make_unique<FileStream>(m_job.filePath, FileStream::Mode::Append);
        // A write that failed half way may have left more than was counted.
        if (m_stream->Length() != fileLength)
            m_stream->SetLength(fileLength);
        m_request = std::make_unique<HttpTransfer>(std::move(request),
                                                   [this](std::string_view bytes) { return Receive(bytes); });
    });
}

// Runs inside the transfer, so it only records a reason and returns false. Fail would destroy the
// transfer that is calling.
bool HttpDownLoad::Receive(std::string_view bytes) {
    try {
        // The exchange makes this check run once per attempt, ahead of the first write.
        if (!std::exchange(m_attempt.m_prepared, true) && !ValidateResponseBeforeWrite())
            return false;
        const std::int64_t newLength = fileLength + std::ssize(bytes);
        // Tested before writing: 990 bytes held plus 20 received would exceed 1000, and none of
        // the 20 reach the disk.
        if (newLength > totalLength)
            return Refuse(Format("Received data exceeds expected size: [{0}|{1}]", newLength, totalLength));
        m_stream->Write(bytes);
        // Counted only after the write has succeeded; the next attempt cuts the file back to this
        // length.
        fileLength = newLength;
        m_transferredBytes += std::ssize(bytes);
        return true;
    } catch (const std::exception& failure) {
        return Refuse(Format("Write download stream failed: {0}", failure.what()));
    }
}

bool HttpDownLoad::ValidateResponseBeforeWrite() {
    // Status codes and ranges are judged for HTTP only; FTP data is taken as it comes.
    if (!IsHttpRequest(m_route.url))
        return true;
    const HttpResponse& response = m_request->Response();
    if (response.status == 206) {
        const std::string range = response.Header("Content-Range").value_or("");
        if (IsContentRangeFrom(range, m_attempt.m_requestBeginLength, totalLength))
            return true;
        // Bytes from another offset would corrupt the file, so the partial file is given up.
        m_attempt.m_forceFullRestart = true;
        return Refuse(Format("Invalid Content-Range: {0} -> {1}", range, m_route.url));
    }
    if (response.status != 200)
        return Refuse(Format("Unexpected HTTP response: {0} -> {1}", response.status, m_route.url));
    if (m_attempt.m_requestBeginLength > 0) {
        // The server ignored the range and sends the whole file.
        m_stream->SetLength(0);
        // The skipped bytes are now fetched after all: a resume at 400 of 1000 raises the plan
        // from 600 to 1000. Must precede the line that zeroes the start.
        AccountAdditionalDownload(m_attempt.m_requestBeginLength);
        fileLength = m_attempt.m_requestBeginLength = 0;
        Md5Cache::Delete(m_job.filePath);
    }
    return true;
}

bool HttpDownLoad::Refuse(std::string reason) {
    m_attempt.m_handlerError = std::move(reason);
    return false;
}

void HttpDownLoad::StepRemote() {
    if (!m_request->Pump()) {
        JudgeRemoteRequest();
    } else if (HasStalled()) {
        // Closes the file before the restart deletes or reopens it.
        Release();
        RestartAfterTransientFailure("No progress timeout: " + m_route.url);
    }
}

bool HttpDownLoad::HasStalled() {
    const double now = m_clock();
    // Compares with the length seen on the previous call. Any change restarts the clock, even a
    // drop to 0 when the server ignored the range.
    if (std::exchange(m_attempt.m_lastObservedLength, fileLength) != fileLength)
        m_attempt.lastGrowthTime = now;
    return now - m_attempt.lastGrowthTime >= NO_PROGRESS_TIMEOUT;
}

// The order of the tests matters. A 416 with a body has also left a handler error, but needs its
// own branch: the file may be complete already, so it is verified first. The response is taken
// before Release destroys the request, and the error copied before a restart clears it.
void HttpDownLoad::JudgeRemoteRequest() {
    const HttpResponse response = m_request->TakeResponse();
    Release();
    const std::string& url = m_route.url;
    const std::string handlerError = m_attempt.m_handlerError;
    if (m_attempt.m_forceFullRestart) {
        RestartFromBeginning(handlerError);
    } else if (response.status == 416) {
        Verify(&HttpDownLoad::RestartAfterRefusedRange);
    } else if (!handlerError.empty()) {
        RestartAfterTransientFailure(handlerError);
    } else if (!response.Succeeded() || (IsHttpRequest(url) && response.status / 100 != 2)) {
        const std::string cause = response.Succeeded() ? std::to_string(response.status) : response.error;
        RestartAfterTransientFailure(Format("Remote request failed: {0} -> {1}", url, cause));
    } else if (fileLength != totalLength) {
        RestartAfterTransientFailure(
            Format("Remote file size mismatch: {0} [{1}|{2}]", url, fileLength, totalLength));
    } else {
        Verify(&HttpDownLoad::RestartAfterMd5Mismatch);
    }
}

// `onMismatch` is the step that follows a wrong length or digest. A wrong length calls it at once
// and saves the hashing.
void HttpDownLoad::Verify(Step onMismatch) {
    if (LengthOf(m_job.filePath) != totalLength) {
        (this->*onMismatch)();
        return;
    }
    Md5Cache::Delete(m_job.filePath);
    m_onMismatch = onMismatch;
    m_check = std::make_unique<Md5Check>(m_job.filePath, totalLength);
    StepVerification();
}

void HttpDownLoad::StepVerification() {
    if (!m_check->IsDone())
        return;
    // Empties `m_check` before the mismatch step runs, as SyncSchedule would otherwise go on with
    // the old check instead of the new request.
    const std::string digest = std::exchange(m_check, nullptr)->Digest();
    // An empty digest is a mismatch even if the job names no MD5.
    if (digest.empty() || digest != m_job.targetMd5) {
        (this->*m_onMismatch)();
        return;
    }
    Md5Cache::Write(m_job.filePath, digest);
    DeleteResumeFiles(m_job.filePath);
    Complete();
}

void HttpDownLoad::RestartAfterTransientFailure(const std::string& reason) {
    // Files that may resume keep their bytes for the next attempt; others start again from
    // nothing.
    if (!m_allowResume && fileLength > 0)
        DiscardPartialFile();
    // The count is read before it grows: 0 and 1 retry, 2 moves on to a backup. Each URL thus gets
    // three attempts, apart from free restarts.
    if (m_route.m_requestRetryCount++ < kRetriesPerUrl || TakeBackupUrl())
        StartRemoteRequest();
    else
        Fail(reason);
}

void HttpDownLoad::RestartFromBeginning(const std::string& reason) {
    DiscardPartialFile();
    // Dropping the partial file only helps if the attempt had asked for a range. From byte 0, or
    // once the free restarts are used up, the failure costs a normal retry.
    if (m_attempt.m_requestBeginLength == 0 || m_route.freeRestarts == kFreeRestartsPerUrl) {
        RestartAfterTransientFailure(reason);
        return;
    }
    ++m_route.freeRestarts;
    m_route.m_requestRetryCount = 0;
    StartRemoteRequest();
    // Reports why the restart was needed rather than why it could not begin.
    if (!error.empty())
        Fail(reason);
}

void HttpDownLoad::RestartAfterRefusedRange() {
    RestartFromBeginning("HTTP 416 with invalid partial file: " + m_route.url);
}

// The first mismatch returns to the job's own URL with the build query, keeping the place in the
// backup list and clearing the counters. Later ones move to backups, which keep the query.
void HttpDownLoad::RestartAfterMd5Mismatch() {
    DiscardPartialFile();
    if (!m_route.m_useCacheBust) {
        m_route = {.url = m_job.url, .m_backupIdx = m_route.m_backupIdx, .m_useCacheBust = true};
    } else if (!TakeBackupUrl()) {
        Fail("Download MD5 error: " + m_job.filePath);
        return;
    }
    StartRemoteRequest();
}

// An empty URL means that no backup is left. A new one starts with fresh counters.
bool HttpDownLoad::TakeBackupUrl() {
    std::string backup = RemoteBackups::GetRemoteBackupUrl(m_job.url, m_route.m_backupIdx);
    if (backup.empty())
        return false;
    m_route.url = std::move(backup);
    m_route.m_requestRetryCount = m_route.freeRestarts = 0;
    return true;
}

void HttpDownLoad::DiscardPartialFile() {
    // Bytes that were resumed or received must be fetched again, so the plan grows by them before
    // the count is lost.
    AccountAdditionalDownload(std::exchange(fileLength, 0));
    DeletePartialDownload(m_job.filePath);
}

void HttpDownLoad::AccountAdditionalDownload(std::int64_t bytes) {
    // The sizes come from a manifest, so the sums may be anything.
    m_plannedDownloadBytes = WrapAdd(m_plannedDownloadBytes, bytes);
    m_job.totalBytes = WrapAdd(m_job.totalBytes, bytes);
    // Kept apart for the pool, which collects it to enlarge the total of the whole update.
    m_totalBytesAdjustment += bytes;
}

// Turns an exception into Fail. True only means that nothing was thrown: the action may have
// called Fail itself, so `error` can still be set.
template <class Action>
bool HttpDownLoad::Try(std::string_view what, const std::string& subject, Action action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        Fail(Format("{0} failed: {1} -> {2}", what, subject, failure.what()));
        return false;
    }
}

void HttpDownLoad::Complete() {
    Release();
    fileLength = totalLength;
    done = Idle = true;
}

// `WithValidData` stays set, which keeps the pool from giving this worker another job and hiding
// the error.
void HttpDownLoad::Fail(std::string message) {
    Release();
    error = std::move(message);
    done = false;
    Idle = true;
}

// The request goes before the stream, since its callback writes there.
void HttpDownLoad::Release() {
    m_check.reset();
    m_request.reset();
    m_stream.reset();
}

} // namespace Game
