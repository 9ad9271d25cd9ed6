#pragma once

#include "apps/pack/FileBytes.h"
#include "base/io/Zip.h"
#include "game/filesystem/manifest/VersionMap.h"

namespace Pack {

/// Collects the resources that a server offers, and lists them in its manifests.
class ServerFolder {
public:
    void AddResource(const std::string& name, std::string bytes, const std::string& pack = "");
    void AddBundle(const std::string& name, const std::vector<Base::ZipEntry>& assets,
                   const std::string& pack = "");
    /// Data pools by their names in the data folder. Those that belong in a data-pool bundle are put into it.
    void AddPools(FileBytes pools);

    /// The resources with the three manifests and the build number.
    FileBytes Finish(std::int64_t buildNo) &&;

private:
    FileBytes m_files;
    /// Both the data-pool bundles and their files. The current manifest lists the one, the legacy one the
    /// other.
    Game::VersionMap m_versions;
};

} // namespace Pack
