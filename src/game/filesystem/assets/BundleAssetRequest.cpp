#include "game/filesystem/assets/BundleAssetRequest.h"
#include "engine/canvas/images/Sprite.h"
#include "engine/graphics/resources/Texture.h"

#include "base/text/Format.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "game/filesystem/DamagedFiles.h"
#include "game/filesystem/assets/BundleRequest.h"

namespace Game {
namespace {

bool GoesOnlyWithItsBundle(const Handle<Asset>& asset) {
    return asset.As<Template>() || asset.As<Texture>() || asset.As<Sprite>();
}

} // namespace

Handle<Asset> BundleAssetRequest::LoadNow() {
    const auto bundle = OpenBundleHoldingIt();
    return bundle ? bundle->Load(path(), m_type) : nullptr;
}

std::shared_ptr<Operation> BundleAssetRequest::BeginLoad() {
    const auto bundle = OpenBundleHoldingIt();
    return bundle ? bundle->LoadAsync(path(), m_type) : nullptr;
}

// A bundle that does not open has been reported by the engine already.
Handle<Bundle> BundleAssetRequest::OpenBundleHoldingIt() const {
    const auto bundle = m_bundleRequest->asset<Bundle>();
    if (!bundle || bundle->Contains(path()))
        return bundle;
    DamagedFiles::ReportMissing(path());
    return nullptr;
}

std::string BundleAssetRequest::DescribeFailedLoad(bool forced) const {
    return Format(forced ? "Fail load asset: {0} !!!" : "Fail load asset: {0} in assetBundle: {1} !!!",
                  path(), m_bundlePath);
}

// The bundle judges at the end of the frame, when no call in flight holds the asset any more.
void BundleAssetRequest::UnloadObject(Handle<Asset> loaded) {
    if (GoesOnlyWithItsBundle(loaded))
        return;
    if (const auto bundle = m_bundleRequest ? m_bundleRequest->asset<Bundle>() : nullptr)
        bundle->UnloadWhenUnused(std::move(loaded));
}

} // namespace Game
