#pragma once

namespace Game {

/// Where a routine leaves its results for its caller.
template <class T0, class T1>
struct CReturnTuple {
    T0 value_0{};
    T1 value_1{};
};

} // namespace Game
