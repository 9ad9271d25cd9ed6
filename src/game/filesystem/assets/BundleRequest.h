#pragma once

#include "game/filesystem/assets/AbstractAssetRequest.h"
#include "game/filesystem/index/AssetFileInfo.h"

namespace Game {

/// Opens a bundle after those that it depends on. Its asset is an Engine::Bundle, and unloading destroys
/// everything that was loaded from it.
class BundleRequest final : public AbstractAssetRequest {
public:
    BundleRequest(const BundleFileInfo& info, bool isAsync)
        : AbstractAssetRequest(info.path, isAsync), m_realPath(info.realPath), m_startedAsync(isAsync) {}

    /// The file that is opened.
    const std::string& realPath() const { return m_realPath; }

private:
    void TakeBundles() override;
    std::string DescribeFailedBundles(const std::vector<std::string>& errors) const override;
    Handle<Asset> LoadNow() override;
    std::shared_ptr<Operation> BeginLoad() override;
    std::string DescribeFailedLoad(bool forced) const override;
    void UnloadObject(Handle<Asset> loaded) override;

    std::string m_realPath;
    bool m_startedAsync;
    /// While this is set, a dependency that leads back here is a cycle.
    bool m_takingDependencies = false;
};

} // namespace Game
