#pragma once

#include "engine/scene/Behaviour.h"
#include "game/platform/bridge/PlinthCallBack.h"
#include "game/platform/records/RequestRecords.h"

namespace Game {

/// The client of the publisher's web login service, and of its play-time and real-name service. Main thread
/// only. Requests are dropped while the component does not exist.
///
/// A callback runs once, in a later frame: with 0 and the reply, with -1 and the reply if the service
/// refused, or with -1 and a description if there was no usable reply. A description never holds the signed
/// address.
class KelvaneSDKInterface final : public Behaviour {
public:
    using Text = const std::string&;

    static Handle<KelvaneSDKInterface> Instance() { return instance; }

    /// These two go on to LoginByToken, whose result the callback gets.
    static void LoginByGuest(SdkCallBack callback);
    static void LoginByPassword(Text userId, Text password, SdkCallBack callback);

    static void SendVerificationCode(Text mobile);
    /// Goes on to the platform SDK's token login, not to this client's.
    static void CheckVerificationCode(Text mobile, Text vcode, SdkCallBack callback);

    static void LoginByToken(Text token, SdkCallBack callback);

    /// Reports the user's play time, and makes that user the one whom the next two are about.
    static void SurveyUserInfo(const SurveyUser& info);
    /// Reports 0 for any reply, whatever it says.
    static void RefreshSurveyInfo(SdkCallBack callback);
    static void Survey(const SurveyInfo& info, SdkCallBack callback);

    /// A login reply: success and the named member of its "result"; or failure and the reply, when the
    /// service refused, or a description, when the reply is malformed.
    static std::pair<int, std::string> ReadLoginReply(std::string_view wanted, Text reply);
    /// An authentication reply, by its "code": the verdict and the reply, or failure and a description.
    static std::pair<int, std::string> ReadSurveyReply(Text reply);

    /// 32 upper-case hexadecimal digits, made once for an installation.
    static std::string GetDeviceUUID();
    static std::string originalDeviceId();

    static inline int userId = 0;
    /// From the last successful token login.
    static inline std::string jwttoken;
    static inline std::string appId = "44176";
    static inline std::string clientId =
        "Relujvq_4.49_jfRklvc,xiSypuwp,mgYsozeaey.hwGooglePlay.0-hall20668.googleplay.Tidewake";
    /// The login service's base address. While it is empty, the setting of that name holds.
    static inline std::string sdkUrl;

private:
    void OnCreate() override;

    static inline Handle<KelvaneSDKInterface> instance;
};

} // namespace Game
