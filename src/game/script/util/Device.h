#pragma once

#include <string>
#include <vector>

/// The device, its network and the platform SDK.
namespace Game::Util {

inline std::string _deviceID;
inline int m_ClientId = 0;
inline std::string m_ClientIdString;

/// Each gives its variable above. While that is empty or 0 it also asks the SDK, which fills it in later.
std::string GetDeviceId();
int GetSDKClientId();
std::string GetSDKClientIdString();
void GetClientIdStringCallBack(const std::string& text);

/// Analytics events of the type "TRACK". Neither throws.
void GATrackSingleParam(const std::string& logEventKey, const std::string& message);
void SendFireBaseAnalyticEvent(const std::string& eventName);

/// These block. They throw for a host without an address, and the first if asked for one with several.
std::string GetIPFromHostName(const std::string& hostName, bool throwIfMoreThanOneIP);
std::vector<std::string> GetAllIPFromHostName(const std::string& hostName);
/// This device's own address, which is also logged.
std::string GetIP();

/// Starts the application anew. Returns, having done nothing, on a device that cannot.
void RestartOrQuitApp();

/// With the flag, GameRoot's whole clean-up.
void UnloadUnusedAssets(bool withGC);

} // namespace Game::Util
