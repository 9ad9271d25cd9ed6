#pragma once

#include "base/Value.h"
#include "game/core/Prelude.h"

namespace Base {
class FileStream;
class HttpStream;
} // namespace Base

namespace Game {

/// Follows one HttpManager::BeginDownload, on a worker thread. The download ends with either OnComplate or
/// OnError; an exception from any call before them leads to OnError.
class IHttpDownloadCallback {
public:
    virtual ~IHttpDownloadCallback() = default;

    /// After OnEndGetResponse. The length is that of the answer's body, or -1. Writing to the file that is
    /// being resumed, if there is one, is the callback's job.
    virtual void OnPrepare(std::int64_t length, FileStream* continueFileStream, const Value& param) = 0;
    /// The headers have arrived. What the callback reads of the body here does not reach OnProcess.
    virtual void OnEndGetResponse(HttpStream& response) = 0;
    virtual void OnProcess(std::string_view bytes, const Value& param) = 0;
    virtual void OnComplate(const Value& param) = 0;
    virtual void OnError(const Value& param, const std::exception& error) = 0;
};

} // namespace Game
