#pragma once

#include "runtime/tether/vm/Vm.h"

#include <exception>
#include <optional>

namespace Tether {

/// Every call from the program into a machine: whatever it pushes, calls and reads runs in protected mode, so
/// that a script error, also one that a collection step or a lack of memory raises while an argument is
/// pushed or a result read, leaves as LuaException with the script's traceback. The stack is as before
/// afterwards, however the call ends. Calls may nest.
class ProtectedCall {
public:
    static constexpr int kAllResults = LUA_MULTRET;

    /// Runs the body, which may use every part of Lua's interface on the state that it is given, and returns
    /// what it returns. An exception of the body leaves as it is.
    template <class Body>
    static auto Run(Vm& vm, int values, Body&& body) {
        ProtectedCall call(vm, kOwnValues);
        return call.Protect(values, body);
    }

    /// Calls a script function with what push(L) places on the stack, which it returns the count of, and
    /// returns what read(L, first) makes of the results. Throws LuaException when the function is empty or
    /// released. A quiet call's pushes and read allocate nothing, so they cannot raise a script error, and it
    /// spares them the native frame of the protected part: it is the fast way of the callbacks.
    template <bool kQuiet = false, class Push, class Read>
    static auto Call(const LuaBaseRef& function, int arguments, int results, Push&& push, Read&& read) {
        const int reference = ReferenceOf(function);
        if constexpr (kQuiet) {
            ProtectedCall call(*function.m_slot->vm, kOwnValues + arguments);
            lua_State* L = call.m_state;
            lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
            call.Pcall(push(L), results);
            return read(L, call.m_top + 2);
        } else {
            const auto pushFunction = [reference](lua_State* L) {
                lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
            };
            return CallInside(*function.m_slot->vm, pushFunction, arguments, results, push, read);
        }
    }

    /// Likewise with a native function.
    template <class Push, class Read>
    static auto Call(Vm& vm, lua_CFunction function, int arguments, int results, Push&& push, Read&& read) {
        const auto pushFunction = [function](lua_State* L) { lua_pushcfunction(L, function); };
        return CallInside(vm, pushFunction, arguments, results, push, read);
    }

    /// Runs the protected part of a call: the machine keeps this in its registry.
    static int Enter(lua_State* L);

    ProtectedCall(const ProtectedCall&) = delete;

    [[gnu::always_inline]] ~ProtectedCall() {
        lua_settop(m_state, m_top);
        --m_vm.m_depth;
        if (!m_vm.m_leases.empty() || m_vm.m_closing)
            m_vm.AfterCall();
    }

private:
    /// The protected part, with what it has to hand back.
    struct Inside {
        void (*run)(lua_State*, void*);
        void* body;
        int values;
        std::exception_ptr failure;
    };

    /// What a call places on the caller's stack besides the arguments: the message handler and a function,
    /// and a little room for what pushing needs.
    static constexpr int kOwnValues = 4;
    /// What converting an argument or a result may need above the arguments themselves.
    static constexpr int kWorkingRoom = 12;

    [[gnu::always_inline]] ProtectedCall(Vm& vm, int values)
        : m_vm(vm), m_state(vm.m_main), m_top(lua_gettop(m_state)) {
        if (vm.m_depth > 0 || m_top + values > LUA_MINSTACK)
            CheckRoom(vm, values);
        ++vm.m_depth;
        lua_rawgeti(m_state, LUA_REGISTRYINDEX, Vm::kTracebackSlot);
    }

    /// Keeps that many results, or all for kAllResults. Throws LuaException with the script's traceback.
    void Pcall(int arguments, int results) {
        if (lua_pcall(m_state, arguments, results, m_top + 1) != 0)
            Fail(lua_tostring(m_state, -1));
    }

    template <class PushFunction, class Push, class Read>
    static auto CallInside(Vm& vm, const PushFunction& pushFunction, int arguments, int results, Push& push,
                           Read& read) {
        return Run(vm, arguments + 1, [&](lua_State* L) {
            const int first = lua_gettop(L) + 1;
            pushFunction(L);
            lua_call(L, push(L), results);
            return read(L, first);
        });
    }

    template <class Body>
    auto Protect(int values, Body& body) {
        using Result = std::invoke_result_t<Body&, lua_State*>;
        if constexpr (std::is_void_v<Result>) {
            RunInside({&Thunk<Body>, &body, values, nullptr});
        } else {
            std::optional<Result> result;
            auto keep = [&](lua_State* L) { result.emplace(body(L)); };
            RunInside({&Thunk<decltype(keep)>, &keep, values, nullptr});
            return std::move(*result);
        }
    }

    template <class Body>
    static void Thunk(lua_State* L, void* body) {
        (*static_cast<Body*>(body))(L);
    }

    void RunInside(Inside inside);

    static int ReferenceOf(const LuaBaseRef& function) {
        if (!function.m_slot || !function.m_slot->vm->IsOpen())
            Fail("LuaFunction has been disposed");
        return function.m_slot->reference;
    }

    static void CheckRoom(const Vm& vm, int values);
    [[noreturn]] static void Fail(const char* message);

    Vm& m_vm;
    lua_State* m_state;
    int m_top;
};

} // namespace Tether
