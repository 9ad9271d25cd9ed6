#include "game/filesystem/CFileSystem.h"

#include "base/NeverDestroyed.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "game/filesystem/EmptyFileSystem.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/FileSystem.h"

namespace Game {
namespace {

struct State {
    std::unique_ptr<IFileSystem> system;
};

// Unlike the other replaceable services there is no fallback: the wrong one would touch the player's files.
std::unique_ptr<IFileSystem> CreateChosen() {
    const std::string name = FileHelper::FileExists(CFileSystem::DI_FILE)
                                 ? FileHelper::DecodeText(ReadFile(CFileSystem::DI_FILE))
                                 : CFileSystem::DEFAULT;
    if (name == CFileSystem::DEFAULT)
        return std::make_unique<FileSystem>();
    if (name == "Framework.FileSys.EmptyFileSystem")
        return std::make_unique<EmptyFileSystem>();
    throw FormatError(Format("{0} names no file system: \"{1}\"", CFileSystem::DI_FILE, name));
}

} // namespace

IFileSystem& CFileSystem::GetInstance() {
    auto& system = NeverDestroyed<State>().system;
    if (!system)
        system = CreateChosen();
    return *system;
}

FileSystem& CFileSystem::GetVersioned() {
    if (auto* versioned = dynamic_cast<FileSystem*>(&GetInstance()))
        return *versioned;
    throw CastError("the file system in use is not the versioned one");
}

} // namespace Game
