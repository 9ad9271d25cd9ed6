#pragma once

#include "game/core/Singleton.h"
#include "game/platform/services/AggregationSDKRequest.h"

namespace Game {

/// The scripts' login and account service. Results come as the game events of docs/platform.md, and where a
/// request is returned also through that.
class LoginSDK final : public Singleton<LoginSDK> {
public:
    using Text = const std::string&;

    static constexpr char PLAYER_SOURCE_PREF[] = "PLAYER_SOURCE_PREF";

    /// These two go through the platform SDK, which may report more than once for a login by type.
    void LoginByType(Text typeStr);
    void LoginByToken(Text token);

    /// These four go through the web login client.
    void LoginByGuest();
    void LoginByPassword(Text userId, Text password);
    void SendVerificationCode(Text mobile);
    void CheckVerificationCode(Text mobile, Text code);

    /// Posts the event that a login's result code stands for.
    static void LoginCallBack(int code, Text str);

    void LogOut(bool bClearLoginInfo);
    void LogOutBind(Text type);
    void UpdateServerUrl(Text serverUrl);

    SdkRequest GetLoginLastType();
    SdkRequest BindAccount(Text typeStr, Text uid);
    SdkRequest CheckIdentity(Text typeChannelName);

    /// Sets DistinctId once the SDK has given one.
    void GetTDDistinctId();
    /// Sets PlayerSourceContent. The store is asked, and an event posted, only until it has answered once.
    void GetInstallReferrer();
    /// The result goes to the two Channel_ExitGame variables; there is no event.
    void ExitGame(Text exitType);

    static inline std::string DistinctId;
    static inline std::string PlayerSourceContent;
    static inline int Channel_ExitGame_LastCode = -1;
    static inline std::string Channel_ExitGame_LastInfo;
};

} // namespace Game
