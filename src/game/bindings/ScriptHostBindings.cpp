#include "game/bindings/DelegateFactory.h"
#include "game/bindings/LuaBinder.h"
#include "game/script/ScriptHostHooks.h"

namespace Game {
namespace {

// Every state that the script host starts knows the bound classes and the program's delegates.
const bool registered = [] {
    ScriptHostHooks::Get().installBindings = [](Tether::LuaState& state) {
        LuaBinder::Bind(state);
        DelegateFactory::Init();
    };
    return true;
}();

} // namespace
} // namespace Game
