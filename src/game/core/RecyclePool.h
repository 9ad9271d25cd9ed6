#pragma once

#include "base/NeverDestroyed.h"
#include "game/core/Prelude.h"

#include <list>
#include <memory>
#include <mutex>

namespace Game {

/// The process's first-in first-out store of used objects of exactly one type. Any thread. It never shrinks,
/// and allocates nothing once it has held as many objects as are in use at a time.
template <class T>
class RecyclePool {
public:
    /// The object that has waited longest, or empty.
    static std::shared_ptr<T> Take() {
        Store& store = NeverDestroyed<Store>();
        const std::lock_guard lock(store.mutex);
        if (store.waiting.empty())
            return nullptr;
        store.spareNodes.splice(store.spareNodes.begin(), store.waiting, store.waiting.begin());
        return std::move(store.spareNodes.front());
    }

    static void Give(std::shared_ptr<T> object) {
        Store& store = NeverDestroyed<Store>();
        const std::lock_guard lock(store.mutex);
        if (store.spareNodes.empty())
            store.spareNodes.emplace_front();
        store.spareNodes.front() = std::move(object);
        store.waiting.splice(store.waiting.end(), store.spareNodes, store.spareNodes.begin());
    }

private:
    struct Store {
        std::mutex mutex;
        std::list<std::shared_ptr<T>> waiting;
        std::list<std::shared_ptr<T>> spareNodes;
    };
};

} // namespace Game
