package com.SDKAdapter;

import java.util.List;

/** What the SDK must see when a script calls the whole facade: each function and its argument, with ' for ". */
final class Expected {
    private static final String[][] CALLS = {
        {"InitWithPlinth", " "},
        {"InitThirdSDK", "wexal"},
        {"GetServer", ""},
        {"SetSDKInfo", "{'cloudId':7,'spaceName':'','clientId':'','clientIdInt':0,'projectId':'',"
            + "'loginAndPayServerUrl':'','surveyHttpUrl':'','surveyTcpUrl':'','gameID':9,'appId':'',"
            + "'enableSurvey':false,'enableDebug':true,'sdk_common_propertiesk1':'','commonPropertiesv1':'v'}"},
        {"InitWithPlinth", " "},
        {"GetClientIdInt", " "},
        {"GetClientIdString", " "},
        {"IsWxAppInstalled", " "},
        {"LoginOut", "{'cleanSdk':true}"},
        {"LoginOutBind", "{'type':'a\\'b'}"},
        {"LoginOut", "{'sdkName':'x'}"},
        {"ExitGame", "now"},
        {"CopyFromClipboard", " "},
        {"CopyToClipboard", "🐟\0鱼"},
        {"AgreePrivacy", " "},
        {"SetUserId", "17"},
        {"GATrack", "{'eventType':'PREFORMANCE','logEventKey':'k','jsonInfo':'{\\'a\\':1}'}"},
        {"GAProfileTrack", "{'profileType':'PROFILE_SET','jsonInfo':'{}'}"},
        {"SetGameId", "g"},
        {"GetTDDistinctId", " "},
        {"SetTDDistinctId", "d"},
        {"CalibrateTime", "-9007199254740993"},
        {"GetLoginData", " "},
        {"GetLoginLastType", " "},
        {"CheckIdentity", "c"},
        {"UpdateServer", "http://127.0.0.1:1"},
        {"UpdateLanguage", "en"},
        {"GetServer", ""},
        {"GetCdnUrl", ""},
        {"LoginByType", "guest"},
        {"GetLoginByToken", "t"},
        {"LoginBySns", "s"},
        {"BindPhone", "{'phoneId':'1','code':'2'}"},
        {"BindAccount", "{'typeChannelName':'c','uId':'u'}"},
        {"GetSnsInfo", ""},
        {"CheckPhoneReg", "1"},
        {"GetPhoneLoginVerify", "1"},
        {"LoginWithPhone", "{'phoneId':'1','code':'2'}"},
        {"LoginByPwd", "{'account':'a','pwd':'p'}"},
        {"GetPhoneBindVerify", "{'phoneId':'1','userId':'u'}"},
        {"BindAndLoginWithPhone", "{'phoneId':'1','code':'2'}"},
        {"SetYidunUIPrivacyURLString", "{'privacyUrlStr':'p','userItemUrlStr':'u'}"},
        {"SetYidunUIThirdPrivacyPrivacyURLString", "{'privacyName':'n','privacyUrl':'u'}"},
        {"SetYidunLoginUIConfig", "{'hideGuest':false,'hideWx':true}"},
        {"GetPayTypes", "{'prodId':'p','prodName':'n'}"},
        {"GetAFUid", ""},
        {"thirdExtend", "{'action':'ACTION_GET_SKU_DETAILS_LIST'}"},
        {"Pay", "{'prodId':'p','prodName':'n','prodCount':3,'orderId':'o','payType':'t'}"},
        {"CheckNotifyAuthorization", " "},
        {"PushUserIdOnLoginSuccess", " "},
        {"ReceiveRemoteNoteInfo", " "},
        {"ReceiveLocalNoteInfo", " "},
        {"RegistLocalNotice", "{'messageId':'i','messageTitle':'t','messageContent':'c','time':5000000000,"
            + "'isShake':true,'showNotificationAlert':false}"},
        {"RemoveOneLocalNotification", "i"},
        {"RemoveAllLocalNotification", " "},
        {"JumpToSystemSetting", " "},
        {"SurveyUserInfo", "{'userId':17,'jwtToken':'j'}"},
        {"RefreshSurveyInfo", " "},
        {"Survey", "{'citizenId':'c','playerName':'n'}"},
        {"SurveyUpdate", "{'citizenId':'c','playerName':'n','OldCitizenId':'C','OldPlayerName':'N'}"},
        {"EasySurvey", " "},
        {"GetSurveyInfo", " "},
        {"thirdExtend", "{'action':'oppoInfo','pointValue':3,'combatValue':7}"},
        {"SetAIHelpUserInfo", "{'userId':'u','userName':'n','serverId':'s','userTags':'t','customDataJson':'{}'}"},
        {"ResetAIHelpUserInfo", "r"},
        {"ShowAIHelp", "E001"},
        {"GetDeviceId", " "},
        {"SetCommonProperties", "{}"},
        {"GetPresetProperties", " "},
        {"GetInstallReferrer", " "},
        {"GATrack", "{'eventType':'TRACK','logEventKey':'Internal_AppVersion','jsonInfo':'{\\'param\\':\\'1.2.3\\'}'}"},
        {"GetSkuListIOS", " "},
        {"PlinthRegCallBack", "{'ListenerName':'e','FunctionName':'f'}"},
        {"PlinthRequestFunction", "{'ModuleName':'Dispose'}"},
    };

    /** The first difference, or the empty text. */
    static String compare(List<String> seen) {
        for (int i = 0; i < Math.max(CALLS.length, seen.size()); ++i) {
            String wanted = i < CALLS.length ? CALLS[i][0] + "(" + CALLS[i][1].replace('\'', '"') + ")" : "nothing";
            String actual = i < seen.size() ? seen.get(i) : "nothing";
            if (!wanted.equals(actual))
                return "expected " + wanted + ", not " + actual;
        }
        return "";
    }
}
