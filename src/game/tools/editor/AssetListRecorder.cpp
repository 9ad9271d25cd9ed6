/*
 * Keeps a list of paths for each asset type and writes the lists out under their headings. The
 * enumeration's number picks both the list and the heading, so the three must stay in the same
 * order.
 */
#include "game/tools/editor/AssetListRecorder.h"

#include "base/io/Files.h"

namespace Game::Tools {
namespace {

constexpr std::array<std::string_view, 3> kSections{"<<PREFAB", "<<SOUND", "<<ANIMATION"};

} // namespace

const std::vector<std::string>& AssetListRecorder::GetRecords(AssetType type) const {
    return Of(type).ordered;
}

void AssetListRecorder::Save(const std::filesystem::path& filePath) const {
    std::string text;
    for (std::size_t section = 0; section < kSections.size(); ++section) {
        text.append(kSections[section]).push_back('\n');
        for (const std::string& path : m_dict[section].ordered)
            text.append(path).push_back('\n');
    }
    WriteFile(filePath, text);
}

void AssetListRecorder::Record(AssetType type, const std::string& path) {
    if (path.empty())
        return;
    if (path.find_first_of("\r\n") != std::string::npos)
        throw ArgumentError("an asset path may not hold a line break");
    // Of is const because GetRecords shares it; Record itself is not const, so it may cast that
    // away.
    Paths& paths = const_cast<Paths&>(Of(type));
    // The insertion succeeds only for a new path: recording a, b, a leaves a, b.
    if (paths.known.insert(path).second)
        paths.ordered.push_back(path);
}

const AssetListRecorder::Paths& AssetListRecorder::Of(AssetType type) const {
    // A negative number turns into a huge index and fails the same check.
    const auto index = static_cast<std::size_t>(type);
    if (index >= m_dict.size())
        throw RangeError("there is no asset type " + std::to_string(static_cast<int>(type)));
    return m_dict[index];
}

} // namespace Game::Tools
