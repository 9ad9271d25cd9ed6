/*
 * Gives the fixed strings of generic requests and SDK messages one spelling in C++. A request is a
 * list of key and value pairs: some constants here are keys, others are the values that go with
 * them. A constant's prefix tells which module it belongs to and is not part of the string. The
 * other side compares the strings, so changing one changes the protocol, while renaming a constant
 * does not. The constants are char arrays, and == between two of them compares addresses; make one
 * a std::string or std::string_view first.
 */
#pragma once

namespace Game {

/// The vocabulary of generic requests and of the SDK's messages. SDKCallBackListener handles only some of
/// those.
struct SDKInterfaceDefine {
    // Keys that say where a request goes. The pairs {ModuleName, ModuleName_Pay} and
    // {FunctionName, Pay_FunctionName_PayTypes} read "ModuleName": "Pay" and "FunctionName":
    // "PayTypes".
    static constexpr char ModuleName[] = "ModuleName";
    static constexpr char FunctionName[] = "FunctionName";
    static constexpr char ListenerName[] = "ListenerName";
    static constexpr char SDKName[] = "SDKName";
    static constexpr char SDKIndex[] = "SDKIndex";
    static constexpr char Tag[] = "Tag";

    // Keys whose names carry no module prefix. "Content" is spelled a second time as
    // Other_ParameterName_Content, and the two must stay equal as long as they mean the same
    // member.
    static constexpr char ParameterName_IsSuccess[] = "IsSuccess";
    static constexpr char ParameterName_Error[] = "Error";
    static constexpr char ParameterName_Content[] = "Content";
    static constexpr char ParameterName_UserID[] = "UserID";

    // Values for the key ModuleName.
    static constexpr char ModuleName_Init[] = "Init";
    static constexpr char ModuleName_Dispose[] = "Dispose";
    static constexpr char ModuleName_Debug[] = "Debug";
    static constexpr char ModuleName_Login[] = "Login";
    static constexpr char ModuleName_Pay[] = "Pay";
    static constexpr char ModuleName_RealName[] = "RealName";
    static constexpr char ModuleName_Other[] = "Other";

    // Values for the key FunctionName. They are distinct only within their module: "Login" names a
    // module as well as a function of it, and so does "Pay", so a function's name alone does not
    // identify it.
    static constexpr char Login_FunctionName_Login[] = "Login";
    static constexpr char Login_FunctionName_LoginOut[] = "LoginOut";
    static constexpr char Login_FunctionName_LoginTypes[] = "LoginTypes";
    // The string is shorter than the constant's name: "LoginBind", without "Account".
    static constexpr char Login_FunctionName_LoginBindAccount[] = "LoginBind";
    static constexpr char Login_FunctionName_CheckPhoneVerify[] = "CheckPhoneVerify";
    static constexpr char Login_FunctionName_GetPhoneVerify[] = "GetPhoneVerify";
    // Here the string is the longer one: "LoginByPhone".
    static constexpr char Login_FunctionName_ByPhone[] = "LoginByPhone";

    static constexpr char Login_ParameterName_PhoneId[] = "PhoneId";
    // Sent as "VerifyCode", and the type below as "LoginType"; searching logs for the constants'
    // names finds neither.
    static constexpr char Login_ParameterName_PhoneIdVerifyCode[] = "VerifyCode";
    static constexpr char Login_ParameterName_Type[] = "LoginType";

    static constexpr char RealName_FunctionName_Survey[] = "Survey";
    static constexpr char RealName_FunctionName_SurveyUpdate[] = "SurveyUpdate";
    // The string has no "Get", and neither has its callback's, "SurveyInfo_CB".
    static constexpr char RealName_FunctionName_GetSurveyInfo[] = "SurveyInfo";

    static constexpr char RealName_ParameterName_CitizenId[] = "CitizenId";
    static constexpr char RealName_ParameterName_PlayerName[] = "PlayerName";
    static constexpr char RealName_ParameterName_OldCitizenId[] = "OldCitizenId";
    static constexpr char RealName_ParameterName_OldPlayerName[] = "OldPlayerName";

    static constexpr char Pay_FunctionName_Pay[] = "Pay";
    static constexpr char Pay_FunctionName_PayTypes[] = "PayTypes";

    static constexpr char Pay_ParameterName_ProdId[] = "ProdId";
    static constexpr char Pay_ParameterName_ProdName[] = "ProdName";
    static constexpr char Pay_ParameterName_ProdCount[] = "ProdCount";
    static constexpr char Pay_ParameterName_OrderId[] = "OrderId";
    static constexpr char Pay_ParameterName_PayType[] = "PayType";

    // The function is "Exit", but its callback below is "ExitGame_CB": a callback's name cannot be
    // built by adding "_CB" to the function's.
    static constexpr char Other_FunctionName_Exit[] = "Exit";
    static constexpr char Other_FunctionName_CopyToClipboard[] = "CopyToClipboard";
    static constexpr char Other_FunctionName_CopyFromClipboard[] = "CopyFromClipboard";
    static constexpr char Other_ParameterName_Content[] = "Content";

    // Names of messages, which reach a handler only if a listener has registered the same string.
    static constexpr char CallBackFunctionName_Login[] = "Login_CB";
    static constexpr char CallBackFunctionName_LoginOut[] = "LoginOut_CB";
    static constexpr char CallBackFunctionName_ExitGame[] = "ExitGame_CB";
    static constexpr char CallBackFunctionName_GetLoginLastType[] = "GetLoginLastType_CB";
    static constexpr char CallBackFunctionName_GetLoginData[] = "GetLoginData_CB";
    static constexpr char CallBackFunctionName_BindAccount[] = "BindAccount_CB";
    static constexpr char CallBackFunctionName_GetSnsInfo[] = "GetSnsInfo_CB";
    static constexpr char CallBackFunctionName_CheckPhone[] = "CheckPhone_CB";
    static constexpr char CallBackFunctionName_CheckIdentity[] = "CheckIdentity_CB";
    static constexpr char CallBackFunctionName_PhoneCode[] = "PhoneCode_CB";
    static constexpr char CallBackFunctionName_PhoneLogin[] = "PhoneLogin_CB";
    static constexpr char CallBackFunctionName_PhoneBindCode[] = "PhoneBindCode_CB";
    static constexpr char CallBackFunctionName_PhoneBindLogin[] = "PhoneBindLogin_CB";
    static constexpr char CallBackFunctionName_GetPayTypes[] = "GetPayTypes_CB";
    static constexpr char CallBackFunctionName_Pay[] = "Pay_CB";
    static constexpr char CallBackFunctionName_Survey[] = "Survey_CB";
    static constexpr char CallBackFunctionName_SurveyUpdate[] = "SurveyUpdate_CB";
    static constexpr char CallBackFunctionName_SurveyInfo[] = "SurveyInfo_CB";
    // SDKCallBackListener::Describe spells this string out for itself, as it does those for the
    // survey refresh, errors, log lines and addresses. A change here must be made there too.
    static constexpr char CallBackFunctionName_CopyFromClipboard[] = "CopyFromClipboard_CB";
    // Spelled out a third time in the desktop bridge's table of messages.
    static constexpr char CallBackFunctionName_RefreshSurvey[] = "RefreshSurvey_CB";
    static constexpr char CallBackFunctionName_EasySurvey[] = "EasySurvey_CB";
    static constexpr char CallBackFunctionName_OnError[] = "Error_CB";
    static constexpr char CallBackFunctionName_OnLog[] = "Log_CB";
    static constexpr char CallBackFunctionName_CustomOpenURL[] = "CustomOpenURL_CB";
};

} // namespace Game
