#pragma once

#include <functional>

namespace Base {

/// Seconds since some fixed moment, never running backwards. Classes that wait or time out take one, so that
/// tests can move time by hand.
using Clock = std::function<double()>;

/// The real clock: seconds since its first use. Any thread.
double SteadySeconds();

} // namespace Base
