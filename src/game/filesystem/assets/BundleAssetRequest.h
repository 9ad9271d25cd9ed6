#pragma once

#include "game/filesystem/assets/AbstractAssetRequest.h"
#include "game/filesystem/index/AssetFileInfo.h"

#include <typeinfo>

namespace Engine {
class Bundle;
}

namespace Game {

/// Loads an asset of one type out of its bundle, which it keeps open.
class BundleAssetRequest final : public AbstractAssetRequest {
public:
    /// The record must name a bundle.
    BundleAssetRequest(const AssetFileInfo& info, const std::type_info& type, bool isAsync)
        : AbstractAssetRequest(info.path, isAsync), m_bundlePath(info.belongBundle->path), m_type(type) {}

    const std::type_info& type() const { return m_type; }
    /// Empty if the bundle could not be requested.
    const std::shared_ptr<BundleRequest>& bundleRequest() const { return m_bundleRequest; }

private:
    void TakeBundles() override { m_bundleRequest = TakeBundle(m_bundlePath); }
    std::string DescribeFailedBundles(const std::vector<std::string>& errors) const override {
        return errors.front();
    }
    Handle<Asset> LoadNow() override;
    std::shared_ptr<Operation> BeginLoad() override;
    /// Empty when it is not open, or does not hold the asset.
    Handle<Bundle> OpenBundleHoldingIt() const;
    std::string DescribeFailedLoad(bool forced) const override;
    void UnloadObject(Handle<Asset> loaded) override;

    std::string m_bundlePath;
    const std::type_info& m_type;
    std::shared_ptr<BundleRequest> m_bundleRequest;
};

} // namespace Game
