/*
 * Takes a bundle's dependencies first, then opens its file at a fixed offset, at once or
 * asynchronously; any failure is kept as text.
 */
#include "game/filesystem/assets/BundleRequest.h"

#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/assets/Bundle.h"
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/ResourcePaths.h"

namespace Game {

// The flag stays set while dependencies take their own. If A needs B and B needs A, B finds A
// still taking and fails with "B -> A". Leaving by break still clears the flag.
void BundleRequest::TakeBundles() {
    m_takingDependencies = true;
    for (const auto& info : CFileSystem::GetBundleDependencies(path())) {
        const auto dependency = TakeBundle(info->path);
        if (dependency && dependency->m_takingDependencies)
            Fail(Format("Cyclic bundle dependency: {0} -> {1}", path(), info->path));
        if (hasError())
            break;
    }
    m_takingDependencies = false;
}

// Errors x and y read "|x|y" when started asynchronously, else just "x"; `errors` must not be
// empty.
std::string BundleRequest::DescribeFailedBundles(const std::vector<std::string>& errors) const {
    return m_startedAsync ? "|" + Join(errors, "|") : errors.front();
}

Handle<Asset> BundleRequest::LoadNow() {
    return Bundle::Open(m_realPath, ResourcePaths::BUNDLE_OFFSET);
}

std::shared_ptr<Operation> BundleRequest::BeginLoad() {
    return Bundle::OpenAsync(m_realPath, ResourcePaths::BUNDLE_OFFSET);
}

std::string BundleRequest::DescribeFailedLoad(bool) const {
    return Format("Fail load assetBundle at {0} !!!", m_realPath);
}

void BundleRequest::UnloadObject(Handle<Asset> loaded) {
    loaded.As<Bundle>()->Unload(true);
}

} // namespace Game
