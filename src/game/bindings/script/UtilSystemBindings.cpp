/*
 * Gives the script class `Util` its entries for conversions, files, the network, the SDK, the
 * device, the application and the edition. `Bind` runs one function per group, and all of them
 * extend the same class. Most entries forward to functions elsewhere; the lambdas read a current
 * value, reach a singleton, build a tracking record or give a fixed answer. The settings changed
 * from here, such as the log threshold, live outside this code and are shared with the native
 * side.
 */
#include "base/LogThreshold.h"
#include "base/crypto/Hash.h"
#include "engine/canvas/images/Sprite.h"
#include "engine/host/Application.h"
#include "engine/math/Random.h"
#include "game/app/CGame.h"
#include "game/bindings/script/UtilClass.h"
#include "game/filesystem/FileSystem.h"
#include "game/platform/SDKInterface.h"
#include "game/platform/device/FoldableScreenManager.h"
#include "game/platform/device/NativeUtil.h"
#include "game/script/util/Conversions.h"
#include "game/script/util/Device.h"
#include "game/script/util/FileAccess.h"

namespace Game {
namespace {

using Text = const std::string&;

void BindConversions() {
    // `Random` draws from the shared generator, so script calls advance the same sequence that
    // native users of `Random::Shared()` draw from.
    Class<UtilClass>::Extend()
        .Function<&Util::Int>("Int")
        .Function<&Util::Long>("Long")
        .Function<&Util::Float>("Float")
        .Function("Random", [](float min, float max) { return Random::Shared().Range(min, max); })
        .Function<&Util::Uid>("Uid")
        .Function<&Util::GetTime>("GetTime")
        .Function<&Md5Hex>("md5")
        .Function<&Util::GetTextLength>("GetTextLength")
        .Function<&Util::GetCountryAutoID>("GetCountryAutoID")
        .Function<&Util::GetPropertyFormat>("GetPropertyFormat");
}

void BindFiles() {
    // `GetBuildNo` is a function so that the build number is read at each call and not fixed when
    // the entry is bound. The last argument of `DownloadFileByUrl` and of `CreateSpriteFromFile`
    // may be left out, and is then null and false respectively.
    Class<UtilClass>::Extend()
        .Variable<&Util::DataPath>("DataPath")
        .Function<&Util::GetRelativePath>("GetRelativePath")
        .Function<&Util::AppContentPath>("AppContentPath")
        .Function<&Util::FileOpen>("FileOpen")
        .Function<&Util::FileWrite>("FileWrite")
        .Function<&Util::GetFileText>("GetFileText")
        .Function<&Util::md5file>("md5file")
        .Function<&Util::DownloadFileByUrl>("DownloadFileByUrl", Defaults(nullptr))
        .Function<&Util::CreateSpriteFromFile>("CreateSpriteFromFile", Defaults(false))
        .Function<&Util::LoadSrite>("LoadSrite")
        .Function("GetBuildNo", [] { return FileSystem::currentBuildNo; });
}

// Every state except `NotReachable` counts, so a connection that fails `IsWifi` can still pass
// here.
bool NetAvailable() {
    return Application::Reachability() != NetworkReachability::NotReachable;
}

// Narrower than `NetAvailable`: only a local area network counts.
bool IsWifi() {
    return Application::Reachability() == NetworkReachability::ReachableViaLocalAreaNetwork;
}

void BindNetwork() {
    // The two checks are functions bound as variables. Scripts read them like fields, and with no
    // setter given they cannot assign them.
    Class<UtilClass>::Extend()
        .Variable<&NetAvailable>("NetAvailable")
        .Variable<&IsWifi>("IsWifi")
        .Function<&Util::IsIPAddress>("IsIPAddress")
        .Function<&Util::GetIP>("GetIP")
        .Function<&Util::GetIPFromHostName>("GetIPFromHostName")
        .Function<&Util::GetAllIPFromHostName>("GetAllIPFromHostName");
}

void BindSdk() {
    // The strings are the names scripts rely on, and some differ from the C++ ones: `m_ClientId`
    // appears as `_ClientId`, `SetCommonProperties` as `GASetCommonProperties` and
    // `CopyToClipboard` as `SetBoardText`. A C++ member can be renamed freely as long as its
    // string stays.
    Class<UtilClass>::Extend()
        .Variable<&Util::_deviceID>("_deviceID")
        .Variable<&Util::m_ClientId>("_ClientId")
        .Variable<&Util::m_ClientIdString>("_ClientIdString")
        .Function<&Util::GetDeviceId>("GetDeviceId")
        .Function<&Util::GetSDKClientId>("GetSDKClientId")
        .Function<&Util::GetSDKClientIdString>("GetSDKClientIdString")
        .Function<&Util::GetClientIdStringCallBack>("GetClientIdStringCallBack")
        .Function<&SDKInterface::GASetUserId>("GASetUserId")
        .Function<&SDKInterface::SetGameId>("SetGameId")
        .Function<&SDKInterface::SetCommonProperties>("GASetCommonProperties")
        .Function<&SDKInterface::GetPresetProperties>("GetPresetProperties")
        .Function("GATrack",
                  [](Text type, Text key, Text json) {
                      // The record is filled by position. All three arguments are strings, so
                      // swapping two of them would still compile.
                      SDKInterface::GATrack(GATrackInfo{type, key, json});
                  })
        .Function("GAProfileTrack",
                  [](Text type, Text json) {
                      SDKInterface::GAProfileTrack(GAProfileTrackInfo{type, json});
                  })
        .Function<&Util::GATrackSingleParam>("GATrackSingleParam")
        .Function<&Util::SendFireBaseAnalyticEvent>("SendFireBaseAnalyticEvent")
        .Function<&SDKInterface::CopyToClipboard>("SetBoardText");
}

void BindDevice() {
    using Foldable = FoldableScreenManager;
    // The foldable screen settings are public fields of a singleton, so each lambda fetches the
    // instance when called and writes the field directly. The thermal status is cast to a float,
    // so a status numbered 3 reaches scripts as 3.0.
    Class<UtilClass>::Extend()
        // Despite the name, scripts expect the thermal status.
        .Function("GetBatteryTemperature",
                  [] { return static_cast<float>(NativeUtil::CurrentThermalStatus()); })
        .Function("SetFoldableScreenAutoRefreshEnable",
                  [](bool on) { Foldable::Instance()->EnableAutoRefresh = on; })
        .Function("SetFoldableScreenCheckDeltaTime",
                  [](float time) { Foldable::Instance()->CheckDeltaTime = time; })
        .Function("GetFoldableScreenCurrentState", [] { return Foldable::Instance()->CurrentState; })
        .Function<&NativeUtil::CustomOpenURL>("CustomOpenURL")
        .Function<&Util::RestartOrQuitApp>("RestartOrQuitApp");
}

// The notification centre belongs to the game instance, so a call made before that instance exists
// throws `StateError` instead of dereferencing null.
void DispatchNotiCenterBool(Text notiName, bool value) {
    const auto game = CGame::Instance();
    if (!game)
        throw StateError("the game has not started");
    game->notiCenter.Dispatch(notiName, value);
}

void BindApplication() {
    // `EnableLog(false)` does not switch logging off: it sets the threshold to `Error`, where true
    // sets it to `Info`. The threshold is global, so it is not limited to messages from scripts.
    Class<UtilClass>::Extend()
        .Function<&Log::Info>("Log")
        .Function<&Log::Warning>("LogWarning")
        .Function<&Log::Error>("LogError")
        .Function("EnableLog", [](bool all) { Log::threshold = all ? LogLevel::Info : LogLevel::Error; })
        .Function<&DispatchNotiCenterBool>("DispatchNotiCenterBool")
        .Function<&Util::UnloadUnusedAssets>("UnloadUnusedAssets", Defaults(false))
        .Function("QuitApplication", [] { Application::Quit(); });
}

/// The scripts are shared with other editions of the game, and ask which one they run in.
void BindEditions() {
    // These answers are constants, apart from `TransPersistentPath`, which hands its argument back
    // unchanged. `PreloadMain` accepts an action, or none, and returns without calling it, so
    // script code that must run in this edition cannot depend on that callback.
    Class<UtilClass>::Extend()
        .Function("CheckRuntimeFile", [] { return 0; })
        .Function("CheckEnvironment", [] { return true; })
        .Function("TransPersistentPath", [](std::string path) { return path; })
        .Function("GetiOSVersion", [] { return std::string(); })
        .Function("IsiOSVersionBiggerThan13", [] { return false; })
        .Function("IsWeiXinMiniGame", [] { return false; })
        .Function("IsWeixinMiniGameAudit", [] { return false; })
        .Function(
            "PreloadMain", [](Action) {}, Defaults(nullptr));
}

void Bind(Module&) {
    BindConversions();
    BindFiles();
    BindNetwork();
    BindSdk();
    BindDevice();
    BindApplication();
    BindEditions();
}

const Bindings bindings("Corvid.Lua", Bind);

} // namespace
} // namespace Game
