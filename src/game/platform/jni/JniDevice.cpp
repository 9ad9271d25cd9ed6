#include "game/platform/jni/JniDevice.h"

#include <limits>

namespace Game {

jobject SystemService(const JavaScope& java, const JavaObject& activity, const char* name) {
    return java.Call(activity.Get(), "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;",
                     java.NewString(name));
}

// The battery's service does not know the temperature, but its last broadcast does, and a null receiver gets
// that.
int JniDevice::BatteryTemperature() {
    constexpr jint kUnknown = std::numeric_limits<jint>::min();
    const JavaScope java(m_activity.Vm());
    const jobject filter = java.New("android/content/IntentFilter", "(Ljava/lang/String;)V",
                                    java.NewString("android.intent.action.BATTERY_CHANGED"));
    const jobject status = java.Call(
        m_activity.Get(), "registerReceiver",
        "(Landroid/content/BroadcastReceiver;Landroid/content/IntentFilter;)Landroid/content/Intent;",
        jobject(), filter);
    const jint tenths = java.Call<jint>(status, "getIntExtra", "(Ljava/lang/String;I)I",
                                        java.NewString("temperature"), kUnknown);
    if (tenths == kUnknown)
        throw StateError("the battery does not tell its temperature");
    return tenths;
}

int JniDevice::ThermalStatus() {
    const JavaScope java(m_activity.Vm());
    return java.Call<jint>(SystemService(java, m_activity, "power"), "getCurrentThermalStatus", "()I");
}

int JniDevice::FoldState() {
    const JavaScope java(m_activity.Vm());
    const jobject windows = java.Call(m_activity.Get(), "getWindowManager", "()Landroid/view/WindowManager;");
    return java.Call<jint>(windows, "getFoldableState", "()I");
}

std::string JniDevice::PackageId() {
    const JavaScope java(m_activity.Vm());
    return java.Text(java.Call(m_activity.Get(), "getPackageName", "()Ljava/lang/String;"));
}

std::vector<std::string> JniDevice::InstalledPackages() {
    const JavaScope java(m_activity.Vm());
    const jobject manager =
        java.Call(m_activity.Get(), "getPackageManager", "()Landroid/content/pm/PackageManager;");
    const jobject list = java.Call(manager, "getInstalledPackages", "(I)Ljava/util/List;", 0);

    std::vector<std::string> names;
    for (jint index = 0, count = java.Call<jint>(list, "size", "()I"); index < count; ++index) {
        // A phone may have more packages than a scope may have references.
        const JavaScope entry(m_activity.Vm());
        names.push_back(
            entry.TextField(entry.Call(list, "get", "(I)Ljava/lang/Object;", index), "packageName"));
    }
    return names;
}

void JniDevice::OpenUrl(const std::string& url) {
    const JavaScope java(m_activity.Vm());
    const jobject uri = java.CallStatic(java.FindClass("android/net/Uri"), "parse",
                                        "(Ljava/lang/String;)Landroid/net/Uri;", java.NewString(url));
    const jobject intent = java.New("android/content/Intent", "(Ljava/lang/String;Landroid/net/Uri;)V",
                                    java.StaticTextField("android/content/Intent", "ACTION_VIEW"), uri);
    java.Call<void>(m_activity.Get(), "startActivity", "(Landroid/content/Intent;)V", intent);
}

void JniDevice::ScanMediaFile(const std::string& path) {
    const JavaScope java(m_activity.Vm());
    const jobject paths =
        java.Checked(java.Env().NewObjectArray(1, java.FindClass("java/lang/String"), java.NewString(path)));
    java.CallStatic<void>(java.FindClass("android/media/MediaScannerConnection"), "scanFile",
                          "(Landroid/content/Context;[Ljava/lang/String;[Ljava/lang/String;"
                          "Landroid/media/MediaScannerConnection$OnScanCompletedListener;)V",
                          m_activity.Get(), paths, jobject(), jobject());
}

void JniDevice::StartReview() {
    JavaScope(m_activity.Vm()).Call<void>(m_activity.Get(), "InAppReview", "()V");
}

void JniDevice::Restart() {
    constexpr jint kNewAndClearTask = 0x10008000;
    const JavaScope java(m_activity.Vm());
    const jobject manager =
        java.Call(m_activity.Get(), "getPackageManager", "()Landroid/content/pm/PackageManager;");
    const jobject intent =
        java.Call(manager, "getLaunchIntentForPackage", "(Ljava/lang/String;)Landroid/content/Intent;",
                  java.NewString(PackageId()));
    java.Call(intent, "setFlags", "(I)Landroid/content/Intent;", kNewAndClearTask);
    java.Call<void>(m_activity.Get(), "startActivity", "(Landroid/content/Intent;)V", intent);
    java.Call<void>(m_activity.Get(), "finish", "()V");

    const jclass process = java.FindClass("android/os/Process");
    java.CallStatic<void>(process, "killProcess", "(I)V", java.CallStatic<jint>(process, "myPid", "()I"));
}

} // namespace Game
