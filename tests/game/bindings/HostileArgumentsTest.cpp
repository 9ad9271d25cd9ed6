#include "base/ScopeExit.h"
#include "game/bindings/LuaBinder.h"
#include "runtime/tether/binding/Dispatch.h"
#include "runtime/tether/binding/Module.h"
#include "runtime/tether/modules/Modules.h"
#include "support/game/BindingTest.h"

#include <lua.hpp>

namespace Tether {

// An address would make the tests' names differ from run to run.
void PrintTo(const Type* type, std::ostream* out) {
    *out << type->fullName;
}

} // namespace Tether

namespace Game {
namespace {

using Tether::Member;
using Tether::Type;

/// Entries that end the process, block, or reach beyond the machine. A row covers every name that starts with
/// it.
constexpr std::string_view kNeverCalled[] = {
    "Engine.Application.Quit",
    "Corvid.Lua.Util.QuitApplication",
    "Corvid.Lua.Util.RestartOrQuitApp",
    "Corvid.Lua.Util.CustomOpenURL",
    "Corvid.Lua.Util.GetIP",
    "Corvid.Lua.Util.GetAllIPFromHostName",
    "Corvid.Network.HttpManager.AutoRegisterSDKLogin",
    "Corvid.Network.HttpManager.Query",
    "Corvid.Network.NetworkManager.GetIP",
};

/// Checks stop most calls at the first wrong argument. To get past them, each argument in turn is hostile
/// while the others fit, and then all are drawn from the values that their parameters take.
constexpr std::string_view kAttack = R"lua(
    local Object, SceneObject = Engine.Object, Engine.SceneObject
    local NIL, nan = {}, 0 / 0
    local function nothing() end
    local function unwrap(value) if value ~= NIL then return value end return nil end

    local destroyed = SceneObject.New("Destroyed")
    local destroyedPart = destroyed.transform
    Object.DestroyImmediate(destroyed)
    local staleHandle = 2 ^ 33 + 1

    -- The only host that a text can name is this machine, and the only paths lie in the test's folders.
    local hostile = {
        1, true, "127.0.0.1", {}, nothing, NIL, false, 0, -1, 2.5, nan, "", staleHandle, forgedPointer,
        { nan, -1 }, { "" }, { destroyed }, { key = {} }, error, int64.New(-1), destroyed, destroyedPart, newproxy(),
        coroutine.create(nothing), Engine.Transform, Engine.Vector2.New(nan, nan), Engine.Vector3.New(nan, nan, nan),
        Engine.Quaternion.New(nan, 0, 0, 0), Engine.Color.New(nan, nan, nan, nan), Standard.Action(error),
        math.huge, -math.huge, Engine.Vector3.New(math.huge, -math.huge, 1e30),
    }
    local objects, seen = {}, {}

    local function keep(succeeded, object)
        local class = succeeded and type(object) == "userdata" and getmetatable(object)
        if class and not seen[class] then
            seen[class], objects[#objects + 1] = true, object
        end
    end

    local function addTo(active, class)
        local owner = SceneObject.New("Owner")
        owner:SetActive(active)
        return owner:AddComponent(class)
    end

    -- Only the class under test is brought to life; its components are also tried before their creation.
    local function makeObjects(class, active)
        local found = {}
        local function try(make, ...)
            local succeeded, object = pcall(make, ...)
            if succeeded and type(object) == "userdata" then found[#found + 1] = object end
        end
        if active then
            try(addTo, true, class)
            try(function() return class.Instance end)
        end
        try(addTo, false, class)
        try(class.New or nothing)
        for _, number in ipairs { 1, 99, -1 } do try(class.IntToEnum or nothing, number) end
        return found
    end

    local function candidates(receivers, accepts)
        local found = {}
        for _, values in ipairs { receivers, hostile, objects } do
            for _, value in ipairs(values) do
                if accepts(unwrap(value)) then found[#found + 1] = value end
            end
        end
        local function sane(value) return value ~= NIL and value ~= destroyed and value ~= destroyedPart end
        for _, value in ipairs(found) do
            if sane(value) then return found, value end
        end
        found[#found + 1] = nothing
        return found, nothing
    end

    local function call(entry, count, pick)
        local arguments = {}
        for position = 1, count do arguments[position] = unwrap(pick(position)) end
        keep(pcall(entry, unpack(arguments, 1, count)))
    end

    function Prepare(classes)
        math.randomseed(1)
        for _, class in ipairs(classes) do
            for _, object in ipairs(makeObjects(class, false)) do objects[#objects + 1] = object end
        end
        keep(true, SceneObject.New("Spare").transform)
    end

    function Attack(class, entry, parameters)
        local receivers, taken, fitting = makeObjects(class, true), {}, {}
        for position, accepts in ipairs(parameters) do
            taken[position], fitting[position] = candidates(receivers, accepts)
        end
        for count = 0, #parameters + 1 do
            call(entry, count, function() return NIL end)
            call(entry, count, function(position) return fitting[position] end)
        end
        for target, accepts in ipairs(parameters) do
            -- A number would pass for a text, and "2.5" is the address of somebody's machine.
            local isText = accepts("") and not accepts(1)
            for _, value in ipairs(hostile) do
                call(entry, #parameters, function(position)
                    if position == target and not (isText and type(value) == "number") then return value end
                    return fitting[position]
                end)
            end
        end
        for _ = 1, 10 * #parameters do
            call(entry, #parameters, function(position) return taken[position][math.random(#taken[position])] end)
        end
    end
)lua";

std::vector<const Type*> AllTypes() {
    std::vector<const Type*> types;
    for (const Tether::Module* root : {&Tether::RuntimeClasses(), &LuaBinder::Modules()})
        root->ForEachType([&](const Type& type) { types.push_back(&type); });
    return types;
}

/// Whether a form's parameter takes the argument. The upvalues are the form and the parameter's index.
int Accepts(lua_State* L) {
    const auto& form = *static_cast<const Tether::Form*>(lua_touserdata(L, lua_upvalueindex(1)));
    const auto index = lua_tointeger(L, lua_upvalueindex(2));
    bool accepted = true;
    if (index >= 0 && index < form.signature->arity) {
        const auto test = form.signature->tests[index];
        accepted = test ? test(L, 1) : Tether::IsObject(L, 1, *form.receiver);
    }
    lua_pushboolean(L, accepted);
    return 1;
}

class HostileArguments : public Testing::BindingTest, public testing::WithParamInterface<const Type*> {
protected:
    void Prepare() {
        m_lua.Globals().Set("forgedPointer", reinterpret_cast<void*>(0x1000));
        m_lua.DoString(kAttack, "attack");
        const Tether::LuaTable classes = m_lua.NewTable();
        for (const Type* type : AllTypes()) {
            Tether::Stack<Type>::Push(m_lua.Raw(), *type);
            classes.Set(classes.Length() + 1, Pop());
        }
        m_lua.GetFunction("Prepare").Call(classes);
    }

    void Attack(const Member& member, const Tether::Form& form) {
        lua_State* L = m_lua.Raw();
        const Tether::LuaTable parameters = m_lua.NewTable();
        const int count = form.signature->arity + (form.signature->variadic ? 2 : 0);
        for (int index = 1 - form.first; index < count; ++index) {
            lua_pushlightuserdata(L, const_cast<Tether::Form*>(&form));
            lua_pushinteger(L, index);
            lua_pushcclosure(L, Accepts, 2);
            parameters.Set(parameters.Length() + 1, Pop());
        }
        Tether::Stack<Type>::Push(L, *member.owner);
        const Tether::LuaBaseRef table = Pop();
        Tether::PushMember(L, member);
        m_lua.GetFunction("Attack").Call(table, Pop(), parameters);
    }

private:
    Tether::LuaBaseRef Pop() {
        const Base::ScopeExit pop([&] { lua_pop(m_lua.Raw(), 1); });
        return {m_lua.Raw(), -1};
    }
};

TEST_P(HostileArguments, GiveAtWorstAScriptError) {
    const auto started = std::filesystem::current_path();
    std::filesystem::current_path(m_data.Path());
    const Base::ScopeExit restore([&] { std::filesystem::current_path(started); });
    Prepare();
    for (const Member& member : GetParam()->members) {
        const std::string name = GetParam()->fullName + "." + member.name;
        if (std::ranges::any_of(kNeverCalled, [&](std::string_view row) { return name.starts_with(row); }))
            continue;
        // After a crash, the last line names the entry.
        std::fprintf(stderr, "%s\n", name.c_str());
        for (const Tether::Form& form : member.forms)
            Attack(member, form);
        Step();
        m_log.Clear();
    }
}

std::string NameOfClass(const testing::TestParamInfo<const Type*>& info) {
    std::string name = info.param->fullName;
    std::ranges::replace(name, '.', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, HostileArguments, testing::ValuesIn(AllTypes()), NameOfClass);

} // namespace
} // namespace Game
