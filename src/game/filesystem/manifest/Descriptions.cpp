#include "game/filesystem/manifest/Descriptions.h"

namespace Game {
namespace {

constexpr std::size_t OBSOLETE_FILE_CLEANUP_THRESHOLD = 10;

} // namespace

VersionMap Descriptions::MergeNewest() const {
    VersionMap newest;
    for (const auto& [name, version] : local.files)
        VerMapSetNewest(newest, version);

    const auto merge = [&](const Description& source, const Description& rival, bool wins) {
        if (local.buildNo > source.buildNo || (local.buildNo == source.buildNo && !localIsDoubtful))
            return;
        for (const auto& [name, version] : source.files) {
            if (wins || !VerMapContains(rival.files, name))
                VerMapSetNewest(newest, version);
        }
    };
    merge(package, remote, package.buildNo >= remote.buildNo);
    merge(remote, package, package.buildNo < remote.buildNo);
    return newest;
}

bool Descriptions::ShouldWrite(const VersionMap& newest) const {
    return local.buildNo < NewestBuildNo() ||
           (local.buildNo == NewestBuildNo() && localIsDoubtful && !newest.empty());
}

std::vector<std::string> Descriptions::ObsoleteLocalFiles() const {
    if (remote.files.empty() || remote.buildNo <= std::max(local.buildNo, package.buildNo))
        return {};
    std::vector<std::string> names;
    for (const auto& [name, version] : local.files) {
        if (!remote.files.Contains(name))
            names.push_back(name);
    }
    if (names.size() <= OBSOLETE_FILE_CLEANUP_THRESHOLD)
        names.clear();
    return names;
}

} // namespace Game
