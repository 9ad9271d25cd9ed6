#pragma once

#include <cstddef>
#include <cstdint>

struct lua_State;

/// Names a pool, key dictionary, variable, iterator or native string; 0 is "none".
///
/// Scripts keep handles, so they are checked entries of a table and not addresses. One that is forged,
/// released, of another kind or from a released pool reads as empty, like 0, and releasing it does nothing.
/// Every handle is exact as a Lua number.
using NativeHandle = std::intptr_t;

/// The data-pool runtime. Main thread only. The caller releases every handle that it is given, through the
/// function of its kind. Out arguments may be null. Names belong to the pool and last as long as it does.
extern "C" {

/// With a null output these give the number of units needed; otherwise the number written, or -1 for too
/// little room.
using WideToCodePage = std::int32_t (*)(std::int32_t codePage, const char16_t* in, std::int32_t inLen,
                                        char* out, std::int32_t outSize);
using CodePageToWide = std::int32_t (*)(std::int32_t codePage, const char* in, std::int32_t inLen,
                                        char16_t* out, std::int32_t outSize);

/// Gives the runtime the file system; no pool opens before. Both set-up calls may be repeated.
void setupAssetFILEWrapper();
void exp_init_encodingConverter(WideToCodePage wideToCodePage, CodePageToWide codePageToWide);

/// 0 for a file that is missing or damaged; damage is logged. Pools are read-only whatever the flags.
NativeHandle DataPool_CreateFromFileA(const char* path, std::uint32_t flags);
/// Also ends every handle that was taken from the pool.
void DataPool_Release(NativeHandle pool);
/// An expression is the name of a table.
NativeHandle DataPool_QueryByExpression(NativeHandle pool, const char* expression);
NativeHandle DataPool_Begin(NativeHandle pool);
NativeHandle DataPool_End(NativeHandle pool);
NativeHandle DataPool_BuildDict(NativeHandle pool);

/// Indexes the table `variable` by its member `key` under the name `space`, in place of any earlier index of
/// that name. 1 when done, 0 when there is no such table.
std::int32_t DataPoolDict_SetKeyOfArray(NativeHandle dictionary, const char* space, const char* variable,
                                        const char* key);
/// The row's position and its table's name, or -1.
std::int32_t DataPoolDict_FindByKey(NativeHandle dictionary, const char* space, std::int32_t key,
                                    const char** name, std::int32_t* nameLength);
void DataPoolDict_Release(NativeHandle dictionary);

/// These take member and element iterators alike. An iterator stops at its end, where it has no variable.
void DataPoolIterator_Release(NativeHandle iterator);
NativeHandle DataPoolIterator_Begin(NativeHandle iterator);
NativeHandle DataPoolIterator_End(NativeHandle iterator);
NativeHandle DataPoolIterator_ArrayBegin(NativeHandle iterator);
NativeHandle DataPoolIterator_ArrayEnd(NativeHandle iterator);
/// Non-zero at the same place. An empty handle equals every end, so that a loop over it stops.
std::int32_t DataPoolIterator_Compare(NativeHandle a, NativeHandle b);
/// Returns the same handle, which is still released only once.
NativeHandle DataPoolIterator_inc(NativeHandle iterator);
NativeHandle DataPoolIterator_ToVariable(NativeHandle iterator);
const char* DataPoolIterator_Name(NativeHandle iterator, std::int32_t* length);

NativeHandle DataPoolElementIterator_Clone(NativeHandle iterator);
/// The distance from b to a; 0 unless both walk the same array.
std::int32_t DataPoolElementIterator_sub(NativeHandle a, NativeHandle b);
std::int32_t DataPoolElementIterator_Compare(NativeHandle a, NativeHandle b);
NativeHandle DataPoolElementIterator_inc(NativeHandle iterator);

void DataPoolVariable_Release(NativeHandle variable);
NativeHandle DataPoolVariable_MemberOf(NativeHandle variable, const char* name);
NativeHandle DataPoolVariable_IndexOf(NativeHandle variable, std::int32_t index);
/// Numbers and texts convert among each other; what does not convert gives 0 or an empty text.
std::int32_t DataPoolVariable_ToInteger(NativeHandle variable);
float DataPoolVariable_ToFloat(NativeHandle variable);
/// The text in code page 936, by the registered converter; in UTF-8 while there is none.
NativeHandle DataPoolVariable_ToStringA(NativeHandle variable, const char** text, std::int32_t* length);
/// The text in UTF-16; the length counts units.
NativeHandle DataPoolVariable_ToStringW(NativeHandle variable, const char16_t** text, std::int32_t* length);
/// The number of an array's elements. 0 for anything else, rows included.
std::int32_t DataPoolVariable_Length(NativeHandle variable);
NativeHandle DataPoolVariable_Begin(NativeHandle variable);
NativeHandle DataPoolVariable_End(NativeHandle variable);
NativeHandle DataPoolVariable_ArrayBegin(NativeHandle variable);
NativeHandle DataPoolVariable_ArrayEnd(NativeHandle variable);
/// A CoreEngine::TypeCategory. Arrays are STRUCT too, so that readers which go by category descend into them.
std::int32_t DataPoolVariable_Category(NativeHandle variable);
const char* DataPoolVariable_Name(NativeHandle variable, std::int32_t* length);
std::int32_t DataPoolVariable_IsDynamicArray(NativeHandle variable);

void NativeString_Free(NativeHandle string);
/// Non-zero when these bytes lie inside one live native string or one name of an open pool.
std::int32_t NativeString_Contains(const void* pointer, std::int32_t size);

/// How many handles of all kinds are live, for finding leaks.
std::size_t CoreEngine_LiveHandles();

/// Registers the scripts' module "libluaDataPool" and leaves it on the stack. See docs/data-pools.md.
int luaopen_libluaDataPool(lua_State* state);
}

namespace CoreEngine {

/// Pool files hold SDWORD, FLOAT, STRING and STRUCT. An empty handle is UNDEFINE.
enum class TypeCategory : std::int32_t {
    UNDEFINE,
    BYTE,
    WORD,
    DWORD,
    QWORD,
    SBYTE,
    SWORD,
    SDWORD,
    SQWORD,
    FLOAT,
    STRING,
    STRINGA,
    ENUM,
    FLAG,
    STRUCT,
    STRUCTALWAYS,
    MAX,
};

} // namespace CoreEngine
