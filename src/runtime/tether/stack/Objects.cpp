#include "runtime/tether/stack/Objects.h"

#include "runtime/tether/binding/Installer.h"
#include "runtime/tether/stack/Instance.h"
#include "runtime/tether/vm/Vm.h"

#include <bit>

namespace Tether {
namespace {

using Hold = Instance::Hold;

static_assert(std::endian::native == std::endian::little, "an enumeration is read from the start of 64 bits");

int Absolute(lua_State* L, int index) {
    return index > 0 ? index : lua_gettop(L) + index + 1;
}

void Attach(lua_State* L, int metatable) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, metatable);
    lua_setmetatable(L, -2);
}

void* PushInline(lua_State* L, const Type& type, const void* bytes, std::size_t size) {
    const int metatable = OpenClass(L, type).metatable;
    auto* instance = static_cast<Instance*>(lua_newuserdata(L, sizeof(Instance) + size));
    new (instance) Instance{&Instance::kMark, &type, instance + 1, Hold::Inline};
    Attach(L, metatable);
    return std::memcpy(instance->object, bytes, size);
}

void PushKept(lua_State* L, Located located, Hold hold, Keeper keeper) {
    const int metatable = OpenClass(L, *located.type).metatable;
    new (lua_newuserdata(L, sizeof(KeptInstance)))
        KeptInstance{{&Instance::kMark, located.type, located.object, hold}, std::move(keeper)};
    Attach(L, metatable);
}

/// Pushes the script object that stands for the object already, or else a new one that is remembered.
template <class MakeKeeper>
void PushUnique(lua_State* L, Located located, Located identity, Hold hold, MakeKeeper makeKeeper) {
    const auto key = static_cast<double>(reinterpret_cast<std::uintptr_t>(identity.object));
    lua_rawgeti(L, LUA_REGISTRYINDEX, OpenClass(L, *identity.type).instances);
    lua_pushnumber(L, key);
    lua_rawget(L, -2);
    auto* known = static_cast<KeptInstance*>(Instance::At(L, -1));
    if (!known || !known->IsAlive()) {
        lua_pop(L, 1);
        PushKept(L, located, hold, makeKeeper());
        if (hold != Hold::Lent) {
            lua_pushnumber(L, key);
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
        }
    } else if (hold == Hold::Shared && known->hold != Hold::Shared) {
        known->hold = hold;
        known->keeper = makeKeeper();
    }
    lua_remove(L, -2);
}

std::shared_ptr<void> CopyBytes(const void* bytes, std::size_t size) {
    std::shared_ptr<void> copy(::operator new(size), [](void* block) { ::operator delete(block); });
    std::memcpy(copy.get(), bytes, size);
    return copy;
}

/// Pushes a script object that holds a copy of the value, or the zero value for nullptr.
void* PushValueObject(lua_State* L, const Type& type, const void* source) {
    if (type.IsInline())
        return PushInline(L, type, source ? source : type.clone(nullptr).get(), type.traits.plainSize);
    const auto copy = type.clone(source);
    PushKept(L, {&type, copy.get()}, Hold::Shared, {.owner = copy});
    return copy.get();
}

bool IsField(const Member& member, Member::Role role) {
    return member.role == role && !member.IsStatic();
}

/// Runs an accessor on the values from a position on.
void Access(lua_State* L, const Member& accessor, int first) {
    Form form = accessor.forms.front();
    form.first = first;
    form.signature->invoke(L, form);
}

/// Replaces the record on top of the stack by a table of its variables.
void RecordToTable(lua_State* L, const Type& type) {
    ReserveStack(L, 2);
    const int record = lua_gettop(L);
    lua_newtable(L);
    for (const Member& member : type.members) {
        if (IsField(member, Member::Role::Getter)) {
            Access(L, member, record);
            lua_setfield(L, record + 1, member.name.c_str());
        }
    }
    lua_replace(L, record);
}

void PushRawField(lua_State* L, int table, const std::string& name) {
    PushText(L, name);
    lua_rawget(L, table);
}

/// A table describes any record, and a value if it has all of the value's fields.
bool TableDescribes(lua_State* L, int table, const Type& type) {
    if (!type.IsCopied() || !lua_istable(L, table))
        return false;
    if (type.kind == Type::Kind::Record)
        return true;
    table = Absolute(L, table);
    int fields = 0;
    for (const Member& member : type.members) {
        if (!IsField(member, Member::Role::Setter) || !member.isField)
            continue;
        PushRawField(L, table, member.name);
        const bool missing = lua_isnil(L, -1);
        lua_pop(L, 1);
        if (missing)
            return false;
        ++fields;
    }
    return fields > 0;
}

void* ReplaceTableByValue(lua_State* L, int table, const Type& type) {
    ReserveStack(L, 2);
    table = Absolute(L, table);
    void* object = PushValueObject(L, type, nullptr);
    const int value = lua_gettop(L);
    for (const Member& member : type.members) {
        if (!IsField(member, Member::Role::Setter) || (!member.isField && type.kind == Type::Kind::Value))
            continue;
        PushRawField(L, table, member.name);
        if (!lua_isnil(L, -1))
            Access(L, member, value);
        lua_settop(L, value);
    }
    lua_replace(L, table);
    return object;
}

/// The living instance's object as the wanted type, or nullptr.
void* CastInstance(const Instance& instance, const Type& wanted) {
    if (void* object = instance.type->Cast(instance.object, wanted))
        return object;
    if (instance.hold == Hold::Engine && wanted.traits.fromEngineObject)
        return wanted.traits.fromEngineObject(KeeperOf(instance).guarded);
    return nullptr;
}

/// What is destroyed cannot be asked for its type any more.
bool MightHaveBeen(const Instance& destroyed, const Type& wanted) {
    for (const Type* type = destroyed.type; type; type = type->base) {
        if (type == &wanted)
            return true;
    }
    return !wanted.IsBound() && wanted.traits.fromEngineObject;
}

[[gnu::noinline]] void* ReadOtherObject(lua_State* L, int index, const Type& type, const Instance* instance) {
    if (void* object = instance && instance->IsAlive() ? CastInstance(*instance, type) : nullptr)
        return object;
    if (!TableDescribes(L, index, type))
        FailType(L, index, type.fullName);
    return ReplaceTableByValue(L, index, type);
}

} // namespace

bool IsObject(lua_State* L, int index, const Type& type) {
    if (const Instance* instance = Instance::At(L, index))
        return instance->IsAlive() ? CastInstance(*instance, type) != nullptr
                                   : MightHaveBeen(*instance, type);
    return type.IsCopied() ? TableDescribes(L, index, type) : IsNil(L, index);
}

void* ReadObject(lua_State* L, int index, const Type& type) {
    const Instance* instance = Instance::At(L, index);
    if (instance && instance->IsAlive() && instance->type == &type) [[likely]]
        return instance->object;
    return ReadOtherObject(L, index, type, instance);
}

void* ReadObjectOrNull(lua_State* L, int index, const Type& type) {
    const Instance* instance = Instance::At(L, index);
    if (instance ? !instance->IsAlive() && MightHaveBeen(*instance, type) : IsNil(L, index))
        return nullptr;
    return ReadOtherObject(L, index, type, instance);
}

std::shared_ptr<void> ReadShared(lua_State* L, int index, const Type& type) {
    void* object = ReadObjectOrNull(L, index, type);
    if (!object)
        return nullptr;
    if (type.IsCopied())
        return type.clone(object);
    const Keeper& keeper = KeeperOf(*Instance::At(L, index));
    if (keeper.guarded || keeper.lease)
        throw LuaException("this " + type.fullName + " belongs to another object and cannot be kept");
    return {keeper.owner, object};
}

void* ReadOutValue(lua_State* L, int index, const Type& type) {
    if (!type.IsCopied())
        return ReadObject(L, index, type);
    void* object = PushValueObject(L, type, IsObject(L, index, type) ? ReadObject(L, index, type) : nullptr);
    lua_replace(L, index);
    return object;
}

int PushOutValue(lua_State* L, int index, const Type& type) {
    if (!type.IsCopied())
        return 0;
    lua_pushvalue(L, index);
    if (type.kind == Type::Kind::Record)
        RecordToTable(L, type);
    return 1;
}

void PushCopy(lua_State* L, const Type& type, const void* object) {
    if (!type.IsCopied()) {
        const auto copy = CopyBytes(object, type.traits.plainSize);
        return PushShared(L, {&type, copy.get()}, copy);
    }
    PushValueObject(L, type, object);
    if (type.kind == Type::Kind::Record)
        RecordToTable(L, type);
}

void PushEngineObject(lua_State* L, const Engine::Object* pointer) {
    auto* object = const_cast<Engine::Object*>(pointer);
    const Engine::Handle<Engine::Object> handle(object);
    if (!handle)
        return lua_pushnil(L);
    const Type& type = Type::OfEngineObject(*object);
    const Located identity{&TypeOf<Engine::Object>(), const_cast<void*>(handle.Identity())};
    PushUnique(L, {&type, type.traits.fromEngineObject(object)}, identity, Hold::Engine,
               [&] { return Keeper{.guard = handle, .guarded = object}; });
    // The script object may have been made for a predecessor of another class.
    Attach(L, OpenClass(L, type).metatable);
}

bool FollowSuccessor(const Instance& instance) {
    const Keeper& keeper = KeeperOf(instance);
    if (instance.hold != Hold::Engine || !keeper.guard)
        return false;
    keeper.guarded = keeper.guard.Get();
    instance.type = &Type::OfEngineObject(*keeper.guarded);
    instance.object = instance.type->traits.fromEngineObject(keeper.guarded);
    return true;
}

Located LocateDynamic(Located declared, const std::type_info& dynamicType, const void* wholeObject) {
    const Type& type = Type::Of(dynamicType);
    return type.IsBound() ? Located{&type, const_cast<void*>(wholeObject)} : declared;
}

void PushShared(lua_State* L, Located located, const std::shared_ptr<const void>& owner) {
    if (located.type->IsCopied())
        return PushCopy(L, *located.type, located.object);
    PushUnique(L, located, located, Hold::Shared,
               [&] { return Keeper{.owner = std::const_pointer_cast<void>(owner)}; });
}

void PushBorrowed(lua_State* L, Located located) {
    if (located.type->IsCopied())
        return PushCopy(L, *located.type, located.object);
    const Instance* whole = Instance::At(L, 1);
    PushUnique(L, located, located, Hold::Borrowed,
               [&] { return whole && whole->hold != Hold::Inline ? KeeperOf(*whole) : Keeper(); });
}

void PushLent(lua_State* L, Located located) {
    if (located.type->IsCopied())
        return PushCopy(L, *located.type, located.object);
    PushUnique(L, located, located, Hold::Lent, [&] { return Keeper{.lease = Vm::Of(L).Lease()}; });
}

std::int64_t EnumNumber(const Type& type, const void* value) {
    const int spare = 64 - 8 * static_cast<int>(type.traits.plainSize);
    std::uint64_t bits = 0;
    std::memcpy(&bits, value, type.traits.plainSize);
    return type.traits.isSigned ? static_cast<std::int64_t>(bits << spare) >> spare
                                : static_cast<std::int64_t>(bits);
}

bool IsEnum(lua_State* L, int index, const Type& type) {
    if (!type.IsBound())
        return IsNumber(L, index);
    const Instance* instance = Instance::At(L, index);
    return instance && instance->type == &type;
}

std::int64_t ReadEnum(lua_State* L, int index, const Type& type) {
    if (!type.IsBound())
        return Truncate(ReadNumber(L, index));
    return EnumNumber(type, ReadObject(L, index, type));
}

void PushEnum(lua_State* L, const Type& type, std::int64_t number) {
    if (!type.IsBound())
        return lua_pushnumber(L, static_cast<double>(number));
    lua_rawgeti(L, LUA_REGISTRYINDEX, OpenClass(L, type).instances);
    lua_pushnumber(L, static_cast<double>(number));
    lua_rawget(L, -2);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        PushInline(L, type, &number, sizeof number);
        lua_pushnumber(L, static_cast<double>(number));
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
}

int FinaliseInstance(lua_State* L) {
    Instance* instance = Instance::At(L, 1);
    if (instance && instance->hold != Hold::Inline) {
        instance->mark = nullptr;
        std::destroy_at(&static_cast<KeptInstance*>(instance)->keeper);
    }
    return 0;
}

Value BoxInstance(lua_State* L, int index) {
    const Instance& instance = *Instance::At(L, index);
    if (!instance.IsAlive())
        return {};
    const Type& type = *instance.type;
    if (instance.hold == Hold::Inline)
        return Value::Box{CopyBytes(instance.object, type.traits.plainSize), type.traits.id};
    if (type.IsCopied())
        return Value::Box{type.clone(instance.object), type.traits.id};
    const Keeper& keeper = KeeperOf(instance);
    if (instance.hold == Hold::Engine)
        return keeper.guard;
    if (keeper.guarded || keeper.lease)
        return Value::Boxed(LuaBaseRef(L, index));
    return Value::Box{{keeper.owner, instance.object}, type.traits.id};
}

void PushBox(lua_State* L, const Value::Box& box) {
    const Type& type = Type::Of(*box.type);
    if (type.traits.isEnum)
        PushEnum(L, type, EnumNumber(type, box.object.get()));
    else
        PushShared(L, {&type, box.object.get()}, box.object);
}

} // namespace Tether
