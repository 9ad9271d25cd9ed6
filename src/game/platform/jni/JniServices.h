#pragma once

#include "game/platform/PlatformServices.h"

#include <jni.h>

namespace Game {

/// A phone's services. Its host assigns them to PlatformServices::Current() before the facade is created, and
/// runs the game on a thread from which FindClass sees the application's classes. Web views then show their
/// pages in the phone's own web view. Throws JavaError.
PlatformServices JniServices(JavaVM& vm, jobject activity);

} // namespace Game
