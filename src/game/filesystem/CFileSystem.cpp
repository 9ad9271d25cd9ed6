#include "game/filesystem/CFileSystem.h"

#include "base/NeverDestroyed.h"
#include "game/core/ChooseImplementation.h"
#include "game/filesystem/EmptyFileSystem.h"
#include "game/filesystem/FileSystem.h"

namespace Game {
namespace {

using Choice = Implementation<IFileSystem>;

struct State {
    std::shared_ptr<IFileSystem> _sys = ChooseImplementation(
        CFileSystem::DI_FILE, {Choice::Of<FileSystem>(CFileSystem::DEFAULT),
                               Choice::Of<EmptyFileSystem>("Framework.FileSys.EmptyFileSystem")});
};

} // namespace

IFileSystem& CFileSystem::GetInstance() {
    return *NeverDestroyed<State>()._sys;
}

FileSystem& CFileSystem::GetVersioned() {
    if (auto* versioned = dynamic_cast<FileSystem*>(&GetInstance()))
        return *versioned;
    throw CastError("the file system in use is not the versioned one");
}

} // namespace Game
