#pragma once

#include "runtime/tether/binding/Member.h"

#include <deque>

namespace Engine {
class Object;
}

namespace Tether {

/// What the layer knows about one C++ class or enumeration: one record for the process, whichever states use
/// it. A type that no Class or Enum has described still has one, and crosses as an opaque object or a number.
class Type {
public:
    enum class Kind {
        Unbound,
        /// Scripts share the program's object.
        Object,
        /// Scripts hold copies.
        Value,
        /// Scripts see a plain table of its variables.
        Record,
        Enum,
        /// Has static members only.
        Library,
    };

    /// What the compiler can tell.
    struct Traits {
        const std::type_info* id = nullptr;
        /// The size, if a copy of the bytes is a copy of the object; otherwise 0.
        std::size_t plainSize = 0;
        bool isEnum = false;
        bool isSigned = false;
        bool isEngineObject = false;
        /// The object as this type, or nullptr. Absent for types that no engine object can be.
        void* (*fromEngineObject)(Engine::Object*) = nullptr;
    };

    struct Ancestor {
        const Type* type;
        void* (*cast)(void*);
    };

    static Type& Of(const Traits& traits);

    /// A type that is known by no more than its identity, unless Of has met it.
    static Type& Of(const std::type_info& id);

    /// The bound type of that full name, or else the first of that short name, or nullptr.
    static const Type* Named(std::string_view name);

    /// A record without a C++ type.
    static Type& Anonymous();

    /// The most derived bound class of the object.
    static const Type& OfEngineObject(Engine::Object& object);

    /// The object as the wanted type, or nullptr when that is neither this type nor one of its ancestors.
    void* Cast(void* object, const Type& wanted) const;

    bool IsBound() const { return kind != Kind::Unbound; }
    /// The full name that error texts give.
    const std::string& ShownName() const { return genericName.empty() ? fullName : genericName; }
    bool IsCopied() const { return kind == Kind::Value || kind == Kind::Record; }

    /// True when a script object holds the bytes themselves and needs no finaliser.
    bool IsInline() const { return kind == Kind::Enum || (IsCopied() && traits.plainSize != 0); }

    const Member* Find(std::string_view memberName, Member::Role role) const;

    Traits traits;
    std::size_t index = 0;
    Kind kind = Kind::Unbound;
    std::string name;
    /// With the module's path in front. For an unbound type, its C++ name.
    std::string fullName;
    /// How error texts name a generic instance: its type arguments in angle brackets. Empty for the others.
    std::string genericName;
    bool lazy = false;

    /// The base that scripts see.
    const Type* base = nullptr;
    /// The base and the interfaces.
    std::vector<Ancestor> ancestors;

    /// For values and records: a copy of the source, or the zero value for nullptr.
    std::shared_ptr<void> (*clone)(const void* source) = nullptr;

    std::deque<Member> members;
    /// Constants, and the named values of an enumeration as Long.
    Value::Record constants;
};

} // namespace Tether
