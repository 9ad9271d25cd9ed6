/*
 * Filters the video code's log lines by module name and hands those that pass to the base log.
 * Getters and setters work on one array of atomic flags, the master flag among them, and the three
 * log calls share a writer that asks `ShouldLog` first. No lock spans that check and the write, so
 * a line may still come out just after its switch was closed.
 */
#include "game/media/video/VireoLogConfig.h"

#include "base/Log.h"
#include "base/text/Format.h"

#include <atomic>

namespace Game {
namespace {

// `SwitchCount` sizes the array below, so a new switch goes before it.
enum Switch { All, WorkerManager, WorkerVideo, WorkerDecoder, SoftwareDecoder, VideoDecoder, SwitchCount };

std::atomic<bool> switches[SwitchCount];

// The line is put together only once its module has passed, so a silent module costs no formatting
// here.
void Write(LogLevel level, std::string_view module, std::string_view message) {
    if (VireoLogConfig::ShouldLog(module))
        Base::Log::Write(level, Format("[Vireo{0}] {1}", module, message));
}

} // namespace

bool VireoLogConfig::EnableAllLog() {
    return switches[All];
}
void VireoLogConfig::SetEnableAllLog(bool enable) {
    switches[All] = enable;
}
bool VireoLogConfig::EnableWorkerManagerLog() {
    return switches[WorkerManager];
}
void VireoLogConfig::SetEnableWorkerManagerLog(bool enable) {
    switches[WorkerManager] = enable;
}
bool VireoLogConfig::EnableWorkerVideoLog() {
    return switches[WorkerVideo];
}
void VireoLogConfig::SetEnableWorkerVideoLog(bool enable) {
    switches[WorkerVideo] = enable;
}
bool VireoLogConfig::EnableWorkerDecoderLog() {
    return switches[WorkerDecoder];
}
void VireoLogConfig::SetEnableWorkerDecoderLog(bool enable) {
    switches[WorkerDecoder] = enable;
}
bool VireoLogConfig::EnableSoftwareDecoderLog() {
    return switches[SoftwareDecoder];
}
void VireoLogConfig::SetEnableSoftwareDecoderLog(bool enable) {
    switches[SoftwareDecoder] = enable;
}
bool VireoLogConfig::EnableVideoDecoderLog() {
    return switches[VideoDecoder];
}
void VireoLogConfig::SetEnableVideoDecoderLog(bool enable) {
    switches[VideoDecoder] = enable;
}

void VireoLogConfig::EnableAll() {
    switches[All] = true;
}

// Clears the module switches too, so it does more than undo `EnableAll`: a module opened on its
// own before falls silent as well.
void VireoLogConfig::DisableAll() {
    for (auto& value : switches)
        value = false;
}

bool VireoLogConfig::ShouldLog(std::string_view module) {
    if (switches[All])
        return true;
    if (module == "WorkerManager")
        return switches[WorkerManager];
    if (module == "WorkerVideo")
        return switches[WorkerVideo];
    if (module == "WorkerDecoder")
        return switches[WorkerDecoder];
    if (module == "SoftwareDecoder")
        return switches[SoftwareDecoder];
    if (module == "VideoDecoder" || module == "VideoDecoderBase" || module == "StreamDownload")
        return switches[VideoDecoder];
    // A name without a branch above is heard only through the master switch.
    return false;
}

void VireoLogConfig::Log(std::string_view module, std::string_view message) {
    Write(LogLevel::Info, module, message);
}

void VireoLogConfig::LogWarning(std::string_view module, std::string_view message) {
    Write(LogLevel::Warning, module, message);
}

void VireoLogConfig::LogError(std::string_view module, std::string_view message) {
    Write(LogLevel::Error, module, message);
}

} // namespace Game
