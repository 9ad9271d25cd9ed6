// Scene files, which bundles and the package carry: objects, components and their fields. A scene that loads
// is played for two frames and then replaced by an empty one.
#include "FuzzEngine.h"
#include "base/io/Files.h"
#include "engine/assets/SceneLoader.h"

using namespace Engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::StartEngine();
    Base::WriteFile(Fuzzing::PackageFolder() / "Scenes/Empty.plinth", R"({"objects": []})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Base::WriteFile(Fuzzing::PackageFolder() / "Scenes/Fuzz.plinth", Fuzzing::Text(data, size));
    if (SceneLoader::Load("Fuzz", LoadSceneMode::Single)) {
        Fuzzing::Step();
        Fuzzing::Step();
    }
    SceneLoader::Load("Empty", LoadSceneMode::Single);
    Fuzzing::Step();
    return 0;
}
