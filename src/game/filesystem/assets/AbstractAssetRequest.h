#pragma once

#include "engine/scene/routines/Operation.h"
#include "game/filesystem/assets/IAssetRequest.h"

namespace Game {

class BundleRequest;

/// What the requests of assets and of bundles share: each holds the bundles that it needs, waits until those
/// are open, and then loads its own object.
///
/// A request that fails lets go of its bundles at once, since a release by path can no longer find it.
class AbstractAssetRequest : public IAssetRequest, public std::enable_shared_from_this<AbstractAssetRequest> {
public:
    using IAssetRequest::asset;
    Handle<Asset> asset() const final { return m_asset; }
    const std::string& path() const final { return m_path; }
    float progress() const final;
    bool isDone() const final { return m_isDone; }
    const std::string& error() const final { return m_error; }

    bool HasReference() const { return m_referenceCount > 0; }
    int ReferenceCount() const { return m_referenceCount; }
    void Reference() { ++m_referenceCount; }
    void UnReference() { --m_referenceCount; }

    /// Takes the bundles. No caller's callback runs in here, so a synchronous request loads nothing yet and
    /// is followed by ForceComplete.
    void Start();
    /// Finishes now whatever is left to do.
    void ForceComplete();

    /// Unloads what was loaded, gives up a load in flight, and lets go of the bundles.
    void Unload();
    void Dispose();

protected:
    AbstractAssetRequest(std::string path, bool isAsync) : m_path(std::move(path)), m_isAsync(isAsync) {}

    bool IsAsync() const { return m_isAsync; }
    /// Requests a bundle and holds it. Empty, with this request failed, when the bundle is unknown or has
    /// failed.
    std::shared_ptr<BundleRequest> TakeBundle(const std::string& bundlePath);
    void Fail(std::string error);

private:
    virtual void TakeBundles() = 0;
    virtual std::string DescribeFailedBundles(const std::vector<std::string>& errors) const = 0;

    virtual Handle<Asset> LoadNow() = 0;
    virtual std::shared_ptr<Operation> BeginLoad() = 0;
    /// `forced` is set when a load in flight was made to finish.
    virtual std::string DescribeFailedLoad(bool forced) const = 0;
    /// Gets the request's handle of what it had loaded, and lets go of it.
    virtual void UnloadObject(Handle<Asset> loaded) = 0;

    bool IsPending() const { return !m_isDone && !hasError(); }
    void Advance();
    void LoadInBackground();
    void OnOperationCompleted(Operation& operation);
    void Accept(Handle<Asset> loaded, bool forced);
    void Internal_OnFinished();
    void ReleaseBundles();

    std::string m_path;
    bool m_isAsync;
    bool m_isDone = false;
    int m_referenceCount = 0;
    std::string m_error;
    Handle<Asset> m_asset;
    std::shared_ptr<Operation> m_asyncOperation;
    /// One entry for each reference taken.
    std::vector<std::shared_ptr<BundleRequest>> m_bundles;
};

} // namespace Game
