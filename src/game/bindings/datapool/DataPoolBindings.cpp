/*
 * Opens the data pools to scripts in two ways: through the classes DataPoolProxy and
 * DataPoolVariable, and through flat functions that work on native handles. The small wrappers
 * turn handles into numbers on the way out and pointer parameters into references, which scripts
 * get back as further results. Everything goes into the global module except the singleton base of
 * the proxy.
 */
#include "game/app/CGameSetting.h"
#include "game/bindings/SingletonClass.h"
#include "game/datapool/DataPoolElementIterator.h"
#include "game/datapool/DataPoolProxy.h"

namespace Game {
namespace {

using Text = std::string;

/// Every handle is exact as a number, which scripts can compare with 0 and use as a key.
double ForScripts(NativeHandle handle) {
    // A double holds whole numbers exactly up to 2^53, which is 9007199254740992; a handle of 48
    // bits ends at 281474976710655, far below that. Beyond the limit two handles could become the
    // same number, and a table keyed by them would mix them up.
    return static_cast<double>(handle);
}

double MemberOf(NativeHandle variable, const char* name) {
    return ForScripts(DataPoolVariable_MemberOf(variable, name));
}

double IndexOf(NativeHandle variable, int index) {
    return ForScripts(DataPoolVariable_IndexOf(variable, index));
}

template <NativeHandle (*Make)(NativeHandle)>
double IteratorOf(NativeHandle variable) {
    // Make is a template argument, so each native iterator function gets a plain wrapper of its
    // own that can be bound like any function.
    return ForScripts(Make(variable));
}

template <class Unit, NativeHandle (*Convert)(NativeHandle, const Unit**, std::int32_t*)>
double ToNativeString(NativeHandle variable, const void*& text, int& length) {
    // A pointer of the exact unit type is needed for the call, as `const void**` does not convert
    // to `const Unit**`. It starts as null, so text is null if Convert writes nothing. A script
    // gets three values: the handle of the string, the address of its text and the length.
    const Unit* units = nullptr;
    const NativeHandle string = Convert(variable, &units, &length);
    text = units;
    return ForScripts(string);
}

const void* NameOf(NativeHandle variable, int& length) {
    // The result is a bare address, which means little without the length that comes back after
    // it.
    return DataPoolVariable_Name(variable, &length);
}

void BindVariable(Module& module) {
    // The two indexers differ by the key: `v["name"]` looks for a member and `v[2]` for an
    // element, and neither has a setter. Entries whose names begin with DataPoolVariable_ take a
    // handle and need no object. Those that return a handle go through the wrappers above, while
    // those with a plain result, such as DataPoolVariable_Length, are bound directly. A new
    // function that returns a handle needs ForScripts as well, or its result would not compare
    // with the others.
    Class<DataPoolVariable>(module, "DataPoolVariable")
        .Constructor<NativeHandle>()
        .Function<&DataPoolVariable::IsValid>("IsValid")
        .Indexer([](const DataPoolVariable& self, const Text& name) { return self[name]; })
        .Indexer([](const DataPoolVariable& self, int index) { return self[index]; })
        .Function<&DataPoolVariable::MemberOf>("MemberOf")
        .Function<&DataPoolVariable::IndexOf>("IndexOf")
        .Function<&DataPoolVariable::ToInterger>("ToInterger")
        .Function<&DataPoolVariable::ToFloat>("ToFloat")
        .Function<&DataPoolVariable::VariableName>("VariableName")
        .Function<&DataPoolVariable::GetTypeCategory>("GetTypeCategory")
        .Function<&DataPoolVariable::GetLength>("GetLength")
        .Function<&DataPoolVariable::IsDynamicArray>("IsDynamicArray")
        .Function<&DataPoolVariable::ToString>("ToString")
        .Function("GetPtr", [](const DataPoolVariable& self) { return ForScripts(self.GetPtr()); })
        .Function<&DataPoolVariable::begin>("begin")
        .Function<&DataPoolVariable::end>("end")
        .Function<&DataPoolVariable::array_begin>("array_begin")
        .Function<&DataPoolVariable::array_end>("array_end")
        .Function("DataPoolVariable_Release", DataPoolVariable_Release)
        .Function("DataPoolVariable_MemberOf", MemberOf)
        .Function("DataPoolVariable_IndexOf", IndexOf)
        .Function("DataPoolVariable_ToInteger", DataPoolVariable_ToInteger)
        .Function("DataPoolVariable_ToFloat", DataPoolVariable_ToFloat)
        .Function("DataPoolVariable_ToStringA", ToNativeString<char, DataPoolVariable_ToStringA>)
        .Function("DataPoolVariable_ToStringW", ToNativeString<char16_t, DataPoolVariable_ToStringW>)
        .Function("DataPoolVariable_Length", DataPoolVariable_Length)
        .Function("DataPoolVariable_Begin", IteratorOf<DataPoolVariable_Begin>)
        .Function("DataPoolVariable_End", IteratorOf<DataPoolVariable_End>)
        .Function("DataPoolVariable_ArrayBegin", IteratorOf<DataPoolVariable_ArrayBegin>)
        .Function("DataPoolVariable_ArrayEnd", IteratorOf<DataPoolVariable_ArrayEnd>)
        .Function("DataPoolVariable_Category", DataPoolVariable_Category)
        .Function("DataPoolVariable_Name", NameOf)
        .Function("NativeString_Free", NativeString_Free)
        .Function("DataPoolVariable_IsDynamicArray", DataPoolVariable_IsDynamicArray)
        .Function<&DataPoolVariable::IntPtrToStringW>("IntPtrToStringW")
        .Function<&DataPoolVariable::IntPtrToStringASCII>("IntPtrToStringASCII");
}

double FastGetTable(const DataPoolProxy& self, E_DATA_POOL pool, const Text& table) {
    return ForScripts(self.FastGetTable(pool, table));
}

template <class... Texts>
auto FastGetIds(DataPoolProxy& self, E_DATA_POOL pool, Texts... texts) {
    // The number of texts is fixed where the template is named, so six and four make two overloads
    // under one script name. The texts are copies and can be moved on.
    return self.FastGetCacheTableDictKeyArray(pool, std::move(texts)...);
}

void BindProxy(Module& module) {
    using enum E_DATA_POOL;
    Enum<E_DATA_POOL>(module, "E_DATA_POOL",
                      {{"MAIN", MAIN},
                       {"MAIN_SPLIT", MAIN_SPLIT},
                       {"LANGUAGE", LANGUAGE},
                       {"LANGUAGE_SPLIT", LANGUAGE_SPLIT},
                       {"AQUA_MAPINFO", AQUA_MAPINFO}});

    using Query = DataPoolProxy::TableCacheDictKey;
    Record<Query>(module, "TableCacheDictKey")
        .Variable<&Query::e_pool>("e_pool")
        .Variable<&Query::table>("table")
        .Variable<&Query::findKey>("findKey")
        .Variable<&Query::key>("key")
        .Variable<&Query::value>("value")
        .Variable<&Query::key2>("key2")
        .Variable<&Query::value2>("value2");

    // Init takes no argument from scripts; the lambda reads CurLanguage at the moment of the call.
    // A script that wants another language has to set it before Init, since a later change does
    // not run this again.
    Class<DataPoolProxy, Singleton<DataPoolProxy>>(module, "DataPoolProxy")
        .Constructor()
        .Function("Init", [](DataPoolProxy& self) { self.Init(CGameSetting::CurLanguage); })
        .Function<&DataPoolProxy::FindByKey>("FindByKey")
        .Function<&DataPoolProxy::GetTable>("GetTable")
        .Function("FastGetTable", FastGetTable)
        .Function<&DataPoolProxy::SetKeyOfArray>("SetKeyOfArray")
        .Function<&DataPoolProxy::GetActionIdBySkillId>("GetActionIdBySkillId")
        .Function<&DataPoolProxy::RefreshLanguageDpc>("RefreshLanguageDpc")
        .Function<&DataPoolProxy::Dispose>("Dispose")
        .Function<&DataPoolProxy::GetCacheTableDictKeyArray>("GetCacheTableDictKeyArray")
        .Function("FastGetCacheTableDictKeyArray", FastGetIds<Text, Text, Text, Text, Text, Text>)
        .Function("FastGetCacheTableDictKeyArray", FastGetIds<Text, Text, Text, Text>)
        .Function<&DataPoolProxy::FastToString>("FastToString")
        .Function<&DataPoolProxy::FastVariableName>("FastVariableName")
        .Variable<&DataPoolProxy::poolDict>("poolDict")
        .Variable<&DataPoolProxy::inited>("inited")
        .Variable<&DataPoolProxy::TableCacheDict>("TableCacheDict");
}

void Bind(Module& global) {
    // The type argument has no module path, unlike that of SceneMan, because DataPoolProxy itself
    // is bound in the global module.
    SingletonClass<DataPoolProxy>(global.Nested("Framework.Utils.NonPlinth"),
                                  {"Singleton", {"DataPoolProxy"}});
    BindProxy(global);
    BindVariable(global);
}

const Bindings bindings("", Bind);

} // namespace
} // namespace Game
