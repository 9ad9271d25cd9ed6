/*
 * Collects a server's files together with a version entry for each resource, and derives the
 * manifests from those entries. Bundles and pools all pass through AddResource, which keeps the
 * two maps in step. Finish moves the files out, so it comes last.
 */
#include "apps/pack/ServerFolder.h"

#include "base/crypto/Hash.h"
#include "base/text/Strings.h"
#include "game/filesystem/ResourcePaths.h"
#include "game/filesystem/manifest/DpcBundleUtility.h"

namespace Pack {

using namespace Game;

void ServerFolder::AddResource(const std::string& name, std::string bytes, const std::string& pack) {
    // Hash and size must be taken before the next line moves the bytes away.
    m_versions[name] = {name, ToUpper(Md5Hex(bytes)), std::ssize(bytes), pack};
    m_files[name] = std::move(bytes);
}

void ServerFolder::AddBundle(const std::string& name, const std::vector<ZipEntry>& assets,
                             const std::string& pack) {
    // The text is padded with zero bytes, or cut, to BUNDLE_OFFSET, so the zip starts exactly
    // there. The manifest's hash and size include this prefix.
    std::string prefix = "Tidewake bundle";
    prefix.resize(ResourcePaths::BUNDLE_OFFSET);
    AddResource(name, prefix + MakeZip(assets), pack);
}

void ServerFolder::AddPools(FileBytes pools) {
    for (const std::string& bundle : DpcBundleUtility::GetDpcBundleNames()) {
        std::vector<ZipEntry> entries;
        for (const std::string& name : DpcBundleUtility::GetDpcFiles(bundle)) {
            // The bytes are copied here because the loop below also offers each pool singly.
            if (pools.contains(name))
                entries.push_back({*DpcBundleUtility::GetDpcAssetPath(name), pools[name]});
        }
        if (!entries.empty())
            AddResource(bundle, MakeZip(entries));
    }
    for (auto& [name, bytes] : pools)
        AddResource(name, std::move(bytes));
}

FileBytes ServerFolder::Finish(std::int64_t buildNo) && {
    // The copy is taken before the originals of bundled pools leave m_versions.
    VersionMap legacy = m_versions;
    for (const std::string& bundle : DpcBundleUtility::GetDpcBundleNames())
        legacy.Remove(bundle);
    RemoveOriginalDpcIfBundleExists(m_versions);
    const std::string manifest = ToManifest(m_versions);

    m_files[ResourcePaths::FILES_MD5] = ToManifest(legacy);
    m_files[ResourcePaths::FILES_MD5_V2] = manifest;
    m_files[ResourcePaths::FILES_MD5_V2_ZIP] = MakeZip({{ResourcePaths::FILES_MD5_V2, manifest}});
    m_files[ResourcePaths::BUILD_NO] = std::to_string(buildNo);
    return std::move(m_files);
}

} // namespace Pack
