#include "game/filesystem/CFileSystem.h"

#include "base/NeverDestroyed.h"
#include "engine/host/Frame.h"
#include "game/core/ChooseImplementation.h"
#include "game/filesystem/EmptyFileSystem.h"
#include "game/filesystem/FileSystem.h"

namespace Game {
namespace {

using Choice = Implementation<IFileSystem>;

struct State {
    std::shared_ptr<IFileSystem> _sys;
};

// The choice is the package's, and the index is the data folder's, so a later start, as in tests, chooses
// afresh.
const FrameHook forgetAtShutdown(FrameStage::Shutdown, [] { NeverDestroyed<State>()._sys.reset(); });

} // namespace

IFileSystem& CFileSystem::GetInstance() {
    std::shared_ptr<IFileSystem>& system = NeverDestroyed<State>()._sys;
    if (!system)
        system = ChooseImplementation(CFileSystem::DI_FILE,
                                      {Choice::Of<FileSystem>(CFileSystem::DEFAULT),
                                       Choice::Of<EmptyFileSystem>("Framework.FileSys.EmptyFileSystem")});
    return *system;
}

FileSystem& CFileSystem::GetVersioned() {
    if (auto* versioned = dynamic_cast<FileSystem*>(&GetInstance()))
        return *versioned;
    throw CastError("the file system in use is not the versioned one");
}

} // namespace Game
