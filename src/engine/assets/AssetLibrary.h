#pragma once

#include "engine/assets/Asset.h"

#include <map>
#include <optional>
#include <set>

namespace Engine {

struct Importer;

/// A set of files, the package or a bundle, that keeps the assets made from them. A path may end in
/// "#fragment" to name one of several assets in a file.
class AssetLibrary {
public:
    virtual ~AssetLibrary() = default;

    bool Contains(std::string_view path) const;
    /// A file's bytes. Throws IoError.
    virtual std::string Read(std::string_view path) const = 0;

    /// The same asset for as long as it lives. Empty when there is no such file, or it cannot be a T; a
    /// damaged one is also logged with its name and the reason.
    template <class T>
    Handle<T> Load(std::string_view path) {
        return Load(path, typeid(T)).As<T>();
    }
    Handle<Asset> Load(std::string_view path, const std::type_info& type);

    /// Lets go of the assets that nobody else holds.
    void ReleaseUnused();

protected:
    /// The file's name as the library spells it.
    virtual std::optional<std::string> Locate(std::string_view path) const = 0;

    /// Load with the file's bytes, if they have been read already.
    Handle<Asset> Import(std::string_view path, const std::type_info& type, std::optional<std::string> bytes);
    std::vector<Handle<Asset>> TakeLoaded();
    /// Whether the library holds the asset to hand it out again.
    bool Keeps(const Asset& asset) const;

    static std::string_view WithoutFragment(std::string_view path) { return path.substr(0, path.find('#')); }

private:
    using Key = std::pair<std::string, const Importer*>;

    std::map<Key, Handle<Asset>> m_loaded;
    std::set<Key> m_importing;
};

} // namespace Engine
