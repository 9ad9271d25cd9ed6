/*
 * The constructor finds the thread's environment, attaching the thread if need be, and opens a
 * frame for local references; the destructor undoes both in reverse. In between, Check turns a
 * pending Java exception into a JavaError. A scope must stay on the thread that made it, since a
 * JNIEnv is valid only there.
 */
#include "game/platform/jni/JavaScope.h"

#include "base/text/Format.h"
#include "base/text/Unicode.h"

namespace Game {
namespace {

constexpr jint kLocalReferences = 32;
constexpr char kStringType[] = "Ljava/lang/String;";

// Needs the exception to be cleared beforehand, as JNI allows few calls while one is pending.
std::string Describe(JNIEnv& env, jthrowable thrown) {
    const jmethodID toString =
        env.GetMethodID(env.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const jobject text = toString ? env.CallObjectMethod(thrown, toString) : nullptr;
    // The lookup or toString itself may have thrown; the text is then null and the fixed words
    // stand in.
    env.ExceptionClear();
    return JavaScope::Text(env, text).value_or("an exception that cannot describe itself");
}

} // namespace

JavaScope::JavaScope(JavaVM& vm) : m_vm(vm) {
    void* env = nullptr;
    // A thread that is already attached stays so afterwards, which lets scopes nest: only the one
    // that attached it detaches it.
    if (vm.GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        if (vm.AttachCurrentThread(&env, nullptr) != JNI_OK)
            throw JavaError("the thread cannot be attached to Java");
        m_attached = true;
    }
    m_env = static_cast<JNIEnv*>(env);

    // The destructor does not run when a constructor throws, so the attachment is undone by hand
    // here.
    if (m_env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        m_env->ExceptionClear();
        if (m_attached)
            vm.DetachCurrentThread();
        throw JavaError("Java is out of memory");
    }
}

JavaScope::~JavaScope() {
    // The local references go while the thread is still attached.
    m_env->PopLocalFrame(nullptr);
    if (m_attached)
        m_vm.DetachCurrentThread();
}

jclass JavaScope::FindClass(const char* name) const {
    return Checked(m_env->FindClass(name));
}

jstring JavaScope::NewString(std::string_view text) const {
    const std::u16string units = ToUtf16(text);
    // The length counts UTF-16 units, not characters: an emoji beyond the basic plane takes two.
    return Checked(
        m_env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
}

std::optional<std::string> JavaScope::Text(JNIEnv& env, jobject string) {
    if (!string)
        return std::nullopt;
    const jsize length = env.GetStringLength(static_cast<jstring>(string));
    std::u16string units(length, 0);
    // Copies into our own buffer, so there is nothing to release to Java.
    env.GetStringRegion(static_cast<jstring>(string), 0, length, reinterpret_cast<jchar*>(units.data()));
    return ToUtf8(units);
}

std::string JavaScope::TextField(jobject object, const char* name) const {
    return Text(
        m_env->GetObjectField(object, Checked(m_env->GetFieldID(ClassOf(object, name), name, kStringType))));
}

jobject JavaScope::StaticTextField(const char* className, const char* name) const {
    const jclass type = FindClass(className);
    return m_env->GetStaticObjectField(type, Checked(m_env->GetStaticFieldID(type, name, kStringType)));
}

int JavaScope::StaticIntField(const char* className, const char* name) const {
    const jclass type = FindClass(className);
    return m_env->GetStaticIntField(type, Checked(m_env->GetStaticFieldID(type, name, "I")));
}

void JavaScope::Check() const {
    if (!m_env->ExceptionCheck())
        return;
    const jthrowable thrown = m_env->ExceptionOccurred();
    // Cleared only after the throwable has been fetched, and before Describe calls into Java
    // again.
    m_env->ExceptionClear();
    throw JavaError(Describe(*m_env, thrown));
}

// The member's name serves only the error message.
jclass JavaScope::ClassOf(jobject object, const char* member) const {
    if (!object)
        throw JavaError(Format("{0} was asked of null", member));
    return m_env->GetObjectClass(object);
}

} // namespace Game
