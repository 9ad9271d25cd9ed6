/*
 * Registers the SDK facade for scripts, together with the record types and the tracking type
 * names. Records are described once, in the kFields table of each C++ type, and BindRecord turns
 * that table into script variables at compile time. The facade itself is a plain list of member
 * pointers, apart from one lambda that stands in for a call this edition does not offer. Records
 * and facade go into separate modules through two static objects.
 */
#include "game/bindings/Bindings.h"
#include "game/platform/SDKInterface.h"
#include "game/platform/records/AnalyticsTypes.h"

namespace Game {
namespace {

/// Scripts pass a record as a plain table with the keys of its JSON.
template <JsonRecord T>
void BindRecord(Module& module, std::string_view name) {
    // T must offer a constexpr kFields tuple whose entries have a member pointer and a key. The
    // member pointer is used as a template argument, so a table that is not a compile-time
    // constant does not build. Since the keys come from the same table, the names in a script's
    // table follow any change made there.
    Record<T> record(module, name);
    // The lambda exists to give the index pack a name, as a tuple cannot be walked with an
    // ordinary loop. For a table with two entries the sequence is 0, 1, and the fold expands to
    // one Variable call for entry 0 and then one for entry 1. The comma operator keeps that order,
    // so variables are registered as the table lists them. An empty table expands to nothing and
    // still compiles.
    [&]<std::size_t... index>(std::index_sequence<index...>) {
        (record.template Variable<std::get<index>(T::kFields).member>(std::get<index>(T::kFields).key), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(T::kFields)>>());
}

// Each call instantiates BindRecord for one type, and a type that does not meet JsonRecord is
// rejected by the compiler at its line.
void BindRecords(Module& global) {
    // A field added to the kFields of a listed type appears in scripts without a change here, but
    // a new record type needs its own line. The quoted name is passed separately from the type, so
    // renaming the C++ type does not change it.
    BindRecord<SDKInitInfo>(global, "SDKInitInfo");
    BindRecord<GATrackInfo>(global, "GATrackInfo");
    BindRecord<GAProfileTrackInfo>(global, "GAProfileTrackInfo");
    BindRecord<RegLocalNotice>(global, "RegLocalNotice");
    BindRecord<YiDunPrivacyInfo>(global, "YiDunPrivacyInfo");
    BindRecord<YiDunThirdPrivacyInfo>(global, "YiDunThirdPrivacyInfo");
    BindRecord<YiDunLoginUIConfig>(global, "YiDunLoginUIConfig");
    BindRecord<BindAccountInfo>(global, "BindAccountInfo");
    BindRecord<PhoneLogin>(global, "PhoneLogin");
    BindRecord<PwdLogin>(global, "PwdLogin");
    BindRecord<PhoneBindLogin>(global, "PhoneBindLogin");
    BindRecord<SurveyUser>(global, "SurveyUser");
    BindRecord<SurveyInfo>(global, "SurveyInfo");
    BindRecord<SurveyInfoUpdate>(global, "SurveyInfoUpdate");
    BindRecord<ChargeInfo>(global, "ChargeInfo");
    BindRecord<PayInfo>(global, "PayInfo");
    BindRecord<AIhelpUserInfo>(global, "AIhelpUserInfo");
    BindRecord<ReferrerDetails>(global, "ReferrerDetails");

    // These are strings and not enum values, and each getter builds a fresh std::string from the
    // C++ constant when it is read. The getters come without setters. Scripts look the names up
    // exactly as spelled here, PREFORMANCE included, so a changed spelling breaks the scripts that
    // use it.
    Class<GATrackType>(global, "GATrackType")
        .Constructor()
        .Variable("TRACK", [] { return std::string(GATrackType::TRACK); })
        .Variable("GAME", [] { return std::string(GATrackType::GAME); })
        .Variable("COIN", [] { return std::string(GATrackType::COIN); })
        .Variable("LOGIN", [] { return std::string(GATrackType::LOGIN); })
        .Variable("PAY", [] { return std::string(GATrackType::PAY); })
        .Variable("PUSH", [] { return std::string(GATrackType::PUSH); })
        .Variable("PROFILE", [] { return std::string(GATrackType::PROFILE); })
        .Variable("PREFORMANCE", [] { return std::string(GATrackType::PREFORMANCE); })
        .Variable("ADBOX", [] { return std::string(GATrackType::ADBOX); })
        .Variable("SDK", [] { return std::string(GATrackType::SDK); })
        .Variable("ABTEST", [] { return std::string(GATrackType::ABTEST); });
}

// The member pointers tie this list to the signatures in SDKInterface: changing a parameter there
// changes what scripts must pass, though nothing in this function needs editing. Removing or
// renaming a method stops the build here, which is the moment to look for scripts that still use
// the name.
void BindFacade(Module& module) {
    // ReviewInApp is the one function bound to a lambda. It takes no arguments and returns a
    // default Value, so the name exists and can be called, but a script has to check the result
    // before it treats it as a routine. The entries that begin with s_ are variables holding
    // callbacks, and their script names keep the prefix. No constructor is registered in this
    // chain.
    Class<SDKInterface, Behaviour>(module, "SDKInterface")
        .Function<&SDKInterface::SetSDKInfo>("SetSDKInfo")
        .Function<&SDKInterface::InitSDK>("InitSDK")
        .Function<&SDKInterface::GetClientId>("GetClientId")
        .Function<&SDKInterface::GetClientIdString>("GetClientIdString")
        .Function<&SDKInterface::IsWxAppInstalled>("IsWxAppInstalled")
        .Function<&SDKInterface::LoginOut>("LoginOut")
        .Function<&SDKInterface::LoginOutBind>("LoginOutBind")
        .Function<&SDKInterface::LoginOutThirdAuth>("LoginOutThirdAuth")
        .Function<&SDKInterface::ExitGame>("ExitGame")
        .Function<&SDKInterface::CopyFromClipboard>("CopyFromClipboard")
        .Function<&SDKInterface::CopyToClipboard>("CopyToClipboard")
        .Function<&SDKInterface::AgreePrivacy>("AgreePrivacy")
        .Function<&SDKInterface::CustomOpenURL>("CustomOpenURL")
        .Function<&SDKInterface::GASetUserId>("GASetUserId")
        .Function<&SDKInterface::GATrack>("GATrack")
        .Function<&SDKInterface::GAProfileTrack>("GAProfileTrack")
        .Function<&SDKInterface::SetGameId>("SetGameId")
        .Function<&SDKInterface::GetTDDistinctId>("GetTDDistinctId")
        .Function<&SDKInterface::SetTdDistinctId>("SetTdDistinctId")
        .Function<&SDKInterface::CalibrateTime>("CalibrateTime")
        .Function<&SDKInterface::GetLoginData>("GetLoginData")
        .Function<&SDKInterface::GetLoginLastType>("GetLoginLastType")
        .Function<&SDKInterface::CheckIdentity>("CheckIdentity")
        .Function<&SDKInterface::UpdateServer>("UpdateServer")
        .Function<&SDKInterface::UpdateLanguage>("UpdateLanguage")
        .Function<&SDKInterface::GetServer>("GetServer")
        .Function<&SDKInterface::GetCdnUrl>("GetCdnUrl")
        .Function<&SDKInterface::LoginByType>("LoginByType")
        .Function<&SDKInterface::LoginByToken>("LoginByToken")
        .Function<&SDKInterface::LoginByGuest>("LoginByGuest")
        .Function<&SDKInterface::LoginByPassword>("LoginByPassword")
        .Function<&SDKInterface::SendVerificationCode>("SendVerificationCode")
        .Function<&SDKInterface::CheckVerificationCode>("CheckVerificationCode")
        .Function<&SDKInterface::LoginBySns>("LoginBySns")
        .Function<&SDKInterface::BindPhone>("BindPhone")
        .Function<&SDKInterface::BindAccount>("BindAccount")
        .Function<&SDKInterface::GetSnsInfo>("GetSnsInfo")
        .Function<&SDKInterface::CheckPhoneReg>("CheckPhoneReg")
        .Function<&SDKInterface::GetPhoneVerify>("GetPhoneVerify")
        .Function<&SDKInterface::LoginWithPhone>("LoginWithPhone")
        .Function<&SDKInterface::LoginByPwd>("LoginByPwd")
        .Function<&SDKInterface::GetPhoneBindVerifyCode>("GetPhoneBindVerifyCode")
        .Function<&SDKInterface::BindAndLoginWithPhone>("BindAndLoginWithPhone")
        .Function<&SDKInterface::SetYidunUIPrivacyURLString>("SetYidunUIPrivacyURLString")
        .Function<&SDKInterface::SetYidunUIThirdPrivacyURLString>("SetYidunUIThirdPrivacyURLString")
        .Function<&SDKInterface::SetYidunLoginUIConfig>("SetYidunLoginUIConfig")
        .Function<&SDKInterface::GetPayTypes>("GetPayTypes")
        .Function<&SDKInterface::GetAFUid>("GetAFUid")
        .Function<&SDKInterface::GetSkuDetailsList>("GetSkuDetailsList")
        .Function<&SDKInterface::Pay>("Pay")
        .Function<&SDKInterface::CheckNotifyAuthorization>("CheckNotifyAuthorization")
        .Function<&SDKInterface::PushUserIdOnLoginSuccess>("PushUserIdOnLoginSuccess")
        .Function<&SDKInterface::ReceiveRemoteNoteInfo>("ReceiveRemoteNoteInfo")
        .Function<&SDKInterface::ReceiveLocalNoteInfo>("ReceiveLocalNoteInfo")
        .Function<&SDKInterface::RegistLocalNotice>("RegistLocalNotice")
        .Function<&SDKInterface::RemoveOneLocalNotification>("RemoveOneLocalNotification")
        .Function<&SDKInterface::RemoveAllLocalNotification>("RemoveAllLocalNotification")
        .Function<&SDKInterface::JumpToSystemSetting>("JumpToSystemSetting")
        .Function<&SDKInterface::SurveyUserInfo>("SurveyUserInfo")
        .Function<&SDKInterface::RefreshSurveyInfo>("RefreshSurveyInfo")
        .Function<&SDKInterface::Survey>("Survey")
        .Function<&SDKInterface::SurveyUpdate>("SurveyUpdate")
        .Function<&SDKInterface::EasySurvey>("EasySurvey")
        .Function<&SDKInterface::GetSurveyInfo>("GetSurveyInfo")
        .Function<&SDKInterface::UploadUser>("UploadUser")
        .Function<&SDKInterface::SetAIHelpUserInfo>("SetAIHelpUserInfo")
        .Function<&SDKInterface::ResetAIHelpUserInfo>("ResetAIHelpUserInfo")
        .Function<&SDKInterface::ShowAIHelp>("ShowAIHelp")
        .Function<&SDKInterface::GetDeviceId>("GetDeviceId")
        .Function<&SDKInterface::SetCommonProperties>("SetCommonProperties")
        .Function<&SDKInterface::GetPresetProperties>("GetPresetProperties")
        .Function<&SDKInterface::GetInstallReferrer>("GetInstallReferrer")
        // Editions that review through the SDK return a routine here; this one has none.
        .Function("ReviewInApp", [] { return Value(); })
        .Variable<&SDKInterface::s_SDKInitCallBack>("s_SDKInitCallBack")
        .Variable<&SDKInterface::s_RefreshSurveyCallBack>("s_RefreshSurveyCallBack")
        .Variable<&SDKInterface::s_CopyFromClipboard>("s_CopyFromClipboard")
        .Variable<&SDKInterface::s_ReceiveRemoteNoteInfoCallBack>("s_ReceiveRemoteNoteInfoCallBack")
        .Variable<&SDKInterface::s_ReceiveRemoteNoteInfoClickCallBack>("s_ReceiveRemoteNoteInfoClickCallBack")
        .Variable<&SDKInterface::s_SendLocalNoteInfoCallBack>("s_SendLocalNoteInfoCallBack")
        .Variable<&SDKInterface::s_ReceiveLocalNoteInfoCallBack>("s_ReceiveLocalNoteInfoCallBack")
        .Variable<&SDKInterface::s_ReceiveLocalNoteInfoClickCallBack>("s_ReceiveLocalNoteInfoClickCallBack")
        .Variable<&SDKInterface::s_ReceiveStandAlonePayCallBack>("s_ReceiveStandAlonePayCallBack")
        .Variable<&SDKInterface::DEBUG>("DEBUG");
}

// Declared ahead of the facade, so this object is initialized first; within one source file the
// order of declaration decides.
const Bindings records("", BindRecords);
// Scripts look the facade up under this module name, while the records above are registered under
// their own.
const Bindings facade("SDKFramework", BindFacade);

} // namespace
} // namespace Game
