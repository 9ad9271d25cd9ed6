/*
 * Implements the C interface through which callers read data pools by number instead of by
 * pointer. A pool is opened first; its root then yields variables, iterators and dictionaries,
 * which are stored in the shared handle table with the pool's file as their owner. Reading
 * functions turn a handle into a copied value, with an empty one standing in for a handle that
 * fails, so a failure passes through a chain of calls. New objects go back into the table under
 * handles of their own. The file reader must be set before a pool can open, while the text
 * converter is optional.
 */
#include "runtime/coreengine/CoreEngine.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/io/Files.h"
#include "base/text/Unicode.h"
#include "runtime/coreengine/HandleTable.h"

using namespace CoreEngine;

namespace {

using Kind = Variable::Kind;

constexpr std::int32_t kNarrowCodePage = 936;

std::string (*g_readFile)(const std::filesystem::path&) = nullptr;
WideToCodePage g_wideToCodePage = nullptr;

HandleTable& Handles() {
    return HandleTable::Instance();
}

// A std::string_view must not be built from a null pointer, so null becomes an empty name.
std::string_view View(const char* text) {
    return text ? text : "";
}

template <class T>
void Give(T* out, T value) {
    if (out)
        *out = value;
}

const char* GiveName(Variable variable, std::int32_t* length) {
    const std::string_view name = variable.Name();
    Give(length, static_cast<std::int32_t>(name.size()));
    return name.data();
}

Variable RootOf(NativeHandle pool) {
    const OpenPool* const file = Handles().Find<OpenPool>(pool);
    return file ? (*file)->Root() : Variable();
}

// Returns a copy because the pointer from Find is good only until the next Add, and callers such
// as DataPoolVariable_MemberOf go on to add a handle.
Variable VariableOf(NativeHandle handle) {
    const Variable* const variable = Handles().Find<Variable>(handle);
    return variable ? *variable : Variable();
}

Iterator IteratorOf(NativeHandle handle) {
    const Iterator* const iterator = Handles().Find<Iterator>(handle);
    return iterator ? *iterator : Iterator();
}

// Each call fills another slot, even for a variable that already has a handle, so each result
// needs its own release.
NativeHandle HandleOf(Variable variable) {
    return variable ? Handles().Add(variable.File(), variable) : 0;
}

NativeHandle HandleOf(Iterator iterator) {
    return iterator.parent ? Handles().Add(iterator.parent.File(), iterator) : 0;
}

// The end is the position just past the last child: 3 for a parent with three children, 0 for one
// with none. An empty parent gives handle 0.
NativeHandle EndOf(Variable parent) {
    return HandleOf(Iterator{parent, parent.ChildCount()});
}

/// A variable of another kind begins at its end: a row has no elements, and an array no members.
NativeHandle BeginOf(Variable parent, Kind kind) {
    return parent.GetKind() == kind ? HandleOf(Iterator{parent, 0}) : EndOf(parent);
}

// Runs the converter twice, first without a buffer to learn the size and then to fill it. A
// negative result counts as 0, so a failed conversion ends as an empty text and not as a huge
// size.
std::string ToNarrow(std::string text) {
    if (!g_wideToCodePage)
        return text;
    const std::u16string wide = Base::ToUtf16(text);
    const auto convert = [&](char* out, std::size_t room) {
        return std::max(0,
                        g_wideToCodePage(kNarrowCodePage, wide.data(), static_cast<std::int32_t>(wide.size()),
                                         out, static_cast<std::int32_t>(room)));
    };
    std::string narrow(convert(nullptr, 0), '\0');
    narrow.resize(convert(narrow.data(), narrow.size()));
    return narrow;
}

template <class Unit>
NativeHandle GiveString(Variable source, const std::basic_string<Unit>& units, const Unit** text,
                        std::int32_t* length) {
    static constexpr Unit kEmpty[1] = {};
    const auto* const bytes = reinterpret_cast<const char*>(units.c_str());
    // The terminator is stored but not counted: three UTF-16 units take (3 + 1) * 2 = 8 bytes, and
    // the length given is 3.
    NativeString string(bytes, bytes + (units.size() + 1) * sizeof(Unit));
    // Taken before the move, which hands over the vector's heap buffer, so the address still holds
    // once the string is in the table.
    const auto* const start = reinterpret_cast<const Unit*>(string.data());
    const NativeHandle handle = source ? Handles().Add(source.File(), std::move(string)) : 0;
    // Without a handle the buffer does not outlive this call, so the caller is pointed to a static
    // terminator instead. This happens for an empty source and for a full table.
    Give(text, handle ? start : kEmpty);
    Give(length, handle ? static_cast<std::int32_t>(units.size()) : 0);
    return handle;
}

TypeCategory CategoryOf(Variable variable) {
    switch (variable.GetKind()) {
    case Kind::Integer:
        return TypeCategory::SDWORD;
    case Kind::Float:
        return TypeCategory::FLOAT;
    case Kind::Text:
        return TypeCategory::STRING;
    case Kind::Record:
    case Kind::Array:
        return TypeCategory::STRUCT;
    default:
        return TypeCategory::UNDEFINE;
    }
}

} // namespace

void setupAssetFILEWrapper() {
    g_readFile = Base::ReadFile;
}

// Pools store UTF-8, so nothing ever has to be read out of a code page.
void exp_init_encodingConverter(WideToCodePage wideToCodePage, CodePageToWide) {
    g_wideToCodePage = wideToCodePage;
}

NativeHandle DataPool_CreateFromFileA(const char* path, std::uint32_t) {
    if (!g_readFile || !path)
        return 0;
    try {
        const OpenPool pool = std::make_shared<PoolFile>(g_readFile(path));
        // The file is recorded as its own owner, which lets HandleTable::Release find what was
        // taken from it by comparing owners. If the table is full, the result is 0 and the file
        // goes with the local pointer.
        return Handles().Add(pool.get(), pool);
    } catch (const Base::IoError&) {
        // Some pools are optional; whether a missing one matters is for the caller to say.
        return 0;
    } catch (const std::exception& error) {
        Base::Log::Warning(std::string(path) + ": " + error.what());
        return 0;
    }
}

void DataPool_Release(NativeHandle pool) {
    Handles().Release<OpenPool>(pool);
}

NativeHandle DataPool_QueryByExpression(NativeHandle pool, const char* expression) {
    return HandleOf(RootOf(pool).Member(View(expression)));
}

NativeHandle DataPool_Begin(NativeHandle pool) {
    return BeginOf(RootOf(pool), Kind::Record);
}

NativeHandle DataPool_End(NativeHandle pool) {
    return EndOf(RootOf(pool));
}

NativeHandle DataPool_BuildDict(NativeHandle pool) {
    const Variable root = RootOf(pool);
    // The dictionary starts without indexes and is bound to the file, which
    // DataPoolDict_SetKeyOfArray reads back through OwnerOf.
    return root ? Handles().Add(root.File(), Dictionary()) : 0;
}

std::int32_t DataPoolDict_SetKeyOfArray(NativeHandle dictionary, const char* space, const char* variable,
                                        const char* key) {
    Dictionary* const indexes = Handles().Find<Dictionary>(dictionary);
    if (!indexes)
        return 0;
    // Find has just succeeded, so the handle is live and its owner is the file that
    // DataPool_BuildDict recorded.
    const Variable table = Handles().OwnerOf(dictionary)->Root().Member(View(variable));
    if (table.GetKind() != Kind::Array)
        return 0;
    indexes->insert_or_assign(std::string(View(space)), KeyIndex(table, View(key)));
    return 1;
}

std::int32_t DataPoolDict_FindByKey(NativeHandle dictionary, const char* space, std::int32_t key,
                                    const char** name, std::int32_t* nameLength) {
    // Stays kNoRow unless the space exists and holds the key. For rows with the keys 10, 20 and
    // 30, key 20 gives row 1, counted from 0.
    std::int32_t row = KeyIndex::kNoRow;
    Variable table;
    if (const Dictionary* const indexes = Handles().Find<Dictionary>(dictionary)) {
        if (const auto index = indexes->find(View(space)); index != indexes->end()) {
            row = index->second.Find(key);
            // Set even when the key is not found, so the caller then gets the table's name along
            // with -1.
            table = index->second.Table();
        }
    }
    Give(name, GiveName(table, nameLength));
    return row;
}

void DataPoolDict_Release(NativeHandle dictionary) {
    Handles().Release<Dictionary>(dictionary);
}

void DataPoolIterator_Release(NativeHandle iterator) {
    Handles().Release<Iterator>(iterator);
}

NativeHandle DataPoolIterator_Begin(NativeHandle iterator) {
    return BeginOf(IteratorOf(iterator).Current(), Kind::Record);
}

NativeHandle DataPoolIterator_End(NativeHandle iterator) {
    return EndOf(IteratorOf(iterator).Current());
}

NativeHandle DataPoolIterator_ArrayBegin(NativeHandle iterator) {
    return BeginOf(IteratorOf(iterator).Current(), Kind::Array);
}

NativeHandle DataPoolIterator_ArrayEnd(NativeHandle iterator) {
    return EndOf(IteratorOf(iterator).Current());
}

std::int32_t DataPoolIterator_Compare(NativeHandle a, NativeHandle b) {
    const Iterator first = IteratorOf(a);
    const Iterator second = IteratorOf(b);
    // An empty handle has no parent to compare, so the question becomes whether both sides lack a
    // variable. Against an iterator over three children, handle 0 is equal at position 3 and
    // different at position 2.
    if (!first.parent || !second.parent)
        return !first.Current() && !second.Current();
    return first == second;
}

NativeHandle DataPoolIterator_inc(NativeHandle iterator) {
    Iterator* const place = Handles().Find<Iterator>(iterator);
    if (!place)
        return 0;
    // At the end there is no current variable, so the position stays at the child count. With two
    // children it goes 0, 1, 2 and then remains 2, which keeps it equal to the end iterator.
    if (place->Current())
        ++place->position;
    return iterator;
}

NativeHandle DataPoolIterator_ToVariable(NativeHandle iterator) {
    return HandleOf(IteratorOf(iterator).Current());
}

const char* DataPoolIterator_Name(NativeHandle iterator, std::int32_t* length) {
    return GiveName(IteratorOf(iterator).Current(), length);
}

// The copy gets a slot of its own, so stepping one iterator leaves the other where it is.
NativeHandle DataPoolElementIterator_Clone(NativeHandle iterator) {
    return HandleOf(IteratorOf(iterator));
}

std::int32_t DataPoolElementIterator_sub(NativeHandle a, NativeHandle b) {
    const Iterator to = IteratorOf(a);
    const Iterator from = IteratorOf(b);
    // Positions 5 and 2 under the same parent give 3, and the reverse order gives -3.
    return to.parent == from.parent ? to.position - from.position : 0;
}

std::int32_t DataPoolElementIterator_Compare(NativeHandle a, NativeHandle b) {
    return DataPoolIterator_Compare(a, b);
}

NativeHandle DataPoolElementIterator_inc(NativeHandle iterator) {
    return DataPoolIterator_inc(iterator);
}

void DataPoolVariable_Release(NativeHandle variable) {
    Handles().Release<Variable>(variable);
}

NativeHandle DataPoolVariable_MemberOf(NativeHandle variable, const char* name) {
    return HandleOf(VariableOf(variable).Member(View(name)));
}

NativeHandle DataPoolVariable_IndexOf(NativeHandle variable, std::int32_t index) {
    const Variable array = VariableOf(variable);
    // The kind is checked first because Child also reaches the members of a record, which are not
    // elements. Indexes count from 0.
    return array.GetKind() == Kind::Array ? HandleOf(array.Child(index)) : 0;
}

std::int32_t DataPoolVariable_ToInteger(NativeHandle variable) {
    return VariableOf(variable).ToInteger().value_or(0);
}

float DataPoolVariable_ToFloat(NativeHandle variable) {
    return VariableOf(variable).ToFloat().value_or(0.0f);
}

NativeHandle DataPoolVariable_ToStringA(NativeHandle variable, const char** text, std::int32_t* length) {
    const Variable source = VariableOf(variable);
    // The source is passed along with its text so that the string is owned by the same pool and
    // ends with it.
    return GiveString(source, ToNarrow(source.ToText()), text, length);
}

NativeHandle DataPoolVariable_ToStringW(NativeHandle variable, const char16_t** text, std::int32_t* length) {
    const Variable source = VariableOf(variable);
    return GiveString(source, Base::ToUtf16(source.ToText()), text, length);
}

std::int32_t DataPoolVariable_Length(NativeHandle variable) {
    const Variable array = VariableOf(variable);
    return array.GetKind() == Kind::Array ? array.ChildCount() : 0;
}

NativeHandle DataPoolVariable_Begin(NativeHandle variable) {
    return BeginOf(VariableOf(variable), Kind::Record);
}

NativeHandle DataPoolVariable_End(NativeHandle variable) {
    return EndOf(VariableOf(variable));
}

NativeHandle DataPoolVariable_ArrayBegin(NativeHandle variable) {
    return BeginOf(VariableOf(variable), Kind::Array);
}

NativeHandle DataPoolVariable_ArrayEnd(NativeHandle variable) {
    return EndOf(VariableOf(variable));
}

std::int32_t DataPoolVariable_Category(NativeHandle variable) {
    return static_cast<std::int32_t>(CategoryOf(VariableOf(variable)));
}

const char* DataPoolVariable_Name(NativeHandle variable, std::int32_t* length) {
    return GiveName(VariableOf(variable), length);
}

std::int32_t DataPoolVariable_IsDynamicArray(NativeHandle variable) {
    return VariableOf(variable).GetKind() == Kind::Array;
}

void NativeString_Free(NativeHandle string) {
    Handles().Release<NativeString>(string);
}

std::int32_t NativeString_Contains(const void* pointer, std::int32_t size) {
    // The sign is tested before the size becomes a std::size_t, where -1 would turn into the
    // largest value.
    return size >= 0 && Handles().IsInsideText(pointer, size);
}

std::size_t CoreEngine_LiveHandles() {
    return Handles().LiveCount();
}
