#include "game/platform/jni/JniShareSheet.h"

#include "base/Log.h"
#include "game/platform/bridge/AndroidCallBack.h"
#include "game/platform/jni/JavaCallBacks.h"

namespace Game {

void JniShareSheet::Share(const Content& content, ShareResultCallback callback) {
    const auto report = [callback](int code, const std::string& text) {
        if (code == kSdkSuccess)
            callback(ShareResult::Shared, text);
        else
            callback(text == "cancelled" ? ShareResult::NotShared : ShareResult::Unknown, "");
    };
    const auto proxy = std::make_shared<AndroidCallBack>(report, false);
    try {
        const JavaScope java(m_activity.Vm());
        java.Call<void>(m_activity.Get(), "Share",
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                        "Lcom/SDKAdapter/IPlinthCallBack;)V",
                        java.NewString(content.file), java.NewString(content.subject),
                        java.NewString(content.title), java.NewString(content.text),
                        JavaCallBacks::Wrap(java, proxy));
    } catch (const JavaError& error) {
        Log::Exception(error);
        proxy->onError(error.what());
    }
}

} // namespace Game
