#pragma once

#include "game/platform/jni/JavaScope.h"

#include <memory>

namespace Game {

class AndroidCallBack;

/// The native half of the classes under java/, through which results and messages come back.
namespace JavaCallBacks {

/// Gives NativeBridge its native methods.
void Register(const JavaScope& java);

/// A "com.SDKAdapter.IPlinthCallBack" that reports to the proxy for as long as that is open.
jobject Wrap(const JavaScope& java, std::shared_ptr<AndroidCallBack> proxy);

} // namespace JavaCallBacks
} // namespace Game
