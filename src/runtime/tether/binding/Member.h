#pragma once

#include "base/Value.h"
#include "runtime/tether/LuaException.h"

#include <span>

namespace Tether {

class Type;
struct Form;

/// What all callables with the same parameters and result share.
struct Signature {
    using Test = bool (*)(lua_State*, int);

    /// Reads the arguments, calls the form's target and pushes the results. Returns their number.
    int (*invoke)(lua_State*, const Form&);
    /// One to a parameter; nullptr for a receiver, whose type the form knows.
    const Test* tests;
    /// The parameters, receiver included, without a trailing Rest.
    int arity;
    bool variadic;
    /// Runs a member whose only form has this signature, and is the closure's upvalue, without the shared
    /// dispatch: one entry for each signature, as small as a member's own. Not for variadic signatures.
    int (*runOnly)(lua_State*) = nullptr;
};

/// One way to call a member.
struct Form {
    const Signature* signature = nullptr;
    void (*target)() = nullptr;
    /// The class whose object is the first argument; nullptr for a static member.
    const Type* receiver = nullptr;
    bool mayChangeReceiver = false;
    /// The stack position of the first argument.
    int first = 1;
    /// The member's own entry, for when this is its only form: see DirectEntry and SharedEntry.
    int (*direct)(lua_State*) = nullptr;
};

/// A named entry of a class table, with its forms in the order in which they are tried.
struct Member {
    enum class Role {
        Function,
        Constructor,
        Getter,
        Setter,
        /// Its two forms add and remove a handler.
        Event,
        IndexRead,
        IndexWrite,
    };

    struct Overload : Form {
        /// The values of the last parameters, for calls that leave them out.
        Value::List defaults;
    };

    std::string name;
    Role role;
    const Type* owner;
    std::vector<Overload> forms;
    /// True for the setter of a data member.
    bool isField = false;
    /// The shape of an event's handlers.
    std::string_view shape;

    bool IsStatic() const { return !forms.front().receiver; }
};

} // namespace Tether
