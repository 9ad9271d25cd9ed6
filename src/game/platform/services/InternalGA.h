#pragma once

#include <string>
#include <string_view>

namespace Game {

/// The analytics events that the client sends about its own start-up and resource update. Main thread only.
class InternalGA {
public:
    /// Never throws, and does nothing until the SDK has been started.
    static void GATrack(std::string_view logEventKey, std::string message);
    static void GATrack(std::string_view logEventKey, std::string message1, std::string message2);

    static constexpr char Event_DownloadFileCount[] = "Internal_DownloadFileCount";
    static constexpr char Event_DownloadFileSize[] = "Internal_DownloadFileSize";
    static constexpr char Event_DownloadProgress[] = "Internal_DownloadProgress";
    static constexpr char Event_APP_Version[] = "Internal_AppVersion";
    static constexpr char Event_APP_Number[] = "Internal_AppNumber";
    static constexpr char Event_APP_ResNumber[] = "Internal_AppResNumber";
    static constexpr char Event_BeforeUpdate[] = "Internal_BeforeUpdate";
    static constexpr char Event_AfterUpdate[] = "Internal_AfterUpdate";
    static constexpr char Event_UpdateSpeed[] = "Internal_UpdateSpeed";
    static constexpr char Event_LogError[] = "Internal_LogError";
    static constexpr char Event_Exception[] = "Internal_Exception";
    static constexpr char Event_BeforeClickStart[] = "Internal_before_click_start";
    static constexpr char Event_AfterClickStart[] = "Internal_after_click_start";
    static constexpr char Event_BeforeResCheck[] = "Internal_before_res_check";
    static constexpr char Event_AfterResCheck[] = "Internal_after_res_check";
    static constexpr char Event_BeforeResUnZip[] = "Internal_before_res_unzip";
    static constexpr char Event_AfterResUnZip[] = "Internal_after_res_unzip";
    static constexpr char Event_BeforeLuaInit[] = "Internal_before_lua_init";
    static constexpr char Event_AfterLuaInit[] = "Internal_after_lua_init";
    static constexpr char Event_BeforeShaderWarmup[] = "Internal_before_shader_warmup";
    static constexpr char Event_AfterShaderWarmup[] = "Internal_after_shader_warmup";
    static constexpr char Event_GameInit_Start[] = "Internal_gameinit_start";
    static constexpr char Event_GameInit_Completed[] = "Internal_gameinit_completed";
};

} // namespace Game
