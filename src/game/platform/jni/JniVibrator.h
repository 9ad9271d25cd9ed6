#pragma once

#include "game/platform/device/IVibrator.h"
#include "game/platform/jni/JavaObject.h"

namespace Game {

/// A phone's vibration service.
class JniVibrator final : public IVibrator {
public:
    explicit JniVibrator(JavaObject activity) : m_activity(std::move(activity)) {}

    void Init() override;
    bool HasVibrator() override;
    int ApiLevel() override;

    void Vibrate(std::int64_t milliseconds) override;
    void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) override;
    void Cancel() override;

private:
    JavaObject m_activity;
    /// Once Init has run; null on a phone without the service.
    std::optional<JavaObject> m_service;
};

} // namespace Game
