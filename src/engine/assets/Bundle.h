#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/routines/Operation.h"

#include <filesystem>
#include <functional>
#include <unordered_map>

namespace Base {
class ZipReader;
}

namespace Engine {

/// An open asset bundle: a ZIP archive that may start at an offset in its file. Names are looked up without
/// regard to case. Destroying it, or dropping its last handle, closes it and leaves the loaded assets alive.
class Bundle final : public Asset, public AssetLibrary {
public:
    /// Hears of every bundle file that cannot be opened, or one of whose entries cannot be read: it is
    /// missing, cut short, or fails its checksum or does not inflate. Called on the thread that met the
    /// failure, before the failure is logged or thrown; it must not throw.
    using DamageListener = std::function<void(const std::filesystem::path& file)>;
    /// Replaces the listener; an empty one hears nothing.
    static void SetDamageListener(DamageListener listener);

    /// Hears of every asset path that a reader looked for in vain, in the open bundles and the package: the
    /// bundle that should hold it, or the record of which bundle that is, may be damaged. Main thread; it
    /// must not throw.
    using MissingListener = std::function<void(std::string_view path)>;
    static void SetMissingListener(MissingListener listener);
    static void ReportMissing(std::string_view path);

    /// Empty, after logging the file and the reason, when it cannot be opened.
    static Handle<Bundle> Open(const std::filesystem::path& file, std::uint64_t offset = 0);
    static std::shared_ptr<Operation> OpenAsync(std::filesystem::path file, std::uint64_t offset = 0);
    static std::vector<Handle<Bundle>> AllOpen();

    Bundle(const std::filesystem::path& file, std::shared_ptr<const ZipReader> archive);

    /// In lower case, in the archive's order.
    const std::vector<std::string>& AssetNames() const { return m_names; }
    /// Throws IoError.
    std::string Read(std::string_view path) const override;

    /// Load with the reading on a worker. The result is empty if the bundle is closed first.
    template <class T>
    std::shared_ptr<Operation> LoadAsync(std::string path) {
        return LoadAsync(std::move(path), typeid(T));
    }
    std::shared_ptr<Operation> LoadAsync(std::string path, const std::type_info& type);

    /// Closes the bundle at once.
    void Unload(bool destroyLoadedAssets);

    /// Destroys an asset loaded from this bundle once nothing else holds it: at the end of the first frame at
    /// which no other asset, component, script or request refers to it. Until then Load still gives it out.
    void UnloadWhenUnused(Handle<Asset> asset);
    /// The frame's step, before deferred destruction.
    static void UnloadGivenBack();

private:
    std::optional<std::string> Locate(std::string_view path) const override;
    void OnDestroy() override;
    static void ReportDamage(const std::filesystem::path& file);
    /// Reports and logs what a worker met.
    static void Failed(const std::filesystem::path& file, const IoError& failure);

    std::filesystem::path m_file;
    /// Assets handed back by UnloadWhenUnused and still held by someone.
    std::vector<Handle<Asset>> m_givenBack;
    std::shared_ptr<const ZipReader> m_archive;
    std::vector<std::string> m_names;
    /// From each lower-case name to the archive's spelling.
    std::unordered_map<std::string, std::string> m_entries;
};

} // namespace Engine
