#pragma once

#include "game/core/Prelude.h"

#include <array>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace Game::Tools {

enum class AssetType { PREFAB = 0, SOUND = 1, ANIMATION = 2 };

/// Collects the paths of the templates, sounds and animations that a run touched, and saves them as a file of
/// sections: "<<PREFAB", "<<SOUND" and "<<ANIMATION", each followed by its paths in the order in which they
/// were first recorded, one a line.
class AssetListRecorder {
public:
    /// An empty path, or one already there, is ignored. Throws ArgumentError for a path with a line break,
    /// which would forge lines of the file.
    void RecordPrefab(const std::string& path) { Record(AssetType::PREFAB, path); }
    void RecordSound(const std::string& path) { Record(AssetType::SOUND, path); }
    void RecordAnimation(const std::string& path) { Record(AssetType::ANIMATION, path); }

    /// The type's paths, first recorded first. Throws RangeError for a value that is no AssetType.
    const std::vector<std::string>& GetRecords(AssetType type) const;

    /// Replaces the file whole, as UTF-8 without a byte-order mark. Throws IoError.
    void Save(const std::filesystem::path& filePath) const;

private:
    struct Paths {
        std::vector<std::string> ordered;
        std::unordered_set<std::string> known;
    };

    void Record(AssetType type, const std::string& path);
    const Paths& Of(AssetType type) const;

    std::array<Paths, 3> m_dict;
};

} // namespace Game::Tools
