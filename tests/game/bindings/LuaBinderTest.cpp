#include "game/bindings/LuaBinder.h"

#include "engine/math/Quaternion.h"
#include "game/bindings/Catalogue.h"
#include "game/bindings/DelegateFactory.h"
#include "game/bindings/DelegateTable.h"
#include "runtime/tether/binding/Module.h"
#include "support/game/BindingTest.h"

namespace Game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using LuaBinderTest = Testing::BindingTest;

bool IsListed(const Tether::Type& type) {
    return std::ranges::any_of(Catalogue(), [&](const CatalogueModule& module) {
        const std::string prefix = module.path.empty() ? "" : module.path + ".";
        return type.fullName == prefix + type.name && std::ranges::count(module.classes, type.name) > 0;
    });
}

TEST_F(LuaBinderTest, TheGamesModulesHoldOnlyTheListedClasses) {
    const std::string_view gameModules[] = {"Corvid",   "Framework",  "UI.",         "FIXEDMATH",
                                            "Chat",     "Gameplay",   "Battle",      "KVSDK",
                                            "ThirdSDK", "FishSchool", "SDKFramework"};
    // The one unlisted name: what the video player's streamed start hands back, the integer that scripts
    // wait for, which the list describes as a result rather than as a class.
    const std::string_view unlistedVideoNames[] = {"VideoStreamStart"};
    LuaBinder::Modules().ForEachType([&](const Tether::Type& type) {
        // The global module is the game's too: a class there has no module path in its full name.
        const bool inGameModule =
            type.fullName.find('.') == std::string::npos ||
            std::ranges::any_of(gameModules, [&](auto module) { return type.fullName.starts_with(module); });
        EXPECT_TRUE(!inGameModule || IsListed(type) ||
                    std::ranges::count(unlistedVideoNames, type.fullName) > 0)
            << type.fullName;
        EXPECT_TRUE(!type.base || type.base->IsBound()) << "the base of " << type.fullName;
        EXPECT_TRUE(m_lua.GetTable(type.fullName)) << type.fullName;
    });
    EXPECT_TRUE(m_log.Contains("Register lua type cost time: "));
}

TEST_F(LuaBinderTest, EveryListedClassIsBound) {
    std::set<std::string> bound;
    LuaBinder::Modules().ForEachType([&](const Tether::Type& type) { bound.insert(type.fullName); });
    std::size_t listed = 0;
    for (const CatalogueModule& module : Catalogue()) {
        for (const std::string& name : module.classes) {
            ++listed;
            EXPECT_TRUE(bound.contains(module.path.empty() ? name : module.path + "." + name))
                << "nothing binds " << module.path << (module.path.empty() ? "" : ".") << name;
        }
    }
    EXPECT_GT(listed, 0u);
}

TEST_F(LuaBinderTest, EveryCallbackTypeHasAConstructorOfItsOwn) {
    std::set<std::string> names;
    for (const DelegateRow& row : DelegateTable()) {
        const std::string name = std::string(row.module) + (*row.module ? "." : "") + row.name;
        names.insert(name);
        Run("local self = {} assert(" + name + "(function(first) return first end, self)() == self)");
    }
    EXPECT_EQ(names.size(), 164u);
}

TEST_F(LuaBinderTest, TheFactoryGivesADefaultDelegateForNoFunction) {
    const auto rotation = DelegateFactory::CreateDelegate<Quaternion()>({});
    EXPECT_EQ(rotation().w, 0);
    EXPECT_EQ(rotation, DelegateFactory::CreateDelegate<Quaternion()>({}, {}));
    EXPECT_THAT([] { DelegateFactory::CreateDelegate<void(bool, bool)>({}); },
                ThrowsMessage<Tether::LuaException>(HasSubstr(" not register")));
}

TEST_F(LuaBinderTest, TheFactorysDelegatesOfOneFunctionAreEqual) {
    Run("owner = {} function Last(...) return select('#', ...) end");
    const auto plain = DelegateFactory::CreateDelegate<void(int)>(m_lua.GetFunction("Last"));
    const auto owned =
        DelegateFactory::CreateDelegate<void(int)>(m_lua.GetFunction("Last"), m_lua.GetTable("owner"));
    EXPECT_EQ(plain, DelegateFactory::CreateDelegate<void(int)>(m_lua.GetFunction("Last")));
    EXPECT_NE(plain, owned);
    EXPECT_EQ(DelegateFactory::CreateDelegate<int(int, int)>(m_lua.GetFunction("Last"))(7, 8), 2);

    Event<void(int)> chain;
    chain += owned;
    DelegateFactory::RemoveDelegate(chain, m_lua.GetFunction("print"));
    EXPECT_EQ(chain.Size(), 1u);
    DelegateFactory::RemoveDelegate(chain, m_lua.GetFunction("Last"));
    EXPECT_TRUE(chain.Empty());
}

} // namespace
} // namespace Game
