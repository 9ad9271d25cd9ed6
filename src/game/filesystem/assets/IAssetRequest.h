#pragma once

#include "base/Event.h"
#include "engine/assets/Asset.h"
#include "game/core/Prelude.h"

namespace Game {

/// The load of one asset or bundle, shared by everyone who asks the AssetManager for its path.
///
/// Once its last reference is given back it is disposed: not done, with the error "Disposed", and silent.
class IAssetRequest {
public:
    using Callback = Delegate<void(IAssetRequest&)>;

    virtual ~IAssetRequest() = default;

    /// Empty until the request is done, and after a failure.
    virtual Handle<Asset> asset() const = 0;
    template <class T>
    Handle<T> asset() const {
        return asset().template As<T>();
    }

    virtual const std::string& path() const = 0;
    /// From 0 to 1.
    virtual float progress() const = 0;
    /// Finished, with or without an error.
    virtual bool isDone() const = 0;
    virtual const std::string& error() const = 0;
    bool hasError() const { return !error().empty(); }

    /// Raised once, then emptied. A handler may load and release; its exception is logged.
    Event<void(IAssetRequest&)> onFinished;
};

} // namespace Game
