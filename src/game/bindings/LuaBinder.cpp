/*
 * Gathers describe functions while static objects are constructed, builds one module tree from
 * them at the first call of Modules, and installs that tree in the states given to Bind.
 */
#include "game/bindings/LuaBinder.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "engine/scene/Time.h"
#include "game/bindings/Bindings.h"
#include "game/bindings/Catalogue.h"
#include "game/bindings/DelegateTable.h"
#include "runtime/tether/LuaState.h"

namespace Game {
namespace {

struct Contributions : std::vector<std::pair<const char*, void (*)(Module&)>> {};

struct Tree : Module {
    Tree() {
        // Modules are made in the catalogue's order first, because static objects of different
        // files are constructed in no fixed order.
        for (const CatalogueModule& listed : Catalogue())
            Nested(listed.path);
        for (const auto& [path, describe] : NeverDestroyed<Contributions>())
            describe(Nested(path));
        // Arranging has to wait until the descriptions have added their classes.
        for (const CatalogueModule& listed : Catalogue())
            Nested(listed.path).Arrange(listed.classes);
        for (const DelegateRow& row : DelegateTable())
            Nested(row.module).AddDelegateConstructor(row.name, row.shape);
    }
};

} // namespace

Bindings::Bindings(const char* modulePath, void (*describe)(Module&)) {
    // The list is made on first use, so it exists whichever file's objects come first.
    NeverDestroyed<Contributions>().emplace_back(modulePath, describe);
}

void LuaBinder::Bind(Tether::LuaState& state) {
    const double start = Time::Real();
    state.Install(Modules());
    Log::Info(Format("Register lua type cost time: {0}", static_cast<float>(Time::Real() - start)));
}

const Module& LuaBinder::Modules() {
    // Built once: a Bindings object constructed later would not be in the tree.
    return NeverDestroyed<Tree>();
}

} // namespace Game
