/*
 * Checks, clears and removes places in the data folder. A path is first split into the folders on
 * its way and the path itself, and these are then looked at without following links. The folders
 * are judged before the last place, so nothing is reached through a link below the root.
 */
#include "game/filesystem/LocalFiles.h"

#include "game/filesystem/ResourcePaths.h"

namespace Game::LocalFiles {
namespace {

namespace fs = std::filesystem;

/// The path's folders below the data folder, outermost first, and then the path itself.
std::vector<fs::path> PlacesOf(const std::string& path) {
    const fs::path root = fs::path(ResourcePaths::LOCAL_ROOT()).lexically_normal();
    const fs::path relative = fs::path(path).lexically_normal().lexically_relative(root);
    // The relative path is "." for the root itself and begins with ".." outside it, so whatever
    // passes has at least one part.
    if (relative.empty() || *relative.begin() == ".." || *relative.begin() == ".")
        throw ArgumentError("not a place in the data folder: " + path);
    std::vector<fs::path> places;
    fs::path place = root;
    // With the root /data/, the path /data/bundles/x gives /data/bundles and then /data/bundles/x.
    for (const fs::path& part : relative)
        places.push_back(place /= part);
    return places;
}

/// Does not follow a link; "none" for what cannot be looked at, such as a path through a file.
fs::file_type TypeAt(const fs::path& place) {
    std::error_code failure;
    return fs::symlink_status(place, failure).type();
}

bool IsNothing(fs::file_type type) {
    return type == fs::file_type::not_found || type == fs::file_type::none;
}

// True for a file directly in the data folder, which has no folders to check. The root itself is
// not looked at.
bool FoldersArePlain(const std::vector<fs::path>& places) {
    return std::all_of(places.begin(), places.end() - 1,
                       [](const fs::path& folder) { return TypeAt(folder) == fs::file_type::directory; });
}

} // namespace

bool HoldsPlainFile(const std::string& path) {
    const std::vector<fs::path> places = PlacesOf(path);
    return FoldersArePlain(places) && TypeAt(places.back()) == fs::file_type::regular;
}

void ClearPlace(const std::string& path) {
    const std::vector<fs::path> places = PlacesOf(path);
    // Outermost first, since a folder can only be created once its parent is a plain folder.
    for (const fs::path& folder : std::span(places).first(places.size() - 1)) {
        const fs::file_type type = TypeAt(folder);
        if (type == fs::file_type::directory)
            continue;
        if (!IsNothing(type))
            fs::remove(folder);
        fs::create_directory(folder);
    }
    if (const fs::file_type type = TypeAt(places.back()); !IsNothing(type) && type != fs::file_type::regular)
        fs::remove_all(places.back());
}

void Remove(const std::string& path) {
    const std::vector<fs::path> places = PlacesOf(path);
    if (FoldersArePlain(places))
        fs::remove_all(places.back());
}

} // namespace Game::LocalFiles
