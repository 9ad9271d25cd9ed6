/*
 * Each call opens a JavaScope of its own, turns the argument into a Java string and runs a static
 * method of the SDK's class. Results leave as plain C++ values, because the references end with
 * the scope. The signature has to agree with the result type given to CallStatic. Java exceptions
 * reach the caller as JavaError.
 */
#include "game/platform/jni/JniBridge.h"

#include "game/platform/jni/JavaCallBacks.h"

namespace Game {

JniBridge::JniBridge(JavaVM& vm) : m_vm(vm) {
    // The temporary scope lasts until the registration is done, and the registration outlives it.
    JavaCallBacks::Register(JavaScope(vm));
}

void JniBridge::Call(const std::string& function, const std::string& argument) {
    const JavaScope java(m_vm);
    java.CallStatic<void>(Interface(java), function.c_str(), "(Ljava/lang/String;)V",
                          java.NewString(argument));
}

void JniBridge::CallWithResult(const std::string& function, const std::string& argument,
                               std::shared_ptr<AndroidCallBack> proxy) {
    const JavaScope java(m_vm);
    // From here on the proxy belongs to the table behind Wrap, and Java sees only its number.
    java.CallStatic<void>(Interface(java), function.c_str(),
                          "(Ljava/lang/String;Lcom/SDKAdapter/IPlinthCallBack;)V", java.NewString(argument),
                          JavaCallBacks::Wrap(java, std::move(proxy)));
}

int JniBridge::CallInt(const std::string& function, const std::string& argument) {
    const JavaScope java(m_vm);
    return java.CallStatic<jint>(Interface(java), function.c_str(), "(Ljava/lang/String;)I",
                                 java.NewString(argument));
}

bool JniBridge::CallBool(const std::string& function, const std::string& argument) {
    const JavaScope java(m_vm);
    return java.CallStatic<jboolean>(Interface(java), function.c_str(), "(Ljava/lang/String;)Z",
                                     java.NewString(argument));
}

std::string JniBridge::CallString(const std::string& function, const std::string& argument) {
    const JavaScope java(m_vm);
    // The text is copied out while the scope still holds the reference; a null result becomes an
    // empty string.
    return java.Text(java.CallStatic(Interface(java), function.c_str(),
                                     "(Ljava/lang/String;)Ljava/lang/String;", java.NewString(argument)));
}

jclass JniBridge::Interface(const JavaScope& java) {
    // FindClass gives a reference that ends with the scope, so a global one is kept for later
    // calls. If the lookup throws, nothing is kept and the next call tries again.
    if (!androidInterface)
        androidInterface.emplace(m_vm, java.FindClass("com/SDKAdapter/Interface"));
    return static_cast<jclass>(androidInterface->Get());
}

} // namespace Game
