#pragma once

#include "base/Error.h"
#include "game/core/Prelude.h"

#include <jni.h>

#include <optional>
#include <string>

namespace Game {

/// A Java exception, which has been cleared on the Java side.
class JavaError : public Error {
public:
    using Error::Error;
};

/// A stretch of calls into Java on the present thread, which is attached for that long if it has to be. The
/// references that it gives out end with it. Every failure, a null receiver too, throws JavaError.
///
/// Result is void, jint, jboolean or jobject; signatures are in JNI's notation.
class JavaScope {
public:
    explicit JavaScope(JavaVM& vm);
    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;
    ~JavaScope();

    JNIEnv& Env() const { return *m_env; }

    jclass FindClass(const char* name) const;

    /// Texts cross as UTF-16: JNI's own kind of UTF-8 would damage emoji.
    jstring NewString(std::string_view text) const;
    /// Nothing for null.
    static std::optional<std::string> Text(JNIEnv& env, jobject string);
    std::string Text(jobject string) const { return Text(*m_env, string).value_or(""); }

    template <class... Args>
    jobject New(const char* className, const char* signature, Args... args) const {
        const jclass type = FindClass(className);
        return Checked(
            m_env->NewObject(type, Checked(m_env->GetMethodID(type, "<init>", signature)), args...));
    }

    template <class Result = jobject, class... Args>
    Result Call(jobject object, const char* name, const char* signature, Args... args) const {
        const jmethodID method = Checked(m_env->GetMethodID(ClassOf(object, name), name, signature));
        if constexpr (std::is_void_v<Result>) {
            m_env->CallVoidMethod(object, method, args...);
            Check();
        } else if constexpr (std::same_as<Result, jint>) {
            return Checked(m_env->CallIntMethod(object, method, args...));
        } else if constexpr (std::same_as<Result, jboolean>) {
            return Checked(m_env->CallBooleanMethod(object, method, args...));
        } else {
            return Checked(m_env->CallObjectMethod(object, method, args...));
        }
    }

    template <class Result = jobject, class... Args>
    Result CallStatic(jclass type, const char* name, const char* signature, Args... args) const {
        const jmethodID method = Checked(m_env->GetStaticMethodID(type, name, signature));
        if constexpr (std::is_void_v<Result>) {
            m_env->CallStaticVoidMethod(type, method, args...);
            Check();
        } else if constexpr (std::same_as<Result, jint>) {
            return Checked(m_env->CallStaticIntMethod(type, method, args...));
        } else if constexpr (std::same_as<Result, jboolean>) {
            return Checked(m_env->CallStaticBooleanMethod(type, method, args...));
        } else {
            return Checked(m_env->CallStaticObjectMethod(type, method, args...));
        }
    }

    std::string TextField(jobject object, const char* name) const;
    jobject StaticTextField(const char* className, const char* name) const;
    int StaticIntField(const char* className, const char* name) const;

    /// For calls made on Env directly: throws the pending exception, if there is one.
    void Check() const;
    template <class T>
    T Checked(T result) const {
        Check();
        return result;
    }

private:
    jclass ClassOf(jobject object, const char* member) const;

    JavaVM& m_vm;
    JNIEnv* m_env = nullptr;
    bool m_attached = false;
};

} // namespace Game
