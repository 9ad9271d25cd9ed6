/*
 * Fills in the Type that describes a class or an enumeration to scripts. Functions, constructors,
 * accessors, events and indexers all pass through ClassBuilder::Add, which turns a Callable into a
 * form and files it under a name and a role. Constants and ancestors go straight into the Type.
 */
#include "runtime/tether/binding/Class.h"

#include <lua.hpp>

#include <algorithm>
#include <iterator>

namespace Tether {
namespace {

using Role = Member::Role;

// AddRaw stored the function under another pointer type; it must be cast back to its own before
// the call.
int InvokeRaw(lua_State* L, const Form& form) {
    return reinterpret_cast<lua_CFunction>(form.target)(L);
}

int IntToEnum(lua_State* L, const Form& form) {
    const Type& type = *form.receiver;
    const std::int64_t number = Truncate(lua_tonumber(L, 1));
    // A short enumeration keeps the low bits, and equal values must stay one object.
    PushEnum(L, type, EnumNumber(type, &number));
    return 1;
}

int EnumToInt(lua_State* L, const Form& form) {
    PushNumber(L, static_cast<double>(ReadEnum(L, 1, *form.receiver)));
    return 1;
}

// When two names share a number, the one added first is found: after None = 0 and Empty = 0, the
// value 0 gives "None". A number without a name gives its own text.
int EnumToString(lua_State* L, const Form& form) {
    const Value number = ReadEnum(L, 1, *form.receiver);
    const auto& values = form.receiver->constants;
    const auto named = std::ranges::find(values, number, &Value::Record::value_type::second);
    PushText(L, named == values.end() ? number.ToString() : named->first);
    return 1;
}

template <int (*Invoke)(lua_State*, const Form&)>
constexpr Signature kUnchecked{Invoke, nullptr, 0, true};

} // namespace

// "List" with "Game.Item" and "int" gives the key "List_Game_Item_int" and the shown name
// "List<Game.Item,int>".
GenericName::GenericName(std::string_view type, std::initializer_list<std::string_view> arguments)
    : key(type), shown(type) {
    const char* separator = "<";
    for (const std::string_view argument : arguments) {
        key += '_';
        std::ranges::replace_copy(argument, std::back_inserter(key), '.', '_');
        shown.append(separator).append(argument);
        separator = ",";
    }
    shown += '>';
}

Defaults::Defaults() = default;
Defaults::~Defaults() = default;

void Defaults::Add(Value value) {
    m_values.push_back(std::move(value));
}

Member& ClassBuilder::Add(const char* name, Role role, const Callable& callable, const Defaults* defaults) {
    auto* member = const_cast<Member*>(m_type.Find(name, role));
    if (!member)
        member = &m_type.members.emplace_back(Member{name, role, &m_type});
    // A static variable is assigned through its class table, which takes the receiver's place.
    const bool skipsTable = !callable.hasReceiver && (role == Role::Setter || role == Role::Event);
    // A null receiver marks a form that takes no object. Static getters and functions read from
    // index 1, static setters and events from index 2.
    const Form form{callable.signature,         callable.target,    callable.hasReceiver ? &m_type : nullptr,
                    callable.mayChangeReceiver, skipsTable ? 2 : 1, callable.direct};
    // The default values are copied, so the caller's Defaults may be a temporary.
    member->forms.push_back({form, defaults ? defaults->Values() : Value::List()});
    return *member;
}

// The cast is kept because a base may lie at another address within the object.
void ClassBuilder::AddAncestor(const Type& ancestor, void* (*cast)(void*), bool isBase) {
    m_type.ancestors.push_back({&ancestor, cast});
    if (isBase)
        m_type.base = &ancestor;
}

void ClassBuilder::AddFunction(const char* name, const Callable& callable, const Defaults* defaults) {
    Add(name, Role::Function, callable, defaults);
}

void ClassBuilder::AddRaw(const char* name, lua_CFunction function) {
    AddFunction(name, {&kUnchecked<InvokeRaw>, reinterpret_cast<void (*)()>(function)});
}

void ClassBuilder::AddConstructor(const Callable& callable, const Defaults* defaults) {
    Add("New", Role::Constructor, callable, defaults);
}

void ClassBuilder::AddGetter(const char* name, const Callable& getter) {
    Add(name, Role::Getter, getter, nullptr);
}

// The flag belongs to the member, not to the form, so a later setter of the same name overwrites
// it.
void ClassBuilder::AddSetter(const char* name, const Callable& setter, bool isField) {
    Add(name, Role::Setter, setter, nullptr).isField = isField;
}

void ClassBuilder::AddEvent(const char* name, std::string_view shape, const Callable& add,
                            const Callable& remove) {
    // Adding comes first and removing second; only this order tells the two forms apart.
    Add(name, Role::Event, add, nullptr);
    Add(name, Role::Event, remove, nullptr).shape = shape;
}

void ClassBuilder::AddIndexer(Role role, const Callable& callable) {
    Add("this", role, callable, nullptr);
    AddFunction(role == Role::IndexRead ? "get_Item" : "set_Item", callable);
}

void ClassBuilder::AddConstant(const char* name, double number) {
    m_type.constants.emplace_back(name, number);
}

EnumBuilder::EnumBuilder(Module& module, std::string_view name, Type& type)
    : ClassBuilder(module.Add(type, name, Type::Kind::Enum)) {
    // These are marked as having a receiver, even IntToEnum, which takes a number, because that
    // makes Add store the enumeration's Type in the form, where the three functions look for it.
    AddFunction("IntToEnum", {&kUnchecked<IntToEnum>, nullptr, true});
    AddFunction("ToInt", {&kUnchecked<EnumToInt>, nullptr, true});
    AddFunction("ToString", {&kUnchecked<EnumToString>, nullptr, true});
}

void EnumBuilder::AddValue(const char* name, std::int64_t number) {
    m_type.constants.emplace_back(name, number);
}

} // namespace Tether
