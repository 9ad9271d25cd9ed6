/*
 * Lays the files of the package and of the server over the local ones and decides by build number
 * which entries win, whether the result is stored and which local files are obsolete. A
 * description that could not be read takes part with build number 0.
 */
#include "game/filesystem/manifest/Descriptions.h"

namespace Game {
namespace {

constexpr std::size_t OBSOLETE_FILE_CLEANUP_THRESHOLD = 10;

} // namespace

VersionMap Descriptions::MergeNewest() const {
    VersionMap newest;
    for (const auto& [name, version] : local.files)
        VerMapSetNewest(newest, version);

    const auto isNews = [&](const Description& source) {
        return local.buildNo < source.buildNo ||
               (local.buildNo == source.buildNo && m_localFilesMd5ParseFailed);
    };
    // The side that does not win adds only names that its rival lacks in either form. With local
    // 5, package 7 and remote 6 both are merged, and a name listed in both keeps the package's
    // entry.
    const auto merge = [&](const Description& source, const Description& rival, bool wins) {
        for (const auto& [name, version] : source.files) {
            if (wins || !VerMapContains(rival.files, name))
                VerMapSetNewest(newest, version);
        }
    };
    if (isNews(package))
        merge(package, remote, package.buildNo >= remote.buildNo);
    // The files on the disk follow a server that is not behind the package, even back to an earlier build.
    if (isNews(remote) || remote.buildNo >= package.buildNo)
        merge(remote, package, package.buildNo < remote.buildNo);
    return newest;
}

bool Descriptions::ShouldWrite(const VersionMap& newest) const {
    return local.buildNo < NewestBuildNo() ||
           (local.buildNo == NewestBuildNo() && m_localFilesMd5ParseFailed && !newest.empty());
}

std::vector<std::string> Descriptions::ObsoleteLocalFiles() const {
    // Without the check for an empty list, a server that lists nothing would make each local name
    // obsolete.
    if (remote.files.empty() || remote.buildNo <= std::max(local.buildNo, package.buildNo))
        return {};
    std::vector<std::string> names;
    for (const auto& [name, version] : local.files) {
        if (!remote.files.Contains(name))
            names.push_back(name);
    }
    // Ten names or fewer are dropped altogether, while eleven are all returned.
    if (names.size() <= OBSOLETE_FILE_CLEANUP_THRESHOLD)
        names.clear();
    return names;
}

} // namespace Game
