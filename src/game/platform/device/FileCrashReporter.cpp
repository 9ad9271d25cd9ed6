/*
 * Listens to the log and keeps a file of the distinct exceptions seen so far, rewriting it whole
 * for each new one.
 */
#include "game/platform/device/FileCrashReporter.h"

#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/host/Application.h"

namespace Game {
namespace {

/// An error that recurs in every frame must not keep the disk busy.
constexpr std::size_t kMostReports = 20;

} // namespace

// The listener holds a pointer to this object, which must not outlast it.
FileCrashReporter::~FileCrashReporter() {
    Log::Listeners().Remove({this, &FileCrashReporter::OnLog});
}

// May be called repeatedly: a second registration would deliver each log line twice.
void FileCrashReporter::EnableExceptionHandler() {
    if (!Log::Listeners().Contains({this, &FileCrashReporter::OnLog}))
        Log::Listeners().Add({this, &FileCrashReporter::OnLog});
}

void FileCrashReporter::OnLog(LogLevel level, std::string_view text) {
    // Texts are compared whole, so the same error with another number in it counts as new.
    if (level != LogLevel::Exception || m_reported.size() == kMostReports ||
        std::ranges::count(m_reported, text) > 0)
        return;
    m_reported.emplace_back(text);

    const auto file = Application::DataFolder() / "crash-report.txt";
    const std::string report = Format("{0} {1} on {2}\n\n{3}\n", m_appId, Application::Version(),
                                      Application::PlatformName(), Join(m_reported, "\n\n"));
    if (Guarded([&] { WriteFile(file, report); }) && m_debug)
        Log::Info("The crash reporter wrote " + file.string());
}

} // namespace Game
