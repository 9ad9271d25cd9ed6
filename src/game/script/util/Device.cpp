/*
 * Gives scripts device and client ids, analytics events, host lookups, a restart and asset
 * clean-up. The ids are cached: a getter asks the SDK only while its value is still empty or zero,
 * and a callback stores the answer. Tracking and restarting go through Succeeds, which turns an
 * Error into false, whereas failed host lookups throw.
 */
#include "game/script/util/Device.h"

#include "base/Log.h"
#include "engine/assets/Resources.h"
#include "game/core/GameHooks.h"
#include "game/network/NetworkManager.h"
#include "game/network/session/IPAddress.h"
#include "game/platform/PlatformServices.h"
#include "game/platform/SDKInterface.h"
#include "game/platform/records/AnalyticsTypes.h"
#include "game/platform/records/JsonTool.h"

namespace Game::Util {
namespace {

// Only Error and what derives from it is caught; any other exception passes through.
template <class Call>
bool Succeeds(Call call) {
    try {
        call();
        return true;
    } catch (const Error&) {
        return false;
    }
}

void GetDeviceIdCallBack(const std::string& id) {
    _deviceID = id;
}

void GetClientIdCallBack(int id) {
    m_ClientId = id;
}

bool Track(const std::string& key, const std::string& json) {
    return Succeeds([&] { SDKInterface::GATrack(GATrackInfo{GATrackType::TRACK, key, json}); });
}

} // namespace

std::string GetDeviceId() {
    if (_deviceID.empty())
        SDKInterface::GetDeviceId(GetDeviceIdCallBack);
    // If the callback has not run by now, this is still empty, and the next call asks again.
    return _deviceID;
}

int GetSDKClientId() {
    // Zero stands for an id not yet received, so an answer of zero would be asked for again.
    if (m_ClientId == 0)
        SDKInterface::GetClientId(GetClientIdCallBack);
    return m_ClientId;
}

std::string GetSDKClientIdString() {
    if (m_ClientIdString.empty())
        SDKInterface::GetClientIdString(GetClientIdStringCallBack);
    return m_ClientIdString;
}

void GetClientIdStringCallBack(const std::string& text) {
    m_ClientIdString = text;
}

void GATrackSingleParam(const std::string& logEventKey, const std::string& message) {
    // The JSON is built before Track is entered, so an error in building it reaches the caller,
    // while one in sending is dropped.
    Track(logEventKey, JsonTool::Object2Json(SingleParam{message}));
}

void SendFireBaseAnalyticEvent(const std::string& eventName) {
    if (!Track(eventName, "{}"))
        Log::Info("NO FireBase Env");
}

std::string GetIPFromHostName(const std::string& hostName, bool throwIfMoreThanOneIP) {
    const std::vector<std::string> addresses = GetAllIPFromHostName(hostName);
    // With two addresses the flag decides between this exception and the first of them.
    if (throwIfMoreThanOneIP && addresses.size() > 1)
        throw ArgumentError("There is more that one IP address to the specified host. (hostName)");
    // The list has at least one entry here, because GetAllIPFromHostName throws rather than return
    // an empty one.
    return addresses.front();
}

std::vector<std::string> GetAllIPFromHostName(const std::string& hostName) {
    std::vector<std::string> addresses;
    for (const IPAddress& address : IPAddress::Resolve(hostName))
        addresses.push_back(address.text);
    if (addresses.empty())
        throw ArgumentError("Unable to retrieve address from specified host name. (hostName)");
    return addresses;
}

std::string GetIP() {
    const std::string address = NetworkManager::GetIP();
    Log::Info("**** Try Get IP:" + address);
    return address;
}

void RestartOrQuitApp() {
    // The result is ignored, so after a restart that fails with an Error the app simply runs on.
    Succeeds([] { PlatformServices::Current().device->Restart(); });
}

void UnloadUnusedAssets(bool withGC) {
    // The two ways exclude each other: with the flag only the game's hook is called, and Resources
    // is not called from here.
    if (withGC)
        GameHooks::Get().cleanupMemory();
    else
        Resources::UnloadUnusedAssets();
}

} // namespace Game::Util
