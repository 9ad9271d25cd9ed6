/*
 * Drives a request from its bundles to its loaded object. Start takes the bundles, each bundle
 * that finishes calls Advance, and once none is pending Advance fails, loads at once or begins a
 * load in the background. Success and failure both end in Internal_OnFinished, which announces the
 * request and calls its listeners. The request must already be owned by a shared_ptr when it
 * starts, since these steps use shared_from_this.
 */
#include "game/filesystem/assets/AbstractAssetRequest.h"

#include "base/Log.h"
#include "game/core/events/FrameworkNotis.h"
#include "game/core/events/NotiCenter.h"
#include "game/filesystem/assets/AssetManager.h"
#include "game/filesystem/assets/BundleRequest.h"

namespace Game {

float AbstractAssetRequest::progress() const {
    return m_isDone ? 1 : m_asyncOperation ? m_asyncOperation->Progress() : 0;
}

void AbstractAssetRequest::Start() {
    TakeBundles();
    if (m_isAsync)
        Advance();
}

std::shared_ptr<BundleRequest> AbstractAssetRequest::TakeBundle(const std::string& bundlePath) {
    const auto bundle = AssetManager::Instance()->m_factory.TakeBundleRequest(bundlePath, m_isAsync, false);
    if (!bundle) {
        Fail("Can't find BundleInfo with : " + bundlePath);
        return nullptr;
    }
    // Held before the error check, so that Fail gives this reference back along with the others.
    m_bundles.push_back(bundle);
    if (bundle->hasError()) {
        Fail(bundle->error());
        return nullptr;
    }
    if (!bundle->isDone()) {
        bundle->onFinished += [weak = weak_from_this()](IAssetRequest&) {
            if (const auto self = weak.lock())
                self->Advance();
        };
    }
    return bundle;
}

void AbstractAssetRequest::ForceComplete() {
    if (!IsPending())
        return;
    const auto self = shared_from_this();
    m_isAsync = false;
    // A copy, because a bundle that finishes may call Advance here, and a failure then empties
    // m_bundles during the loop.
    for (const auto& bundle : std::vector(m_bundles))
        bundle->ForceComplete();
    // Finishing the running operation leads to OnOperationCompleted, which sees m_isAsync cleared
    // and passes on `forced`.
    if (m_asyncOperation)
        m_asyncOperation->Result();
    else
        Advance();
}

// Callbacks may have finished or disposed any request by the time this is called, so it trusts only the
// state.
void AbstractAssetRequest::Advance() {
    if (!IsPending() || m_asyncOperation)
        return;
    std::vector<std::string> errors;
    for (const auto& bundle : m_bundles) {
        if (bundle->IsPending())
            return;
        if (bundle->hasError())
            errors.push_back(bundle->error());
    }
    if (!errors.empty())
        Fail(DescribeFailedBundles(errors));
    else if (m_isAsync)
        LoadInBackground();
    else
        Accept(LoadNow(), false);
}

void AbstractAssetRequest::LoadInBackground() {
    m_asyncOperation = BeginLoad();
    if (!m_asyncOperation)
        return Accept(nullptr, false);
    // Strong, because what a request that was given up has loaded must still be unloaded.
    m_asyncOperation->completed += {shared_from_this(), &AbstractAssetRequest::OnOperationCompleted};
}

void AbstractAssetRequest::OnOperationCompleted(Operation& operation) {
    const Handle<Asset> loaded = operation.Result().As<Asset>();
    // Unload has reset the operation if the load was given up, so an object that still arrives is
    // unloaded instead of accepted.
    if (std::exchange(m_asyncOperation, nullptr))
        Accept(loaded, !m_isAsync);
    else if (loaded)
        UnloadObject(loaded);
}

void AbstractAssetRequest::Accept(Handle<Asset> loaded, bool forced) {
    m_asset = std::move(loaded);
    if (m_asset) {
        Internal_OnFinished();
    } else {
        Fail(DescribeFailedLoad(forced));
    }
}

void AbstractAssetRequest::Fail(std::string error) {
    // Set first, so that the request no longer counts as pending while its bundles are released
    // and its listeners run.
    m_error = std::move(error);
    ReleaseBundles();
    Internal_OnFinished();
}

void AbstractAssetRequest::Internal_OnFinished() {
    // Keeps the request alive when a listener drops the last other pointer to it.
    const std::shared_ptr<IAssetRequest> self = shared_from_this();
    m_isDone = true;
    NotiCenter::DispatchStatic(FrameworkNotis::ASSET_REQUEST_FINISHED, self);
    RaiseGuarded(onFinished, *this);
    onFinished.Clear();
}

void AbstractAssetRequest::Unload() {
    // The object goes before the bundles, because closing a bundle destroys what was loaded from
    // it.
    m_asyncOperation.reset();
    if (m_asset)
        UnloadObject(std::exchange(m_asset, nullptr));
    ReleaseBundles();
}

void AbstractAssetRequest::ReleaseBundles() {
    // The list is emptied before the first release, so a second call gives nothing back twice.
    for (const auto& bundle : std::exchange(m_bundles, {}))
        AssetManager::Instance()->m_factory.FreeBundleRequest(*bundle);
}

// Unloads nothing. The error keeps IsPending false although m_isDone is cleared, so a late Advance
// or ForceComplete does nothing.
void AbstractAssetRequest::Dispose() {
    onFinished.Clear();
    m_isDone = false;
    m_error = "Disposed";
}

} // namespace Game
