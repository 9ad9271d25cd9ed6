#pragma once

#include "game/platform/jni/JavaScope.h"

#include <memory>

namespace Game {

/// Keeps a Java object beyond a scope. Copies share one reference, which must end before the virtual machine.
class JavaObject {
public:
    JavaObject(JavaVM& vm, jobject object);

    JavaVM& Vm() const { return *m_vm; }
    jobject Get() const { return m_object.get(); }

private:
    JavaVM* m_vm;
    std::shared_ptr<std::remove_pointer_t<jobject>> m_object;
};

} // namespace Game
