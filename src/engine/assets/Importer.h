#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/types/TypeInfo.h"

namespace Engine {

class AssetLibrary;

/// A file on its way to becoming an asset. As References, it resolves the asset paths in stored fields.
///
/// A path that begins with "./" or "../" is relative to this file. It is looked for in this file's own bundle
/// or package, then in the other open bundles, and last in the package.
class AssetFile : public References {
public:
    AssetFile(AssetLibrary& library, std::string path, std::string fragment, std::string bytes)
        : path(std::move(path)), fragment(std::move(fragment)), bytes(std::move(bytes)), m_library(library) {}

    /// Another asset. One that is missing or broken is logged and gives an empty handle.
    template <class T>
    Handle<T> Load(std::string_view otherPath) {
        return Load(otherPath, typeid(T)).As<T>();
    }
    Handle<Asset> Load(std::string_view otherPath, const std::type_info& type);

    /// Another file's bytes. Throws IoError.
    std::string Read(std::string_view otherPath) const;

    Handle<Object> Resolve(const Value& reference, const Wanted& wanted) override;

    const std::string path;
    /// What followed a "#" in the requested name: it picks one of several assets in the file.
    const std::string fragment;
    std::string bytes;

private:
    std::string FullPath(std::string_view otherPath) const;

    AssetLibrary& m_library;
};

/// Turns files of some extensions into assets.
struct Importer {
    /// Throws for a damaged file; the library adds the file's name and logs it.
    Handle<Asset> (*import)(AssetFile& file);
    /// In lower case, with the point.
    std::vector<std::string_view> extensions;
    std::vector<const std::type_info*> types;

    static void Register(Importer importer);
    /// Any file can be read as a TextAsset, and is when no importer answers for a plain Asset.
    static const Importer* Find(std::string_view path, const std::type_info& type);
};

/// Stands at namespace scope beside the importing function. `Types` are those that it answers requests for;
/// with Asset among them, it is the extensions' default: `const RegisterImporter<Texture, Asset>
/// png({".png"}, Import);`
template <class... Types>
struct RegisterImporter {
    RegisterImporter(std::vector<std::string_view> extensions, Handle<Asset> (*import)(AssetFile&)) {
        Importer::Register({import, std::move(extensions), {&typeid(Types)...}});
    }
};

} // namespace Engine
