/*
 * Finds the importer for a file and follows the references that one file makes to others. FullPath
 * first makes a relative path whole, LibraryOf then picks the library that holds it, and that
 * library does the loading or reading. Load and Read both report a missing file to Bundle, but
 * Load logs it and returns an empty handle while Read throws. Registered importers sit in one
 * shared State, which Find searches in order of registration.
 */
#include "engine/assets/Importer.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/graphics/resources/BuiltIn.h"

#include <deque>

namespace Engine {
namespace {

// A deque, because Find hands out pointers to its elements and push_back on a deque leaves those
// valid.
struct State {
    std::deque<Importer> importers;
    Importer text{
        [](AssetFile& file) -> Handle<Asset> { return Asset::Create<TextAsset>(std::move(file.bytes)); }};
};

AssetLibrary* LibraryOf(std::string_view path, AssetLibrary& first) {
    if (first.Contains(path))
        return &first;
    for (const Handle<Bundle>& bundle : Bundle::AllOpen()) {
        if (bundle->Contains(path))
            return bundle.Get();
    }
    return Resources::Package().Contains(path) ? &Resources::Package() : nullptr;
}

} // namespace

Handle<Asset> AssetFile::Load(std::string_view otherPath, const std::type_info& type) {
    // A built-in that yields nothing falls through to the libraries, with the prefix still on the
    // path.
    if (otherPath.starts_with(BuiltIn::kPrefix)) {
        if (Handle<Asset> asset = BuiltIn::Load(otherPath.substr(BuiltIn::kPrefix.size()), type))
            return asset;
    }
    const std::string fullPath = FullPath(otherPath);
    if (AssetLibrary* library = LibraryOf(fullPath, m_library))
        return library->Load(fullPath, type);
    Bundle::ReportMissing(fullPath);
    Log::Error(
        Format("{0} refers to {1}, which is in no open bundle and not in the package", path, fullPath));
    return nullptr;
}

std::string AssetFile::Read(std::string_view otherPath) const {
    const std::string fullPath = FullPath(otherPath);
    if (AssetLibrary* library = LibraryOf(fullPath, m_library))
        return library->Read(fullPath);
    Bundle::ReportMissing(fullPath);
    throw IoError(Format("{0} is in no open bundle and not in the package", fullPath));
}

Handle<Object> AssetFile::Resolve(const Value& reference, const Wanted& wanted) {
    return reference.IsString() ? Load(reference.AsString(), wanted.type)
                                : References::Resolve(reference, wanted);
}

std::string AssetFile::FullPath(std::string_view otherPath) const {
    if (!otherPath.starts_with("./") && !otherPath.starts_with("../"))
        return std::string(otherPath);
    // The result is worked out from the text alone: in "maps/town/a.prefab", "../b.png" becomes
    // "maps/town/../b.png" and then "maps/b.png".
    return (std::filesystem::path(path).parent_path() / otherPath).lexically_normal();
}

void Importer::Register(Importer importer) {
    NeverDestroyed<State>().importers.push_back(std::move(importer));
}

const Importer* Importer::Find(std::string_view path, const std::type_info& type) {
    const State& state = NeverDestroyed<State>();
    // A request for a bare Object is answered as one for a plain Asset.
    const std::type_info& wanted = type == typeid(Object) ? typeid(Asset) : type;
    const std::string extension = ToLower(std::filesystem::path(path).extension().string());
    // The first match wins, so two importers that share an extension and a type would be chosen by
    // order of registration.
    for (const Importer& importer : state.importers) {
        if (std::ranges::count(importer.extensions, extension) &&
            std::ranges::any_of(importer.types,
                                [&](const std::type_info* listed) { return *listed == wanted; }))
            return &importer;
    }
    return wanted == typeid(TextAsset) || wanted == typeid(Asset) ? &state.text : nullptr;
}

} // namespace Engine
