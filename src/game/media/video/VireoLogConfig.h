#pragma once

#include "game/core/Prelude.h"

#include <string_view>

namespace Game {

/// The video classes' log switches. All start off, so the video code is silent unless a debugging aid opens
/// them. Lines read "[Vireo<module>] <message>". Any thread.
class VireoLogConfig {
public:
    static bool EnableAllLog();
    static void SetEnableAllLog(bool enable);
    static bool EnableWorkerManagerLog();
    static void SetEnableWorkerManagerLog(bool enable);
    static bool EnableWorkerVideoLog();
    static void SetEnableWorkerVideoLog(bool enable);
    static bool EnableWorkerDecoderLog();
    static void SetEnableWorkerDecoderLog(bool enable);
    static bool EnableSoftwareDecoderLog();
    static void SetEnableSoftwareDecoderLog(bool enable);
    /// Also opens "VideoDecoderBase" and "StreamDownload".
    static bool EnableVideoDecoderLog();
    static void SetEnableVideoDecoderLog(bool enable);

    /// The master switch alone; the module switches keep their values.
    static void EnableAll();
    static void DisableAll();

    /// The master switch, else the module's own switch, by exact name.
    static bool ShouldLog(std::string_view module);

    static void Log(std::string_view module, std::string_view message);
    static void LogWarning(std::string_view module, std::string_view message);
    static void LogError(std::string_view module, std::string_view message);

    /// The web mini-game build reads its switches from the page; this one has nothing to read.
    static void UpdateJSLogConfig() {}
    static bool IsInWechatMiniGame() { return false; }
};

} // namespace Game
