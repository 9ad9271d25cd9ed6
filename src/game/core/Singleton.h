#pragma once

#include "base/NeverDestroyed.h"
#include "engine/host/Frame.h"
#include "game/core/Prelude.h"

#include <memory>

namespace Game {

/// Gives T, which derives from Singleton<T>, one process-wide instance that is made on first use. Main thread
/// only. The engine's shutdown forgets the instance, since the engine's objects that it holds end there; a
/// later start, as in tests, makes a new one.
template <class T>
class Singleton {
public:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    /// Never empty. T's constructor must not call this.
    static std::shared_ptr<T> Instance() {
        static_cast<void>(&s_forgetAtShutdown);
        std::shared_ptr<T>& instance = NeverDestroyed<Slot>().instance;
        if (!instance)
            instance = std::make_shared<T>();
        return instance;
    }

    /// Forgets the stored instance, whichever object it is called on. That object lives on for whoever still
    /// holds it, so call this through a shared_ptr.
    virtual void Dispose() { NeverDestroyed<Slot>().instance.reset(); }

private:
    struct Slot {
        std::shared_ptr<T> instance;
    };

    static inline const Engine::FrameHook s_forgetAtShutdown{Engine::FrameStage::Shutdown,
                                                             [] { NeverDestroyed<Slot>().instance.reset(); }};
};

} // namespace Game
