#pragma once

/// The notifications of NotiCenter's static listeners, each with the values that it carries.
namespace Game::FrameworkNotis {

/// The content pack's name (std::string).
inline constexpr char FILE_SYS_DLC_DOWNLOAD_STARTED[] = "FILE_SYS_DLC_DOWNLOAD_STARTED";
inline constexpr char FILE_SYS_DLC_DOWNLOAD_COMPLETE[] = "FILE_SYS_DLC_DOWNLOAD_COMPLETE";
inline constexpr char FILE_SYS_DLC_DOWNLOAD_INTERRUPTED[] = "FILE_SYS_DLC_DOWNLOAD_INTERRUPTED";

/// The pack's name and progress, the current file's path and progress, the count of files and the current
/// file's number from 1 (std::string, float, std::string, float, int, int).
inline constexpr char FILE_SYS_DLC_DOWNLOAD_PROGRESS[] = "FILE_SYS_DLC_DOWNLOAD_PROGRESS";

/// The pack's name and the error (std::string, std::string).
inline constexpr char FILE_SYS_DLC_DOWNLOAD_FAILED[] = "FILE_SYS_DLC_DOWNLOAD_FAILED";

/// The request that has finished (std::shared_ptr<IAssetRequest>).
inline constexpr char ASSET_REQUEST_FINISHED[] = "ASSET_REQUEST_FINISHED";

/// The pointer's id and its position on the screen (int, Vector2).
inline constexpr char SCREEN_TOUCH_DOWN[] = "SCREEN_TOUCH_DOWN";
inline constexpr char SCREEN_TOUCH_DOWN_IGNORE_UI[] = "SCREEN_TOUCH_DOWN_IGNORE_UI";
inline constexpr char SCREEN_TOUCH_UP[] = "SCREEN_TOUCH_UP";
inline constexpr char SCREEN_TOUCH_UP_IGNORE_UI[] = "SCREEN_TOUCH_UP_IGNORE_UI";
inline constexpr char SCREEN_TOUCH_CLICK[] = "SCREEN_TOUCH_CLICK";
inline constexpr char SCREEN_TOUCH_CLICK_IGNORE_UI[] = "SCREEN_TOUCH_CLICK_IGNORE_UI";

/// The pointer's id, its position and its movement since the last report (int, Vector2, Vector2).
inline constexpr char SCREEN_TOUCH_MOVE[] = "SCREEN_TOUCH_MOVE";

} // namespace Game::FrameworkNotis
