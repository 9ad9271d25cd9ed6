#pragma once

#include "base/Log.h"
#include "game/core/Prelude.h"
#include "game/platform/device/ICrashReporter.h"

#include <vector>

namespace Game {

/// Keeps the exceptions that reach the log in "crash-report.txt" in the data folder, and sends nothing
/// anywhere. The file holds the first few different ones of the last run that had any.
class FileCrashReporter final : public ICrashReporter {
public:
    ~FileCrashReporter() override;

    /// In debug mode, each write of the file is logged.
    void SetDebugMode(bool debug) override { m_debug = debug; }
    void Init(const std::string& appId) override { m_appId = appId; }
    void EnableExceptionHandler() override;

private:
    void OnLog(LogLevel level, std::string_view text);

    bool m_debug = false;
    std::string m_appId;
    std::vector<std::string> m_reported;
};

} // namespace Game
