// Asset bundles as they arrive from the server: ZIP archives that may start at an offset. Every asset is
// read, and scenes among them are loaded and played for a frame.
#include "FuzzEngine.h"
#include "base/io/Files.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/SceneLoader.h"

#include <algorithm>

using namespace Engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::uint64_t offset = std::min<std::size_t>(data[0], size - 1);
    const std::filesystem::path file = Fuzzing::DataFolder() / "fuzz.plinth3d";
    Base::WriteFile(file, Fuzzing::Text(data + 1, size - 1));

    const Handle<Bundle> bundle = Bundle::Open(file, offset);
    if (!bundle)
        return 0;
    for (const std::string& name : bundle->AssetNames()) {
        try {
            bundle->Read(name);
        } catch (const Base::Error&) {
        }
        if (name.ends_with(".plinth"))
            SceneLoader::Load(name.substr(0, name.size() - 7), LoadSceneMode::Single);
    }
    bundle->Unload(true);
    Fuzzing::Step();
    return 0;
}
