/*
 * Serves the files of the application package as an asset library, and loads assets from it by
 * names that lack an extension. InPackage turns a name into a path on disk for reading, locating
 * and listing alike. Load asks ExtensionsOf which files share the name and tries them one after
 * another through Package.
 */
#include "engine/assets/Resources.h"

#include "base/NeverDestroyed.h"
#include "base/io/Files.h"
#include "engine/assets/Bundle.h"
#include "engine/host/Application.h"

namespace Engine::Resources {
namespace {

// Without a package folder there is no path for any name: Read then throws, Locate finds nothing
// and ExtensionsOf is empty.
std::optional<std::filesystem::path> InPackage(std::string_view name) {
    const std::filesystem::path& folder = Application::PackageFolder();
    return folder.empty() ? std::nullopt : PathUnderRoot(folder, name);
}

class PackageLibrary final : public AssetLibrary {
public:
    std::string Read(std::string_view path) const override {
        if (const auto file = InPackage(path))
            return ReadFile(*file);
        throw IoError(std::string(path) + " is not in the package");
    }

private:
    std::optional<std::string> Locate(std::string_view path) const override {
        const auto file = InPackage(path);
        std::error_code ignored;
        // With the error code, a file that cannot be examined counts as absent instead of
        // throwing. A folder is no regular file, so it is not located either.
        return file && is_regular_file(*file, ignored) ? std::optional<std::string>(path) : std::nullopt;
    }
};

/// Sorted, so that the choice among several does not depend on the file system.
std::set<std::string> ExtensionsOf(std::string_view name) {
    std::set<std::string> extensions;
    if (const auto stem = InPackage(name)) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(stem->parent_path(), ignored)) {
            // Only the last extension is cut off: "app.test.txt" answers to "app.test" but not to
            // "app".
            if (entry.path().stem() == stem->filename())
                extensions.insert(entry.path().extension());
        }
    }
    return extensions;
}

} // namespace

AssetLibrary& Package() {
    return NeverDestroyed<PackageLibrary>();
}

Handle<Asset> Load(std::string_view name, const std::type_info& type) {
    // With both "app.json" and "app.txt" present, ".json" is tried first, and ".txt" only if that
    // gives an empty handle for the type.
    for (const std::string& extension : ExtensionsOf(name)) {
        if (Handle<Asset> asset = Package().Load(std::string(name) + extension, type))
            return asset;
    }
    return nullptr;
}

std::shared_ptr<Operation> UnloadUnusedAssets() {
    return Operation::Start({}, [] {
        Package().ReleaseUnused();
        // The open bundles are listed when the operation runs, not when it is requested.
        for (const Handle<Bundle>& bundle : Bundle::AllOpen())
            bundle->ReleaseUnused();
        return nullptr;
    });
}

} // namespace Engine::Resources
