#pragma once

#include "base/Delegate.h"
#include "game/core/Prelude.h"

#include <string>

namespace Game {

/// Receives a result of the platform SDK, on the main thread.
template <class... Results>
using PlinthCallBack = Delegate<void(Results...)>;

/// Receives a message that the platform SDK sends of its own accord, on the main thread.
template <class T>
using CallBack = Delegate<void(T)>;

/// The usual form: a code, and a JSON text, a plain value or an error's description.
using SdkCallBack = PlinthCallBack<int, std::string>;

constexpr int kSdkSuccess = 0;
constexpr int kSdkFailure = -1;

} // namespace Game
