/*
 * Converts scalars, text, references and dynamic values between Lua stack slots and C++. Lua
 * numbers are doubles, so 64-bit integers travel as instances of Int64 or UInt64, and inside this
 * code as raw signed bits whose sign is told by the instance's type. The tests are often stricter
 * than the readers, which also take convertible values. A reader that finds the wrong type ends in
 * FailType, a C++ exception and not a Lua error. Stack<Value> sits on top and picks the conversion
 * at run time from the Lua type or the value's kind.
 */
#include "runtime/tether/stack/Scalars.h"

#include "base/text/NumberText.h"
#include "runtime/tether/LuaTable.h"
#include "runtime/tether/stack/Instance.h"
#include "runtime/tether/stack/LongInteger.h"

namespace Tether {
namespace {

// Slots kept free beyond the values themselves, for temporaries of their conversion.
constexpr int kWorkingRoom = 10;

/// The script's 64-bit integer of either sign at a position, or nullptr.
const Instance* LongAt(lua_State* L, int index) {
    const Instance* instance = Instance::At(L, index);
    return instance && (instance->type == &TypeOf<Int64>() || instance->type == &TypeOf<UInt64>()) ? instance
                                                                                                   : nullptr;
}

// The bits of a UInt64 come out signed too: 2^64-1 reads as -1. A caller that cares about the sign
// must look at the instance's type.
std::int64_t BitsOf(const Instance& integer) {
    std::int64_t bits;
    std::memcpy(&bits, integer.object, sizeof bits);
    return bits;
}

/// A number beyond 64 bits, such as math.huge, must be large whichever sign the reader's integer has.
std::int64_t NumberToBits(double number) {
    // From 2^63 up to 2^64 a number fits only the unsigned type, so 2^63 goes that way and yields
    // the bits of the lowest signed integer. Negative numbers need the signed conversion.
    return number < 0 || number >= 0x1p64 ? Truncate<std::int64_t>(number)
                                          : static_cast<std::int64_t>(Truncate<std::uint64_t>(number));
}

std::optional<std::int64_t> TextToBits(std::string_view text) {
    if (const auto number = TryParse<std::int64_t>(text))
        return number;
    // Reached by digits above the signed range: "18446744073709551615" becomes the bits of -1.
    if (const auto number = TryParse<std::uint64_t>(text))
        return static_cast<std::int64_t>(*number);
    return std::nullopt;
}

Value ReadUserdata(lua_State* L, int index) {
    const Instance* instance = Instance::At(L, index);
    if (!instance)
        return Value::Boxed(LuaBaseRef(L, index));
    // Only Int64 is unpacked. A Long is pushed back as signed, so a large UInt64 would return to
    // the script negative; it stays boxed instead.
    if (instance->type == &TypeOf<Int64>())
        return BitsOf(*instance);
    return BoxInstance(L, index);
}

void PushBoxedValue(lua_State* L, const Value::Box& box) {
    const auto push = [&]<class T>() {
        // The match is exact, which makes the cast below valid: a LuaTable is not taken for its
        // base LuaBaseRef, whatever the order of the list.
        const bool matches = *box.type == typeid(T);
        if (matches)
            Stack<T>::Push(L, *static_cast<const T*>(box.object.get()));
        return matches;
    };
    // The fold stops at the first type that matches, so at most one value is pushed here; false
    // means that none was.
    const auto pushAnyOf = [&]<class... Ts>() { return (push.template operator()<Ts>() || ...); };
    if (!pushAnyOf.template operator()<Engine::Handle<Engine::Object>, LuaTable, LuaFunction, LuaBaseRef,
                                       LuaByteBuffer, std::uint64_t, void*>())
        PushBox(L, box);
}

} // namespace

void FailType(lua_State* L, int index, std::string_view expected) {
    const Instance* instance = Instance::At(L, index);
    const std::string found = !instance             ? luaL_typename(L, index)
                              : instance->IsAlive() ? instance->type->fullName
                                                    : "a destroyed " + instance->type->fullName;
    throw LuaException(std::string(expected) + " expected, got " + found);
}

void ReserveStack(lua_State* L, int values) {
    // lua_checkstack reports failure by its result, which becomes an exception here. Pushing
    // without room would write past the stack, as Lua's push functions do not grow it.
    if (!lua_checkstack(L, values + kWorkingRoom))
        throw LuaException("stack overflow: too many values");
}

bool IsNil(lua_State* L, int index) {
    return lua_isnoneornil(L, index);
}

void PushNil(lua_State* L) {
    lua_pushnil(L);
}

bool IsNumber(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TNUMBER;
}

double ReadDoubtfulNumber(lua_State* L, int index) {
    // True for a real zero and for text such as "0", which ReadNumber cannot tell from a failed
    // conversion by the result alone.
    if (lua_isnumber(L, index))
        return lua_tonumber(L, index);
    const Instance* integer = LongAt(L, index);
    if (!integer)
        FailType(L, index, "number");
    const std::int64_t bits = BitsOf(*integer);
    // The same bits differ by type: all ones give -1 for Int64 and about 1.8e19 for UInt64. Beyond
    // 2^53 the double may be rounded.
    return integer->type == &TypeOf<Int64>() ? static_cast<double>(bits)
                                             : static_cast<double>(static_cast<std::uint64_t>(bits));
}

bool IsLong(lua_State* L, int index) {
    return IsNumber(L, index) || LongAt(L, index);
}

std::int64_t ReadLong(lua_State* L, int index) {
    if (IsNumber(L, index))
        return NumberToBits(lua_tonumber(L, index));
    if (const Instance* integer = LongAt(L, index))
        return BitsOf(*integer);
    // The type is checked first because ReadText turns nil into empty text; nil must fail here as
    // no integer.
    const auto parsed = lua_type(L, index) == LUA_TSTRING ? TextToBits(ReadText(L, index)) : std::nullopt;
    if (!parsed)
        FailType(L, index, "int64");
    return *parsed;
}

void PushLong(lua_State* L, std::int64_t bits, bool isSigned) {
    PushCopy(L, isSigned ? TypeOf<Int64>() : TypeOf<UInt64>(), &bits);
}

bool IsText(lua_State* L, int index) {
    const int type = lua_type(L, index);
    // LUA_TNONE is -1 and LUA_TNIL is 0, so this covers a missing argument as well. Numbers fail
    // the test, though ReadText converts them.
    return type == LUA_TSTRING || type <= LUA_TNIL;
}

std::string_view ReadText(lua_State* L, int index) {
    std::size_t length = 0;
    // lua_tolstring turns a number into a string in its own slot, so the view stays valid but the
    // slot's type changes.
    if (const char* text = lua_tolstring(L, index, &length))
        return {text, length};
    if (!IsNil(L, index))
        FailType(L, index, "string");
    // A literal has a non-null data(), which Stack<const char*>::Read hands out; a default view
    // has a null one.
    return "";
}

void PushText(lua_State* L, std::string_view text) {
    lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
}

bool IsReference(lua_State* L, int index, ScriptKind kind) {
    const int type = lua_type(L, index);
    return kind == ScriptKind::Any || type <= LUA_TNIL ||
           type == (kind == ScriptKind::Function ? LUA_TFUNCTION : LUA_TTABLE);
}

void CheckReference(lua_State* L, int index, ScriptKind kind) {
    if (!IsReference(L, index, kind))
        FailType(L, index, kind == ScriptKind::Function ? "function" : "table");
}

Value::List ReadValues(lua_State* L, int first) {
    Value::List values;
    // Nils in between become Null values and keep their places. When first lies above the top, the
    // list is empty.
    for (int index = first, top = lua_gettop(L); index <= top; ++index)
        values.push_back(Stack<Value>::Read(L, index));
    return values;
}

void PushValues(lua_State* L, const Value::List& values) {
    ReserveStack(L, static_cast<int>(values.size()));
    for (const Value& value : values)
        Stack<Value>::Push(L, value);
}

bool Stack<bool>::Test(lua_State* L, int index) {
    return lua_isboolean(L, index);
}

bool Stack<bool>::Read(lua_State* L, int index) {
    // Without this check lua_toboolean would take any value but nil and false for true.
    if (!lua_isboolean(L, index))
        FailType(L, index, "boolean");
    return lua_toboolean(L, index);
}

void Stack<bool>::Push(lua_State* L, bool flag) {
    lua_pushboolean(L, flag);
}

std::string Stack<std::string>::Read(lua_State* L, int index) {
    return std::string(ReadText(L, index));
}

std::filesystem::path Stack<std::filesystem::path>::Read(lua_State* L, int index) {
    return ReadText(L, index);
}

void Stack<lua_CFunction>::Push(lua_State* L, lua_CFunction function) {
    lua_pushcfunction(L, function);
}

bool Stack<void*>::Test(lua_State* L, int index) {
    return IsNil(L, index) || lua_islightuserdata(L, index) || LongAt(L, index);
}

void* Stack<void*>::Read(lua_State* L, int index) {
    if (const Instance* integer = LongAt(L, index))
        return reinterpret_cast<void*>(BitsOf(*integer));
    // Keeps out other full userdata, for which lua_touserdata would return the address of its
    // block. Nil passes and gives a null pointer.
    if (!Test(L, index))
        FailType(L, index, "native handle");
    return lua_touserdata(L, index);
}

void Stack<void*>::Push(lua_State* L, const void* handle) {
    lua_pushlightuserdata(L, const_cast<void*>(handle));
}

Value Stack<Value>::Read(lua_State* L, int index) {
    switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
        return {};
    case LUA_TBOOLEAN:
        // The comparison turns Lua's int into a bool, so that the Value holds a boolean and not an
        // integer.
        return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER:
        return lua_tonumber(L, index);
    case LUA_TSTRING:
        return ReadText(L, index);
    case LUA_TTABLE:
        return Value::Boxed(LuaTable(L, index));
    case LUA_TFUNCTION:
        return Value::Boxed(LuaFunction(L, index));
    default:
        return ReadUserdata(L, index);
    }
}

void Stack<Value>::Push(lua_State* L, const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Null:
        return lua_pushnil(L);
    case Value::Kind::Bool:
        return lua_pushboolean(L, value.AsBool());
    case Value::Kind::Int:
    case Value::Kind::Float:
    case Value::Kind::Double:
        return lua_pushnumber(L, value.AsDouble());
    case Value::Kind::Long:
        // Not pushed as a number, since a double would round 2^53+1 to 2^53.
        return PushLong(L, value.AsLong(), true);
    case Value::Kind::String:
        return PushText(L, value.AsString());
    case Value::Kind::List:
        return Stack<Value::List>::Push(L, value.AsList());
    case Value::Kind::Record:
        return Stack<Value::Record>::Push(L, value.AsRecord());
    case Value::Kind::Box:
        return PushBoxedValue(L, value.AsBox());
    }
}

} // namespace Tether
