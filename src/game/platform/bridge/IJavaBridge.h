#pragma once

#include <memory>
#include <string>

namespace Game {

class AndroidCallBack;

/// The static functions of the platform SDK's class "com.SDKAdapter.Interface", each of which takes one text.
/// Called on the main thread. A missing class or function, or an exception on the far side, throws.
class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;

    virtual void Call(const std::string& function, const std::string& argument) = 0;

    /// The SDK reports to the proxy on any thread, any number of times, perhaps before this returns.
    virtual void CallWithResult(const std::string& function, const std::string& argument,
                                std::shared_ptr<AndroidCallBack> proxy) = 0;

    virtual int CallInt(const std::string& function, const std::string& argument) = 0;
    virtual bool CallBool(const std::string& function, const std::string& argument) = 0;
    virtual std::string CallString(const std::string& function, const std::string& argument) = 0;
};

} // namespace Game
