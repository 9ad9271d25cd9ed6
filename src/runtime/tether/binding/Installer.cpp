/*
 * Builds the Lua tables through which scripts reach bound classes. InstallModule walks the module
 * tree from the global table and puts classes, delegate constructors and child modules into each
 * table. A class's own tables come from OpenClass, which builds them once per state through
 * BuildClass, keeps them as registry references and afterwards returns the stored slots. Pushing a
 * class opens it, and building one pushes its base, so a chain of bases is built from the root
 * down. The helpers pass values on the Lua stack, so each relies on what its caller left on top.
 */
#include "runtime/tether/binding/Installer.h"

#include "runtime/tether/binding/Dispatch.h"
#include "runtime/tether/binding/Module.h"
#include "runtime/tether/stack/DelegateObject.h"
#include "runtime/tether/stack/Instance.h"

namespace Tether {
namespace {

using Role = Member::Role;

/// Pops a value into `description[group][name]`; the description lies below it.
void Store(lua_State* L, const char* group, const std::string& name) {
    lua_getfield(L, -2, group);
    // The stack goes from description, value, group to description, group, value, so that setfield
    // takes the value and the last pop removes the group.
    lua_insert(L, -2);
    lua_setfield(L, -2, name.c_str());
    lua_pop(L, 1);
}

bool HasOnlyNumberKeys(const Member& indexer) {
    // tests[1] belongs to the key, which follows the receiver. An indexer with several forms does
    // not qualify, even if one of them takes numbers.
    return indexer.forms.size() == 1 && indexer.forms.front().signature->tests[1] == IsNumber;
}

void DescribeIndexer(lua_State* L, const Member& member) {
    const bool reads = member.role == Role::IndexRead;
    Store(L, "indexer", reads ? "read" : "write");
    if (HasOnlyNumberKeys(member)) {
        // The first Store consumed the function that DescribeMember pushed, so a second one is
        // made for the numeric entry.
        PushMember(L, member);
        Store(L, "functions", reads ? ".geti" : ".seti");
    }
}

void DescribeMember(lua_State* L, const Member& member) {
    const char* getters = member.IsStatic() ? "staticGetters" : "getters";
    const char* setters = member.IsStatic() ? "staticSetters" : "setters";
    PushMember(L, member);
    switch (member.role) {
    case Role::Function:
    case Role::Constructor:
        return Store(L, "functions", member.name);
    case Role::Getter:
        return Store(L, getters, member.name);
    case Role::Setter:
        return Store(L, setters, member.name);
    case Role::Event:
        // An event is used through both tables: the getter yields an event object, and the setter
        // applies the changes that object has collected.
        Store(L, setters, member.name);
        PushEventReader(L, member);
        return Store(L, getters, member.name);
    case Role::IndexRead:
    case Role::IndexWrite:
        return DescribeIndexer(L, member);
    }
}

/// What "__tostring" gives for a class without a ToString.
int NameOfInstance(lua_State* L) {
    const Instance* instance = Instance::At(L, 1);
    PushText(L, instance && instance->IsAlive() ? instance->type->fullName : "null");
    return 1;
}

int IsAlive(lua_State* L) {
    // Gives false, not an error, for a value that is no instance.
    const Instance* instance = Instance::At(L, 1);
    lua_pushboolean(L, instance && instance->IsAlive());
    return 1;
}

/// Pushes the table that `build` of classes.lua takes.
void PushDescription(lua_State* L, const Vm& vm, const Type& type) {
    vm.PushHelper(L, "describe");
    PushText(L, type.fullName);
    lua_pushlightuserdata(L, const_cast<Type*>(&type));
    lua_pushcfunction(L, NameOfInstance);
    lua_pushcfunction(L, IsAlive);
    // Inline types get nil in place of a finaliser; the argument must still be passed to keep the
    // count at five.
    type.IsInline() ? lua_pushnil(L) : lua_pushcfunction(L, FinaliseInstance);
    lua_call(L, 5, 1);
    for (const Member& member : type.members)
        DescribeMember(L, member);
}

void AddConstants(lua_State* L, const Type& type, int constants) {
    // The index of the constants table must be absolute, because each value is pushed on top of it
    // before it is stored.
    for (const auto& [name, value] : type.constants) {
        if (type.kind == Type::Kind::Enum)
            PushEnum(L, type, value.AsLong());
        else
            PushNumber(L, value.AsDouble());
        lua_setfield(L, constants, name.c_str());
    }
}

[[gnu::noinline]] Vm::ClassSlots BuildClass(lua_State* L, Vm& vm, const Type& type) {
    ReserveStack(L, 8);
    vm.PushHelper(L, "build");
    PushDescription(L, vm, type);
    type.base ? Stack<Type>::Push(L, *type.base) : lua_pushnil(L);
    lua_call(L, 2, 4);
    Vm::ClassSlots slots;
    // luaL_ref pops the top value, so the four results are taken in reverse: class table,
    // metatable, instances. The constants table is left on the stack for AddConstants.
    slots.table = luaL_ref(L, LUA_REGISTRYINDEX);
    slots.metatable = luaL_ref(L, LUA_REGISTRYINDEX);
    slots.instances = luaL_ref(L, LUA_REGISTRYINDEX);
    // Stored before the constants are added, so that a need for this class while they are pushed
    // finds its tables and does not build them again.
    vm.SlotsOf(type) = slots;
    AddConstants(L, type, lua_gettop(L));
    lua_pop(L, 1);
    return slots;
}

int OpenLazyClass(lua_State* L) {
    Stack<Type>::Push(L, *static_cast<const Type*>(lua_touserdata(L, lua_upvalueindex(1))));
    return 1;
}

/// The module's table is on top of the stack for these.
void InstallClass(lua_State* L, const Type& type) {
    // An ordinary class is built now. A lazy one only leaves a closure with the "defer" helper,
    // and its tables are built when that closure runs or when something else opens the class, such
    // as a derived class.
    if (!type.lazy) {
        PushText(L, type.name);
        Stack<Type>::Push(L, type);
        return lua_rawset(L, -3);
    }
    Vm::Of(L).PushHelper(L, "defer");
    lua_pushvalue(L, -2);
    PushText(L, type.name);
    PushText(L, type.fullName);
    lua_pushlightuserdata(L, const_cast<Type*>(&type));
    lua_pushcclosure(L, Native<OpenLazyClass>, 1);
    lua_call(L, 4, 0);
}

void InstallConstructor(lua_State* L, const Module::DelegateConstructor& constructor) {
    PushText(L, constructor.name);
    PushText(L, constructor.shape);
    // The shape travels as the closure's only upvalue.
    lua_pushcclosure(L, Native<ConstructDelegate>, 1);
    lua_rawset(L, -3);
}

/// A module that is named after a class, for the types nested in that, shares the class's table.
void PushChildTable(lua_State* L, const std::string& name) {
    ReserveStack(L, 3);
    PushText(L, name);
    // Raw access sees just the parent's own entries, so a name reached through a class table's
    // metatable is not taken for the child.
    lua_rawget(L, -2);
    if (lua_istable(L, -1))
        return;
    if (!lua_isnil(L, -1))
        throw LuaException("create table " + name + " fail");
    lua_pop(L, 1);
    lua_newtable(L);
    PushText(L, name);
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
}

void Fill(lua_State* L, const Module& module) {
    // Classes go in before children, so that PushChildTable can find the table of a class named
    // like a child module. The final pop removes this module's table, which balances the push made
    // by the caller.
    for (const Type* type : module.Types())
        InstallClass(L, *type);
    for (const auto& constructor : module.DelegateConstructors())
        InstallConstructor(L, constructor);
    for (const Module& child : module.Children()) {
        PushChildTable(L, child.Name());
        Fill(L, child);
    }
    lua_pop(L, 1);
}

const Type* ClassAt(lua_State* L, int index) {
    // The value is copied first because the later pushes would shift a negative index. After the
    // two pops the stack is as it was, and index is valid again for the string check. A string
    // that is no key in "types" is looked up as a class name.
    lua_pushvalue(L, index);
    Vm::Of(L).PushHelper(L, "types");
    lua_insert(L, -2);
    lua_rawget(L, -2);
    const auto* type = static_cast<const Type*>(lua_touserdata(L, -1));
    lua_pop(L, 2);
    return type || lua_type(L, index) != LUA_TSTRING ? type : Type::Named(ReadText(L, index));
}

} // namespace

void InstallModule(lua_State* L, const Module& root) {
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    Fill(L, root);
}

Vm::ClassSlots OpenClass(lua_State* L, const Type& type) {
    Vm& vm = Vm::Of(L);
    const Vm::ClassSlots slots = vm.SlotsOf(type);
    // Zero in the table slot means that this state has not built the class yet.
    return slots.table ? slots : BuildClass(L, vm, type);
}

bool IsClass(lua_State* L, int index) {
    return ClassAt(L, index) != nullptr;
}

const Type& ReadClass(lua_State* L, int index) {
    const Type* type = ClassAt(L, index);
    if (!type)
        FailType(L, index, "class");
    return *type;
}

void Stack<Type>::Push(lua_State* L, const Type& type) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, OpenClass(L, type).table);
}

} // namespace Tether
