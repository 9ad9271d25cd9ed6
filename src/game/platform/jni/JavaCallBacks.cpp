/*
 * Carries results and messages from Java into the game. Wrap files a proxy under a new number and
 * gives Java an object that holds the number; Report later finds the proxy by it. SendMessage
 * needs no number and posts to a scene object by name. Register has to come first, as it binds
 * both functions to their Java methods.
 */
#include "game/platform/jni/JavaCallBacks.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "engine/scene/SceneObject.h"
#include "game/platform/bridge/AndroidCallBack.h"

#include <map>
#include <mutex>

namespace Game::JavaCallBacks {
namespace {

/// Java knows a call only by a number that is never used again, so nothing it keeps can dangle. Its threads
/// may outlive the game, which is why this is never destroyed.
class OpenCalls {
public:
    jlong Add(std::shared_ptr<AndroidCallBack> proxy) {
        const std::lock_guard lock(m_mutex);
        // Closed proxies are dropped on each addition, which keeps the map from growing with every
        // call ever made.
        std::erase_if(m_proxies, [](const auto& entry) { return entry.second->IsClosed(); });
        m_proxies.emplace(++m_lastCall, std::move(proxy));
        return m_lastCall;
    }

    // The shared pointer keeps the proxy alive after the lock is gone, even if Add erases the
    // entry meanwhile. Null for a number that is unknown or already dropped.
    std::shared_ptr<AndroidCallBack> Find(jlong call) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_proxies.find(call);
        return found == m_proxies.end() ? nullptr : found->second;
    }

private:
    std::mutex m_mutex;
    std::map<jlong, std::shared_ptr<AndroidCallBack>> m_proxies;
    // Guarded by m_mutex. It is raised before use, so the first call is 1.
    jlong m_lastCall = 0;
};

// No C++ exception may unwind into the Java frames that call these two.

void Report(JNIEnv* env, jclass, jlong call, jboolean succeeded, jstring text) {
    Guarded([&] {
        const auto proxy = NeverDestroyed<OpenCalls>().Find(call);
        if (!proxy)
            return;
        std::string result = JavaScope::Text(*env, text).value_or("");
        // The lock is no longer held here, so a callback may start another call without a deadlock
        // in Add.
        succeeded ? proxy->onSuccess(std::move(result)) : proxy->onError(std::move(result));
    });
}

void SendMessage(JNIEnv* env, jclass, jstring objectName, jstring method, jstring text) {
    Guarded([&] {
        // A null text is passed on as an empty Value, distinct from an empty string.
        const std::optional<std::string> argument = JavaScope::Text(*env, text);
        SceneObject::PostMessage(JavaScope::Text(*env, objectName).value_or(""),
                                 JavaScope::Text(*env, method).value_or(""),
                                 argument ? Value(*argument) : Value());
    });
}

template <class Function>
JNINativeMethod Native(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

} // namespace

void Register(const JavaScope& java) {
    // The casts in Native hide the parameter types from the compiler, so each signature must be
    // kept in step with its function by hand: J is the jlong, Z the jboolean.
    const JNINativeMethod methods[] = {
        Native("report", "(JZLjava/lang/String;)V", Report),
        Native("sendMessage", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", SendMessage),
    };
    java.Env().RegisterNatives(java.FindClass("com/tidewake/platform/NativeBridge"), methods,
                               std::size(methods));
    java.Check();
}

jobject Wrap(const JavaScope& java, std::shared_ptr<AndroidCallBack> proxy) {
    // The proxy is filed before the Java object exists, so even an immediate report finds it.
    return java.New("com/tidewake/platform/NativeCallBack", "(J)V",
                    NeverDestroyed<OpenCalls>().Add(std::move(proxy)));
}

} // namespace Game::JavaCallBacks
