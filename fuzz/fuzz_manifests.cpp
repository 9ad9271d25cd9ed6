// What the resource server publishes: manifests, plain and zipped, and the bundle index's two line formats.
// A manifest that reads must also write out as one that reads back the same.
#include "FuzzEngine.h"
#include "base/text/Strings.h"
#include "game/filesystem/index/AssetIndex.h"
#include "game/filesystem/manifest/VersionMap.h"

#include <cstdlib>

namespace {

using namespace Game;

void Index(const VersionMap& map, const std::vector<std::string>& lines) {
    AssetIndex index;
    for (const auto& [name, version] : map)
        index.AddFile(version, "bundles/" + name);
    for (const std::string& line : lines) {
        index.ParseInBundleMapLine(line);
        index.ParseBundleDependencyLine(line);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(Fuzzing::Text(data, size));
    const std::vector<std::string> lines = SplitLines(text);
    try {
        VersionMap map = ParseFileVerInfo(lines);
        const std::string written = ToManifest(map);
        if (ToManifest(ParseFileVerInfo(SplitLines(written))) != written)
            std::abort();
        Index(map, lines);
        RemoveOriginalDpcIfBundleExists(map);
    } catch (const Base::FormatError&) {
    }
    try {
        TryReadManifestZip(text);
    } catch (const Base::FormatError&) {
    }
    return 0;
}
