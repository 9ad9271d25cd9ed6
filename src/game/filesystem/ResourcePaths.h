#pragma once

#include "game/core/Prelude.h"

#include <array>
#include <string>
#include <string_view>

namespace Game {

/// Where resources and the update's state files lie. FileSystem offers these as its own.
///
/// A root ends in a slash. Resource names are relative, use "/" and are compared exactly. The local paths
/// serve any thread; the server's addresses belong to the main thread, and its backups are in
/// RemoteBackups.h.
struct ResourcePaths {
    /// The application package; read-only.
    static std::string PACKAGE_ROOT();
    /// The persistent data folder.
    static std::string LOCAL_ROOT();
    /// Where files wait until they are verified.
    static std::string TEMP_LOCAL_ROOT() { return LOCAL_ROOT() + "Temp/"; }

    /// The resource server, and the folder of the resources on it. The update screen sets both.
    static inline std::string REMOTE_IP = "http://localhost:8090/";
    static inline std::string REMOTE_ROOT = REMOTE_IP + "corvid_res/test/";
    /// "localhost" in REMOTE_IP stands for a set-up without a server, which is then never asked.
    static bool IsServerSwitchedOff() { return REMOTE_IP.find("localhost") != std::string::npos; }
    /// The escaped address of a resource on the server.
    static std::string RemoteUrl(std::string_view name);

    static constexpr char RN_CONFIGS_PATH[] = "188-tidewake/rn_configs/";
    static constexpr char APP_NO[] = "AppNo.txt";
    static constexpr char RENEW_FILE[] = "ReNewGlobal.txt";
    static constexpr char BATCH_DOWNLOAD_CONFIG_FILE[] = "BDLConfigGlobal.txt";
    static constexpr char BUILD_NO[] = "BuildNo.txt";
    static constexpr char FILES_MD5[] = "FilesMD5.txt";
    static constexpr char FILES_MD5_V2[] = "FilesMD5_V2.txt";
    static constexpr char FILES_MD5_V2_ZIP[] = "FilesMD5_V2.txt.zip";
    static constexpr char DLC_MARKS[] = "DlcMarks.txt";
    static constexpr char IN_BUNDLE_ASSETS_MAP[] = "bundles/InBundleAssetsMap.txt";
    static constexpr char BUNDLE_DEPENDENCY[] = "bundles/BundleDependency.txt";

    static constexpr char PACKAGE_BUILD_NO[] = "RES::Config/BuildNo";
    static constexpr char PACKAGE_APP_NO[] = "RES::Config/AppNo";
    static constexpr char UPDATE_CONFIG_PLATFORM_TYPE_FILEPATH[] = "RES::Config/update_platform";
    static constexpr char UPDATE_CONFIG_ALLPLATFORM_FILEPATH[] = "RES::Config/update_allplatform";
    static constexpr char UPDATE_LANGUAGE_FILEPATH[] = "RES::Config/update_language";
    static constexpr char APP_BRANCH_FILEPATH[] = "RES::Config/app_branch";

    static std::string PACKAGE_FILES_MD5() { return PACKAGE_ROOT() + FILES_MD5; }
    static std::string PACKAGE_FILES_MD5_V2() { return PACKAGE_ROOT() + FILES_MD5_V2; }

    static std::string LOCAL_BUILD_NO() { return LOCAL_ROOT() + BUILD_NO; }
    static std::string LOCAL_FILES_MD5() { return LOCAL_ROOT() + FILES_MD5; }
    static std::string LOCAL_FILES_MD5_V2() { return LOCAL_ROOT() + FILES_MD5_V2; }
    static std::string LOCAL_DLC_MARKS() { return LOCAL_ROOT() + DLC_MARKS; }
    /// Holds the player's "CurrentLanguage".
    static std::string LOCAL_CONFIG() { return LOCAL_ROOT() + "config.json"; }
    /// While this file exists, the next update first clears the local resources.
    static std::string LOCAL_FORCE_CLEAR() { return LOCAL_ROOT() + "forceclear"; }
    static std::string UPDATE_LANGUAGE_FILEPATH_OVERRIDE() { return LOCAL_ROOT() + "update_language.xml"; }
    static std::string UPDATE_LANGUAGE_SELECT() { return LOCAL_ROOT() + "update_language_select.txt"; }

    static std::string REMOTE_BUILD_NO() { return RemoteUrl(BUILD_NO); }
    static std::string REMOTE_APP_NO() { return RemoteUrl(APP_NO); }
    static std::string REMOTE_FILES_MD5() { return RemoteUrl(FILES_MD5); }
    static std::string REMOTE_FILES_MD5_V2() { return RemoteUrl(FILES_MD5_V2); }
    static std::string REMOTE_FILES_MD5_V2_ZIP() { return RemoteUrl(FILES_MD5_V2_ZIP); }
    static std::string REMOTE_RENEW_FILE();
    static std::string REMOTE_BATCH_DOWNLOAD_CONFIG_FILE();
    /// Where one of those two configuration files lies below REMOTE_IP.
    static std::string ServerConfigName(std::string_view file);

    /// Packaged files of these kinds are copied into the data folder, not read in place.
    static constexpr std::array<std::string_view, 4> EXTRACT_EXTENSIONS = {"dpc", "bytes", "txt", "lua"};
    /// The script bundles. They are copied too, and the script host opens them by itself.
    static constexpr std::array<std::string_view, 2> RELEASE_BUNDLE_LIST = {"bundles/b_lua.plinth3d",
                                                                            "bundles/b_tether.plinth3d"};
    static bool IsScriptBundle(std::string_view name);

    /// The bytes in front of the archive in every file of the "bundles/" folder.
    static constexpr int BUNDLE_OFFSET = 32;
};

} // namespace Game
