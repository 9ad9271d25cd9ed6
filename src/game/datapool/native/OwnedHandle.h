#pragma once

#include "runtime/coreengine/CoreEngine.h"

namespace Game {

/// Owns one handle of the data-pool runtime, which may be 0, and releases it once.
template <void (*Release)(NativeHandle)>
class OwnedHandle {
public:
    explicit OwnedHandle(NativeHandle handle) : cobj(handle) {}
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    ~OwnedHandle() { Release(cobj); }

    /// The handle stays this object's.
    NativeHandle GetPtr() const { return cobj; }

private:
    const NativeHandle cobj;
};

} // namespace Game
