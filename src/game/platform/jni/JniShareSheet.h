#pragma once

#include "game/platform/device/IShareSheet.h"
#include "game/platform/jni/JavaObject.h"

namespace Game {

/// A phone's share sheet. Only the application's activity can grant access to a file and hear the player's
/// choice, so it must have a method `void Share(String file, String subject, String title, String text,
/// IPlinthCallBack)`. That reports the chosen target as a success, and the error "cancelled" if there was
/// none.
class JniShareSheet final : public IShareSheet {
public:
    explicit JniShareSheet(JavaObject activity) : m_activity(std::move(activity)) {}

    void Share(const Content& content, ShareResultCallback callback) override;

private:
    JavaObject m_activity;
};

} // namespace Game
