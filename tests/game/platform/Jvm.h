#pragma once

#include <jni.h>

namespace Testing {

/// The process's Java virtual machine, with the classes under java/. The first call starts it, on this
/// thread.
JavaVM& Jvm();

} // namespace Testing
