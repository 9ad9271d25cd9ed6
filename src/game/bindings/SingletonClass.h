#pragma once

#include "game/bindings/Bindings.h"
#include "game/core/Singleton.h"

namespace Game {

/// Binds Singleton<T>, through which scripts reach `T.Instance`. It belongs in the module
/// "Framework.Utils.NonPlinth", and T is bound with it as its base.
template <class T>
void SingletonClass(Module& module, const GenericName& name) {
    Class<Singleton<T>>(module, name)
        .template Function<&Singleton<T>::Dispose>("Dispose")
        .Constructor()
        .template Variable<&Singleton<T>::Instance>("Instance");
}

} // namespace Game
