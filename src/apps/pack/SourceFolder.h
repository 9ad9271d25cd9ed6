#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Pack {

/// The files that a game is packed from, with what its "pack.json" says of them. Hidden files are left out.
class SourceFolder {
public:
    using Files = std::map<std::string, std::filesystem::path>;

    /// Throws for a folder that is no source, for faulty settings, and for a name that the formats cannot
    /// hold.
    explicit SourceFolder(std::filesystem::path root);

    /// By their names below a folder such as "scripts/". Fonts that the settings place there are among them.
    Files FilesIn(std::string_view folder) const;

    /// The content pack of an asset, or "".
    std::string PackOf(const std::string& assetPath) const;

    /// Throws if writing the output there would change the source.
    void CheckApartFrom(const std::filesystem::path& output) const;

private:
    void AddFolder(const std::string& folder);
    void AddFile(const std::string& name, std::filesystem::path file);
    void ReadSettings(const std::string& json);
    void AddFont(const std::string& name, const std::string& installed);
    void AddToPack(const std::string& pack, std::string path);

    std::filesystem::path m_root;
    Files m_files;
    std::map<std::string, std::string> m_namesByLowerCase;
    /// From an asset or a folder of assets to its pack.
    std::map<std::string, std::string> m_packs;
};

} // namespace Pack
