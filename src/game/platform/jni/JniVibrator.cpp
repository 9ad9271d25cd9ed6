#include "game/platform/jni/JniVibrator.h"

#include "game/platform/jni/JniDevice.h"

namespace Game {

void JniVibrator::Init() {
    if (m_service)
        return;
    const JavaScope java(m_activity.Vm());
    m_service.emplace(m_activity.Vm(), SystemService(java, m_activity, "vibrator"));
}

bool JniVibrator::HasVibrator() {
    Init();
    return m_service->Get() &&
           JavaScope(m_activity.Vm()).Call<jboolean>(m_service->Get(), "hasVibrator", "()Z");
}

int JniVibrator::ApiLevel() {
    return JavaScope(m_activity.Vm()).StaticIntField("android/os/Build$VERSION", "SDK_INT");
}

void JniVibrator::Vibrate(std::int64_t milliseconds) {
    if (HasVibrator())
        JavaScope(m_activity.Vm()).Call<void>(m_service->Get(), "vibrate", "(J)V", jlong{milliseconds});
}

void JniVibrator::VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) {
    if (!HasVibrator())
        return;
    const JavaScope java(m_activity.Vm());
    const auto length = static_cast<jsize>(pattern.size());
    const jlongArray durations = java.Checked(java.Env().NewLongArray(length));
    java.Env().SetLongArrayRegion(durations, 0, length, pattern.data());
    java.Check();
    java.Call<void>(m_service->Get(), "vibrate", "([JI)V", durations, repeat);
}

void JniVibrator::Cancel() {
    if (HasVibrator())
        JavaScope(m_activity.Vm()).Call<void>(m_service->Get(), "cancel", "()V");
}

} // namespace Game
