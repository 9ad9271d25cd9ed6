#pragma once

#include "base/NeverDestroyed.h"
#include "base/TypeName.h"
#include "game/core/log/CLogger.h"

#include <memory>

namespace Game {

/// Gives T, which derives from LazySingleton<T>, one process-wide instance that exists only between
/// CreateInstance and Dispose. Main thread only.
template <class T>
class LazySingleton {
public:
    LazySingleton() = default;
    LazySingleton(const LazySingleton&) = delete;
    LazySingleton& operator=(const LazySingleton&) = delete;
    virtual ~LazySingleton() = default;

    /// Empty before CreateInstance and after Dispose.
    static std::shared_ptr<T> Instance() { return NeverDestroyed<Slot>().instance; }

    /// A second call logs an error and keeps the first instance.
    static void CreateInstance() {
        std::shared_ptr<T>& instance = NeverDestroyed<Slot>().instance;
        if (instance)
            CLogger::LogError("Duplicate Lazy Singleton Instance: " + ShortTypeName(typeid(T)));
        else
            instance = std::make_shared<T>();
    }

    /// Forgets the stored instance, whichever object it is called on. That object lives on for whoever still
    /// holds it, so call this through a shared_ptr.
    virtual void Dispose() { NeverDestroyed<Slot>().instance.reset(); }

private:
    struct Slot {
        std::shared_ptr<T> instance;
    };
};

} // namespace Game
