/*
 * Makes CObjectPool available to scripts for two asset types under the module name Gameplay.
 * BindPool is instantiated once for each type, and two adapters turn a script function into the
 * callback type that the pool expects.
 */
#include "engine/animation/animator/AnimatorController.h"
#include "game/bindings/Bindings.h"
#include "game/gameplay/pools/CObjectPool.h"

namespace Game {
namespace {

// The pool is not used in the body; as first parameter it lets scripts call this as a method of
// the pool.
template <class T>
typename CObjectPool<T>::Callback GetCallback(CObjectPool<T>&, const LuaFunction& function) {
    // An empty function becomes a null callback and not a wrapper around nothing.
    if (!function)
        return nullptr;
    return Tether::ScriptCallback<void(Handle<T>)>{{function}};
}

/// Gives the script what it needs to withdraw its function.
template <class T>
auto GetAsync(CObjectPool<T>& self, const std::string& tag, const LuaFunction& function, bool autoIncrease) {
    // Wrapped once, so that the pool and the script receive the same callback, which the script
    // can later give to RemoveGetAsyncCallback.
    const auto callback = GetCallback(self, function);
    self.GetAsync(tag, callback, autoIncrease);
    return callback;
}

template <class T>
void BindPool(Module& module, const GenericName& name) {
    using Pool = CObjectPool<T>;
    // The class depends on T, so the member calls need the template keyword to parse. GetAsync is
    // registered twice, once for a ready callback and once for a script function.
    Class<Pool>(module, name)
        .Constructor()
        .template Function<&Pool::RegisterPool>("RegisterPool")
        .template Function<&Pool::HasRegistered>("HasRegistered")
        .template Function<&Pool::Warmup>("Warmup")
        .template Function<&Pool::Get>("Get", Defaults(true))
        .template Function<&Pool::GetAsync>("GetAsync", Defaults(true))
        .template Function<&GetAsync<T>>("GetAsync", Defaults(true))
        .template Function<&Pool::RemoveGetAsyncCallback>("RemoveGetAsyncCallback")
        .template Function<&GetCallback<T>>("GetCallback")
        .template Function<&Pool::Return>("Return")
        .template Function<&Pool::Release>("Release")
        .template Function<&Pool::ReleaseAll>("ReleaseAll");
}

void Bind(Module& module) {
    // The script name of T is not derived from the C++ type, so a further asset type needs its own
    // line with the name written out.
    BindPool<AnimationClip>(module, {"CObjectPool", {"Engine.AnimationClip"}});
    BindPool<AnimatorController>(module, {"CObjectPool", {"Engine.AnimatorController"}});
}

const Bindings bindings("Gameplay", Bind);

} // namespace
} // namespace Game
