#pragma once

#include "game/filesystem/manifest/VersionMap.h"

namespace Game {

/// What one place says that the resources are.
struct Description {
    /// 0 when it is missing or unreadable.
    std::int64_t buildNo = 0;
    /// No name in it leaves the folder that it is joined to.
    VersionMap files;
};

/// The three descriptions that an update compares: the last update's, the package's and the server's.
struct Descriptions {
    std::int64_t NewestBuildNo() const { return std::max(package.buildNo, remote.buildNo); }

    /// The local entries, replaced by those of a newer package and of the server in use. Where both list a
    /// name, the higher build wins, and the package at equal numbers.
    VersionMap MergeNewest() const;
    /// Whether the merge has to be stored as the new local description.
    bool ShouldWrite(const VersionMap& newest) const;

    /// The local names that a newer server no longer lists; none unless there are enough to be worth a
    /// clean-up.
    std::vector<std::string> ObsoleteLocalFiles() const;

    Description local;
    Description package;
    Description remote;
    /// The local entries are not to be trusted, and give way even at equal build numbers.
    bool m_localFilesMd5ParseFailed = false;
};

} // namespace Game
