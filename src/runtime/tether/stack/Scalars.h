#pragma once

#include "base/Numeric.h"
#include "base/Value.h"
#include "runtime/tether/LuaBaseRef.h"
#include "runtime/tether/LuaByteBuffer.h"

#include <lua.hpp>

#include <filesystem>

namespace Tether {

/// How a C++ type crosses to and from scripts. Each specialisation has:
/// - `Test(L, index)`: whether the value there is such a one; it tells the forms of an overloaded member
/// apart.
/// - `Read(L, index)`: the value; throws LuaException when it is none. It may be laxer than Test.
/// - `Push(L, value)`.
/// - `kShape`: a letter for the kind of script value, of which the shapes of delegates are made.
template <class T>
struct Stack;

/// All remaining arguments of a bound function, or any number of results.
struct Rest {
    Value::List values;
};

/// Throws LuaException "<expected> expected, got <what is there>".
[[noreturn]] void FailType(lua_State* L, int index, std::string_view expected);

/// Makes room for that many more values and their conversion. Throws LuaException when the stack is full.
void ReserveStack(lua_State* L, int values);

bool IsNil(lua_State* L, int index);
void PushNil(lua_State* L);

bool IsNumber(lua_State* L, int index);

/// For a value that Lua reads as 0: a zero, a 64-bit integer, or no number at all.
double ReadDoubtfulNumber(lua_State* L, int index);

inline double ReadNumber(lua_State* L, int index) {
    const double number = lua_tonumber(L, index);
    return number != 0 ? number : ReadDoubtfulNumber(L, index);
}

inline void PushNumber(lua_State* L, double number) {
    lua_pushnumber(L, number);
}

/// A 64-bit integer is read from one of either sign, a number or a text of digits.
bool IsLong(lua_State* L, int index);
std::int64_t ReadLong(lua_State* L, int index);
void PushLong(lua_State* L, std::int64_t bits, bool isSigned);

/// Nil is the empty text. The view lasts while the value stays on the stack.
bool IsText(lua_State* L, int index);
std::string_view ReadText(lua_State* L, int index);
void PushText(lua_State* L, std::string_view text);

bool IsReference(lua_State* L, int index, ScriptKind kind);
void CheckReference(lua_State* L, int index, ScriptKind kind);

/// The values from a position to the top.
Value::List ReadValues(lua_State* L, int first);
void PushValues(lua_State* L, const Value::List& values);

/// Pushing or reading such a value allocates nothing, so it cannot raise a script error. So is no value.
template <class T>
struct QuietOnStack : std::bool_constant<std::same_as<T, bool> || std::floating_point<T> ||
                                         (std::integral<T> && sizeof(T) <= 4)> {};

template <>
struct QuietOnStack<void> : std::true_type {};

template <class... T>
constexpr bool kQuietOnStack = (QuietOnStack<std::remove_cvref_t<T>>::value && ...);

/// What a call keeps of a script's results to return a Result: none for void, else the first.
template <class Result>
constexpr int kResultCount = std::is_void_v<Result> ? 0 : 1;

template <class Result>
Result ReadResult(lua_State* L, int index);

template <>
struct Stack<bool> {
    static constexpr char kShape = 'b';
    static bool Test(lua_State* L, int index);
    static bool Read(lua_State* L, int index);
    static void Push(lua_State* L, bool flag);
};

template <std::floating_point T>
struct Stack<T> {
    static constexpr char kShape = 'n';
    static constexpr auto Test = IsNumber;
    static T Read(lua_State* L, int index) { return static_cast<T>(ReadNumber(L, index)); }
    static void Push(lua_State* L, T number) { PushNumber(L, number); }
};

/// Fractions are cut off. Unsigned and short integers take the low bits, so -1 gives the largest value.
template <std::integral T>
requires(sizeof(T) <= 4) struct Stack<T> {
    using Wide = std::conditional_t<sizeof(T) == 4 && std::is_unsigned_v<T>, std::int64_t, std::int32_t>;

    static constexpr char kShape = 'i';
    static constexpr auto Test = IsNumber;
    static T Read(lua_State* L, int index) { return static_cast<T>(Truncate<Wide>(ReadNumber(L, index))); }
    static void Push(lua_State* L, T number) { PushNumber(L, number); }
};

template <std::integral T>
requires(sizeof(T) == 8) struct Stack<T> {
    static constexpr char kShape = 'l';
    static constexpr auto Test = IsLong;
    static T Read(lua_State* L, int index) { return static_cast<T>(ReadLong(L, index)); }
    static void Push(lua_State* L, T number) {
        PushLong(L, static_cast<std::int64_t>(number), std::is_signed_v<T>);
    }
};

template <>
struct Stack<std::string_view> {
    static constexpr char kShape = 's';
    static constexpr auto Test = IsText;
    static constexpr auto Read = ReadText;
    static constexpr auto Push = PushText;
};

template <>
struct Stack<std::string> : Stack<std::string_view> {
    static std::string Read(lua_State* L, int index);
};

template <>
struct Stack<const char*> : Stack<std::string_view> {
    static const char* Read(lua_State* L, int index) { return ReadText(L, index).data(); }
    static void Push(lua_State* L, const char* text) { text ? PushText(L, text) : PushNil(L); }
};

template <>
struct Stack<std::filesystem::path> : Stack<std::string_view> {
    static std::filesystem::path Read(lua_State* L, int index);
    static void Push(lua_State* L, const std::filesystem::path& path) { PushText(L, path.native()); }
};

template <>
struct Stack<LuaByteBuffer> : Stack<std::string_view> {
    static LuaByteBuffer Read(lua_State* L, int index) { return {Stack<std::string>::Read(L, index)}; }
    static void Push(lua_State* L, const LuaByteBuffer& buffer) { PushText(L, buffer.bytes); }
};

template <>
struct Stack<std::nullptr_t> {
    static void Push(lua_State* L, std::nullptr_t) { PushNil(L); }
};

template <>
struct Stack<int (*)(lua_State*)> {
    static void Push(lua_State* L, int (*function)(lua_State*));
};

/// A native handle, as light userdata or a 64-bit integer. It is whatever the script says it is: the member
/// that takes one must look it up before any use.
template <>
struct Stack<void*> {
    static constexpr char kShape = 'o';
    static bool Test(lua_State* L, int index);
    static void* Read(lua_State* L, int index);
    static void Push(lua_State* L, const void* handle);
};

template <>
struct Stack<const void*> : Stack<void*> {};

template <std::derived_from<LuaBaseRef> T>
struct Stack<T> {
    static constexpr char kShape = 'o';
    static bool Test(lua_State* L, int index) { return IsReference(L, index, T::kKind); }
    static T Read(lua_State* L, int index) {
        CheckReference(L, index, T::kKind);
        return T(L, index);
    }
    static void Push(lua_State* L, const LuaBaseRef& reference) { reference.Push(L); }
};

/// From scripts, numbers come as Double, 64-bit integers as Long, and tables, functions and objects in boxes:
/// a LuaTable, a LuaFunction, a Handle<Object>, the shared object, or a copy of the value. Towards scripts,
/// lists and records become plain tables.
template <>
struct Stack<Value> {
    static constexpr char kShape = 'o';
    static bool Test(lua_State*, int) { return true; }
    static Value Read(lua_State* L, int index);
    static void Push(lua_State* L, const Value& value);
};

template <>
struct Stack<Rest> {
    static constexpr char kShape = '*';
    static bool Test(lua_State*, int) { return true; }
    static Rest Read(lua_State* L, int index) { return {ReadValues(L, index)}; }
};

template <class Result>
Result ReadResult(lua_State* L, int index) {
    if constexpr (!std::is_void_v<Result>)
        return Stack<Result>::Read(L, index);
}

} // namespace Tether
