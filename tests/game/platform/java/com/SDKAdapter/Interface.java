package com.SDKAdapter;

import com.tidewake.platform.NativeBridge;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** Stands in for the platform SDK. It notes every call, and answers each on a new thread. */
public final class Interface {
    private static final List<String> seen = new ArrayList<>();
    private static final Map<String, IPlinthCallBack> lastCallBacks = new HashMap<>();

    /** The other functions answer with their own name. */
    private static final Map<String, String> REPLIES = Map.of(
        "GetClientIdInt", " +42\n",
        "CheckNotifyAuthorization", "1",
        "JumpToSystemSetting", "0",
        "LoginByType", "secret-token 🎣",
        "GetInstallReferrer", "{\"installReferrer\":\"ad\",\"installBeginTimestampSeconds\":5000000000}");

    private static String note(String argument) {
        if (argument.contains("explosive"))
            throw new IllegalStateException("💥");
        String function = new Throwable().getStackTrace()[2].getMethodName();
        seen.add(function + "(" + argument + ")");
        return function;
    }

    private static void told(String argument) {
        note(argument);
    }

    private static void asked(String argument, IPlinthCallBack callback) {
        String function = note(argument);
        lastCallBacks.put(function, callback);
        if (function.equals("LoginBySns"))
            new Thread(() -> callback.onError("refused 🚫")).start();
        else
            new Thread(() -> callback.onSuccess(REPLIES.getOrDefault(function, function + " 🎣"))).start();
    }

    private static String onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
        return null;
    }

    /** Forgets the calls of earlier tests, since the class lives as long as the JVM. */
    public static String forget(String unused) {
        seen.clear();
        lastCallBacks.clear();
        return "";
    }

    public static String firstDifference(String unused) {
        return Expected.compare(seen);
    }

    /** Reports a second result for the last call of that function. */
    public static String failLate(String function) throws InterruptedException {
        return onAnotherThread(() -> lastCallBacks.get(function).onError("late ⏰"));
    }

    /** Takes the message's name and, after a blank, its text if it has one. */
    public static String sendMessage(String message) throws InterruptedException {
        String[] parts = message.split(" ");
        String text = parts.length > 1 ? parts[1] : null;
        return onAnotherThread(() -> NativeBridge.sendMessage("CallBackObject", parts[0], text));
    }

    public static boolean IsSDKExist(String a) { told(a); return true; }
    public static int PlinthRequestFunctionInt(String a) { told(a); return a.length(); }
    public static boolean PlinthRequestFunctionBool(String a) { told(a); return true; }
    public static String PlinthRequestFunctionString(String a) { told(a); return a; }

    public static void InitWithPlinth(String a) { told(a); }
    public static void PlinthRequestFunction(String a) { told(a); }
    public static void PlinthRegCallBack(String a) { told(a); }
    public static void PushUserIdOnLoginSuccess(String a) { told(a); }
    public static void ReceiveRemoteNoteInfo(String a) { told(a); }
    public static void RemoveOneLocalNotification(String a) { told(a); }
    public static void RemoveAllLocalNotification(String a) { told(a); }
    public static void ReceiveLocalNoteInfo(String a) { told(a); }
    public static void SetYidunUIPrivacyURLString(String a) { told(a); }
    public static void SetYidunUIThirdPrivacyPrivacyURLString(String a) { told(a); }
    public static void SetYidunLoginUIConfig(String a) { told(a); }
    public static void SetCommonProperties(String a) { told(a); }
    public static void AgreePrivacy(String a) { told(a); }
    public static void SetUserId(String a) { told(a); }
    public static void GATrack(String a) { told(a); }
    public static void GAProfileTrack(String a) { told(a); }
    public static void SetGameId(String a) { told(a); }
    public static void CalibrateTime(String a) { told(a); }
    public static void UpdateServer(String a) { told(a); }
    public static void UpdateLanguage(String a) { told(a); }
    public static void SetSDKInfo(String a) { told(a); }
    public static void SurveyUserInfo(String a) { told(a); }
    public static void RefreshSurveyInfo(String a) { told(a); }
    public static void LoginOut(String a) { told(a); }
    public static void LoginOutBind(String a) { told(a); }
    public static void SetAIHelpUserInfo(String a) { told(a); }
    public static void ResetAIHelpUserInfo(String a) { told(a); }
    public static void ShowAIHelp(String a) { told(a); }
    public static void CopyToClipboard(String a) { told(a); }

    public static void CheckNotifyAuthorization(String a, IPlinthCallBack c) { asked(a, c); }
    public static void JumpToSystemSetting(String a, IPlinthCallBack c) { asked(a, c); }
    public static void RegistLocalNotice(String a, IPlinthCallBack c) { asked(a, c); }
    public static void IsWxAppInstalled(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetClientIdInt(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetClientIdString(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetDeviceId(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetPresetProperties(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetTDDistinctId(String a, IPlinthCallBack c) { asked(a, c); }
    public static void SetTDDistinctId(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetLoginLastType(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetLoginByToken(String a, IPlinthCallBack c) { asked(a, c); }
    public static void LoginBySns(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetSnsInfo(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetLoginData(String a, IPlinthCallBack c) { asked(a, c); }
    public static void CheckIdentity(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetServer(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetAFUid(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetCdnUrl(String a, IPlinthCallBack c) { asked(a, c); }
    public static void LoginByType(String a, IPlinthCallBack c) { asked(a, c); }
    public static void BindAccount(String a, IPlinthCallBack c) { asked(a, c); }
    public static void CheckPhoneReg(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetPhoneLoginVerify(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetPhoneBindVerify(String a, IPlinthCallBack c) { asked(a, c); }
    public static void BindAndLoginWithPhone(String a, IPlinthCallBack c) { asked(a, c); }
    public static void BindPhone(String a, IPlinthCallBack c) { asked(a, c); }
    public static void LoginWithPhone(String a, IPlinthCallBack c) { asked(a, c); }
    public static void LoginByPwd(String a, IPlinthCallBack c) { asked(a, c); }
    public static void Survey(String a, IPlinthCallBack c) { asked(a, c); }
    public static void SurveyUpdate(String a, IPlinthCallBack c) { asked(a, c); }
    public static void EasySurvey(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetSurveyInfo(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetPayTypes(String a, IPlinthCallBack c) { asked(a, c); }
    public static void Pay(String a, IPlinthCallBack c) { asked(a, c); }
    public static void ExitGame(String a, IPlinthCallBack c) { asked(a, c); }
    public static void thirdExtend(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetSkuListIOS(String a, IPlinthCallBack c) { asked(a, c); }
    public static void CopyFromClipboard(String a, IPlinthCallBack c) { asked(a, c); }
    public static void InitThirdSDK(String a, IPlinthCallBack c) { asked(a, c); }
    public static void GetInstallReferrer(String a, IPlinthCallBack c) { asked(a, c); }
}
