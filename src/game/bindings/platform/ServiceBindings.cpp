/*
 * Exposes the platform services to scripts: login, payment, notifications, surveys and the help
 * screen. Two Bindings objects at the bottom each pair a name with a function that fills a Module.
 * One function registers Singleton entries for four SDK classes, and the other registers the
 * classes with the members scripts may reach. The strings are the script-side names, so a C++
 * member can be renamed without touching scripts as long as its string stays the same.
 */
#include "game/bindings/SingletonClass.h"
#include "game/platform/services/AIHelpUtil.h"
#include "game/platform/services/BanShuSDK.h"
#include "game/platform/services/LoginSDK.h"
#include "game/platform/services/NotifySDK.h"
#include "game/platform/services/PaySDK.h"

namespace Game {
namespace {

// These four classes are the ones BindServices declares with a Singleton<T> base. A service that
// gains or loses that base needs a change in both functions.
void BindSingletons(Module& module) {
    // The inner braces hold the type argument of the generic, so this entry stands for Singleton
    // over KVSDK.BanShuSDK. That argument joins the module name given to services below and the
    // class name used in BindServices, and the three spellings have to stay in step.
    SingletonClass<BanShuSDK>(module, {"Singleton", {"KVSDK.BanShuSDK"}});
    SingletonClass<LoginSDK>(module, {"Singleton", {"KVSDK.LoginSDK"}});
    SingletonClass<NotifySDK>(module, {"Singleton", {"KVSDK.NotifySDK"}});
    SingletonClass<PaySDK>(module, {"Singleton", {"KVSDK.PaySDK"}});
}

void BindServices(Module& module) {
    Class<BanShuSDK, Singleton<BanShuSDK>>(module, "BanShuSDK")
        .Constructor()
        .Function<&BanShuSDK::SurveyUserInfo>("SurveyUserInfo")
        .Function<&BanShuSDK::RefreshSurveyCallBack>("RefreshSurveyCallBack")
        .Function<&BanShuSDK::GetPhoneVerify>("GetPhoneVerify")
        .Function<&BanShuSDK::LoginWithPhone>("LoginWithPhone")
        .Function<&BanShuSDK::RefreshSurveyInfo>("RefreshSurveyInfo")
        .Function<&BanShuSDK::Survey>("Survey")
        .Function<&BanShuSDK::SetYiDunPrivacyInfo>("SetYiDunPrivacyInfo");

    // The lambda for SetYiDunLoginUIConfig takes LoginSDK& first so that scripts call it on the
    // object, like the methods around it. Taking the entry out would leave those script calls
    // without a function to reach.
    Class<LoginSDK, Singleton<LoginSDK>>(module, "LoginSDK")
        .Constructor()
        .Function<&LoginSDK::LoginByType>("LoginByType")
        .Function<&LoginSDK::LoginByToken>("LoginByToken")
        .Function<&LoginSDK::LoginByPassword>("LoginByPassword")
        .Function<&LoginSDK::SendVerificationCode>("SendVerificationCode")
        .Function<&LoginSDK::CheckVerificationCode>("CheckVerificationCode")
        .Function<&LoginSDK::LoginByGuest>("LoginByGuest")
        .Function<&LoginSDK::LogOut>("LogOut")
        .Function<&LoginSDK::LogOutBind>("LogOutBind")
        .Function<&LoginSDK::UpdateServerUrl>("UpdateServerUrl")
        .Function<&LoginSDK::GetLoginLastType>("GetLoginLastType")
        .Function<&LoginSDK::BindAccount>("BindAccount")
        .Function<&LoginSDK::CheckIdentity>("CheckIdentity")
        .Function<&LoginSDK::GetTDDistinctId>("GetTDDistinctId")
        .Function<&LoginSDK::GetInstallReferrer>("GetInstallReferrer")
        .Function<&LoginSDK::ExitGame>("ExitGame")
        // Scripts call this in every edition, but this one leaves the SDK's login screen as it is.
        .Function("SetYiDunLoginUIConfig", [](LoginSDK&, bool /*hideGuest*/, bool /*hideWx*/) {})
        .Variable<&LoginSDK::DistinctId>("DistinctId")
        .Variable<&LoginSDK::PlayerSourceContent>("PlayerSourceContent")
        .Variable<&LoginSDK::Channel_ExitGame_LastCode>("Channel_ExitGame_LastCode")
        .Variable<&LoginSDK::Channel_ExitGame_LastInfo>("Channel_ExitGame_LastInfo");

    // A request is created through its constructor and has no Singleton base, so scripts may hold
    // several at a time.
    Class<AggregationSDKRequest>(module, "AggregationSDKRequest")
        .Constructor()
        .Function<&AggregationSDKRequest::SetResult>("SetResult")
        .Variable<&AggregationSDKRequest::timeout>("timeout")
        .Variable<&AggregationSDKRequest::code>("code")
        .Variable<&AggregationSDKRequest::resultStr>("resultStr")
        .Variable<&AggregationSDKRequest::isDone>("isDone");

    Class<AIHelpUtil>(module, "AIHelpUtil")
        .Constructor()
        .Function<&AIHelpUtil::SetAIHelpUserInfo>("SetAIHelpUserInfo")
        .Function<&AIHelpUtil::SetAIHelpUserInfoV2>("SetAIHelpUserInfoV2")
        .Function<&AIHelpUtil::ResetAIHelpUserInfo>("ResetAIHelpUserInfo")
        .Function<&AIHelpUtil::ShowAIHelp>("ShowAIHelp")
        .Function<&AIHelpUtil::UpdateLanguage>("UpdateLanguage");

    Class<NotifySDK, Singleton<NotifySDK>>(module, "NotifySDK")
        .Constructor()
        .Function<&NotifySDK::CheckNotifyAuthorization>("CheckNotifyAuthorization")
        .Function<&NotifySDK::PushUserIdOnLoginSuccess>("PushUserIdOnLoginSuccess")
        .Function<&NotifySDK::ReceiveRemoteNoteInfo>("ReceiveRemoteNoteInfo")
        .Function<&NotifySDK::RegistLocalNotice>("RegistLocalNotice")
        .Function<&NotifySDK::RemoveOneLocalNotification>("RemoveOneLocalNotification")
        .Function<&NotifySDK::RemoveAllLocalNotification>("RemoveAllLocalNotification")
        .Function<&NotifySDK::JumpToSystemSetting>("JumpToSystemSetting");

    // Besides its entry in BindSingletons, PaySDK also binds a GetInstance of its own, which the
    // other services here don't.
    Class<PaySDK, Singleton<PaySDK>>(module, "PaySDK")
        .Constructor()
        .Function<&PaySDK::GetPayTypes>("GetPayTypes")
        .Function<&PaySDK::Pay>("Pay")
        .Function<&PaySDK::GetSkuDetailsList>("GetSkuDetailsList")
        .Function<&PaySDK::GetInstance>("GetInstance");
}

// Objects at namespace scope in one source file are constructed in the order of their definitions,
// so this one comes before services.
const Bindings singletons("Framework.Utils.NonPlinth", BindSingletons);
const Bindings services("KVSDK", BindServices);

} // namespace
} // namespace Game
