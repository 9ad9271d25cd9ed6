#pragma once

#include "game/network/chat/CorvidChat.h"

namespace Game {

/// The scripts' way to CorvidChat and its settings.
class ChatUtil {
public:
    static void SetLoginToken(std::string token) { CorvidChat::LoginToken = std::move(token); }
    static void SetAddress(std::string address) { CorvidChat::Address = std::move(address); }
    /// These three may block on a name look-up. One that fails throws and leaves the address as it was.
    static void SetAddressByDomain(const std::string& domain);
    static void SetAddressDomainOrIP(const std::string& domainOrIP);
    static std::string GetIPByDomain(const std::string& domain);

    static void SetPort(std::int32_t port) { CorvidChat::Port = port; }
    static void SetPingTime(float seconds) { CorvidChat::PingTime = seconds; }
    static void SetConnectingRetryTime(float seconds) { CorvidChat::ConnectingRetryTime = seconds; }
    static void SetLoginRetryTime(float seconds) { CorvidChat::LoginRetryTime = seconds; }
    static void SetPingDisconnect(bool enabled) { CorvidChat::PingDisconnect = enabled; }
    static void DebugLog(bool enabled) { CorvidChat::DebugLog = enabled; }

    static void ChatStart() { CorvidChat::Instance().ChatStart(); }
    static void ChatStop() { CorvidChat::Instance().ChatStop(); }
    static void ChatReboot() { CorvidChat::Instance().ChatReboot(); }
    static bool IsStart() { return CorvidChat::Instance().IsStart(); }
    static bool IsOnline() { return CorvidChat::Instance().IsOnline(); }
};

} // namespace Game
