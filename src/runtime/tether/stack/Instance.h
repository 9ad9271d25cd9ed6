#pragma once

#include "runtime/tether/stack/Objects.h"

#include <lua.hpp>

namespace Tether {

/// The head of every script object that this layer makes. Private to the layer.
struct Instance {
    enum class Hold : std::uint8_t {
        /// The value's bytes follow the head.
        Inline,
        Shared,
        Engine,
        /// Part of another object, whose keeper it copies, or something that lives for good.
        Borrowed,
        /// An argument of a call into a script, usable until that call ends.
        Lent,
    };

    /// Other libraries make userdata too, and their metatables are within a script's reach.
    static inline const char kMark = 0;

    /// The script object at a position; nullptr for any other value.
    static Instance* At(lua_State* L, int index) {
        auto* instance = static_cast<Instance*>(lua_touserdata(L, index));
        return instance && lua_objlen(L, index) >= sizeof(Instance) && instance->mark == &kMark ? instance
                                                                                                : nullptr;
    }

    /// False for a destroyed engine object or a part of one, and for what was lent to a call that has ended.
    bool IsAlive() const;

    const char* mark;
    /// These follow an engine object to its successor, as when a transform is replaced by one for the canvas.
    mutable const Type* type;
    mutable void* object;
    Hold hold;
};

/// What keeps the object of an instance alive, or tells when it has gone.
struct Keeper {
    std::shared_ptr<void> owner;
    Engine::Handle<Engine::Object> guard;
    /// What the guard pointed to when the instance's object was found; nullptr without a guard.
    mutable Engine::Object* guarded = nullptr;
    std::shared_ptr<bool> lease;
};

/// Every instance that is not inline.
struct KeptInstance : Instance {
    Keeper keeper;
};

inline const Keeper& KeeperOf(const Instance& instance) {
    return static_cast<const KeptInstance&>(instance).keeper;
}

bool FollowSuccessor(const Instance& instance);

inline bool Instance::IsAlive() const {
    if (hold == Hold::Inline || hold == Hold::Shared)
        return true;
    const Keeper& keeper = KeeperOf(*this);
    if (keeper.guard.Get() != keeper.guarded)
        return FollowSuccessor(*this);
    return !keeper.lease || *keeper.lease;
}

/// The "__gc" of kept instances.
int FinaliseInstance(lua_State* L);

/// A script object as a box in a Value, and back.
Value BoxInstance(lua_State* L, int index);
void PushBox(lua_State* L, const Value::Box& box);

} // namespace Tether
