#pragma once

#include "base/threads/ThreadPool.h"
#include "game/core/Prelude.h"
#include "game/platform/bridge/IJavaBridge.h"

namespace Game {

/// Plays the platform SDK where there is no Java: it logs what it is asked, and answers from the
/// "DesktopBridge." settings of docs/platform.md on a thread of its own. A function that has no answer there
/// fails.
class DesktopBridge final : public IJavaBridge {
public:
    void Call(const std::string& function, const std::string& argument) override;
    void CallWithResult(const std::string& function, const std::string& argument,
                        std::shared_ptr<AndroidCallBack> proxy) override;
    int CallInt(const std::string& function, const std::string& argument) override;
    bool CallBool(const std::string& function, const std::string& argument) override;
    std::string CallString(const std::string& function, const std::string& argument) override;

private:
    /// Private to the game; the desktop's own is left alone.
    std::string m_clipboard;
    ThreadPool m_thread{1};
};

} // namespace Game
