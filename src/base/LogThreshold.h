#pragma once

#include "base/Log.h"

#include <atomic>

namespace Base::Log {

/// Lines below this level are dropped. Any thread.
inline std::atomic<LogLevel> threshold = LogLevel::Info;

} // namespace Base::Log
