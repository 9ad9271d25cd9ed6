#pragma once

#include "runtime/tether/LuaBaseRef.h"
#include "runtime/tether/vm/Native.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Tether {

class Type;

/// The virtual machine behind a LuaState, and what the layer keeps for it. References share this object, so
/// it outlasts the machine's closing. Private to the layer.
class Vm : public std::enable_shared_from_this<Vm> {
public:
    /// Registry references of what a type has in this machine; 0 until the type is first needed.
    struct ClassSlots {
        int table = 0;
        int metatable = 0;
        /// The script objects that exist of this type, weakly, so that one object keeps one identity.
        int instances = 0;
    };

    /// Where the message handler lies in the registry. Given an error value and, outside a handler, a thread,
    /// it returns the error's text and the thread's traceback, and fails for no value: one with no text of
    /// its own, or whose `__tostring` fails, reads "(error object is a <type> value)".
    static constexpr int kTracebackSlot = 2;
    /// Where ProtectedCall::Enter lies in the registry.
    static constexpr int kEnterSlot = 3;

    Vm();
    ~Vm();

    /// The machine that a thread belongs to.
    static Vm& Of(lua_State* L);

    lua_State* Main() const { return m_main; }
    bool IsOpen() const { return m_open; }

    /// References test false from now on. The machine itself goes once no call into it is running.
    void Close();

    /// Takes a registry reference back, from any thread. It is released by the next ReleaseDropped.
    void Drop(int reference);
    void ReleaseDropped(lua_State* L);

    /// Valid until the next call.
    ClassSlots& SlotsOf(const Type& type);

    /// Pushes one of the functions of classes.lua.
    void PushHelper(lua_State* L, const char* name) const;

    /// A flag that turns false when the innermost running call into a script ends.
    std::shared_ptr<bool> Lease();

private:
    friend class ProtectedCall;

    void LoadHelpers();
    /// Ends the leases of the call that has returned, and a closing that waited for it.
    void AfterCall();
    void Destroy();

    lua_State* m_main = nullptr;
    bool m_open = true;
    int m_depth = 0;
    int m_helpers = LUA_NOREF;
    std::vector<ClassSlots> m_classes;
    std::vector<std::pair<int, std::shared_ptr<bool>>> m_leases;
    /// Set while a closed machine waits for its running calls to end.
    std::shared_ptr<Vm> m_closing;

    std::mutex m_droppedLock;
    std::vector<int> m_dropped;
    std::atomic<bool> m_anyDropped = false;
};

struct LuaBaseRef::Slot {
    Slot(std::shared_ptr<Vm> machine, int slot, const void* address)
        : vm(std::move(machine)), reference(slot), identity(address) {}
    Slot(const Slot&) = delete;
    ~Slot() { vm->Drop(reference); }

    std::shared_ptr<Vm> vm;
    int reference;
    const void* identity;
};

} // namespace Tether
