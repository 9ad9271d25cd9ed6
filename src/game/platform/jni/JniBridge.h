#pragma once

#include "game/platform/bridge/IJavaBridge.h"
#include "game/platform/jni/JavaObject.h"

namespace Game {

/// The bridge to the real platform SDK, in a virtual machine that the host provides.
class JniBridge final : public IJavaBridge {
public:
    /// Throws JavaError if the classes under java/ are missing. The SDK's own class is looked up on first
    /// use.
    explicit JniBridge(JavaVM& vm);

    void Call(const std::string& function, const std::string& argument) override;
    void CallWithResult(const std::string& function, const std::string& argument,
                        std::shared_ptr<AndroidCallBack> proxy) override;
    int CallInt(const std::string& function, const std::string& argument) override;
    bool CallBool(const std::string& function, const std::string& argument) override;
    std::string CallString(const std::string& function, const std::string& argument) override;

private:
    jclass Interface(const JavaScope& java);

    JavaVM& m_vm;
    std::optional<JavaObject> androidInterface;
};

} // namespace Game
