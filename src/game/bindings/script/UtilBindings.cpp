/*
 * Declares the Util class for scripts and fills it with script calls and table functions. Bind
 * creates one Class object and hands it to both helper functions, so their entries end up in the
 * same class. Other bindings add to it through Extend().
 */
#include "game/bindings/script/UtilClass.h"
#include "game/script/Calls.h"
#include "game/script/util/Tables.h"

namespace Game {
namespace {

void BindCalls(Class<UtilClass>& util) {
    using Name = std::string_view;
    // Rest gathers the arguments after the named ones: in CallMethod("m", "f", 1, 2), args.values
    // holds 1 and 2. The Lazy forms return the result, while the plain forms return nothing to the
    // script.
    util.Function<&Util::ExecuteLuaSnippets>("ExecuteLuaSnippets")
        .Function<&Util::LoadScript>("LoadScript")
        .Function<&Util::FileLuaPath>("FileLuaPath")
        .Function("CallFunction", [](Name func, Rest args) { Util::CallFunction(func, args.values); })
        .Function("CallFunctionLazy",
                  [](Name func, Rest args) { return Util::CallFunctionLazy(func, args.values); })
        .Function("CallMethod",
                  [](Name module, Name func, Rest args) { Util::CallMethod(module, func, args.values); })
        .Function("CallMethodLazy", [](Name module, Name func, Rest args) {
            return Util::CallMethodLazy(module, func, args.values);
        });
}

void BindTables(Class<UtilClass>& util) {
    // TransVar2TableByKey and FastTransVar2TableByKey are two script names for one C++ function,
    // so a change to it affects callers of both.
    util.Function<&Util::GetArray>("GetArray")
        .Function<&Util::TransVar2TableByKey>("TransVar2TableByKey")
        .Function<&Util::TransVar2TableByKey>("FastTransVar2TableByKey")
        .Function<&Util::DataPoolFindByKey>("DataPoolFindByKey")
        .Function<&Util::DataPoolGetTable>("DataPoolGetTable")
        .Function<&Util::BuildDataPoolLuaTableWithColumnFilters>("BuildDataPoolLuaTableWithColumnFilters")
        .Function<&Util::GetCacheTableDictKeyArray>("GetCacheTableDictKeyArray")
        .Function<&Util::DataPoolIdArrayByCondition>("DataPoolIdArrayByCondition")
        .Function<&Util::DataPoolLastLineGetTable>("DataPoolLastLineGetTable")
        .Function<&Util::DataPoolSetKeyOfArray>("DataPoolSetKeyOfArray")
        .Function<&Util::SetCurrentLanguage>("SetCurrentLanguage");
}

void Bind(Module& module) {
    Class<UtilClass> util(module, "Util");
    util.Constructor<>();
    BindCalls(util);
    BindTables(util);
}

const Bindings bindings("Corvid.Lua", Bind);

} // namespace
} // namespace Game
