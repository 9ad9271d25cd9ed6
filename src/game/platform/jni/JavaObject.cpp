/*
 * Holds a global reference whose deleter opens its own JavaScope, so the last copy may end on
 * another thread.
 */
#include "game/platform/jni/JavaObject.h"

#include "base/Log.h"

namespace Game {

JavaObject::JavaObject(JavaVM& vm, jobject object)
    : m_vm(&vm), m_object(JavaScope(vm).Env().NewGlobalRef(object), [&vm](jobject reference) {
          Guarded([&] { JavaScope(vm).Env().DeleteGlobalRef(reference); });
      }) {}

} // namespace Game
