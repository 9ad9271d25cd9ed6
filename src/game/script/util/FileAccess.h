#pragma once

#include "base/Delegate.h"
#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"

namespace Engine {
class Sprite;
}

/// The scripts' own files. Whatever writes one leaves the old contents or the new, never a part.
namespace Game::Util {

/// Where scripts keep their files, and the package as an address and as a folder. Each ends with a slash.
std::string DataPath();
std::string GetRelativePath();
std::string AppContentPath();

/// A file's text. A missing file is created as {"version":"1.0.0"}, which an unreadable one gives too.
std::string FileOpen(const std::string& path);
/// Ignores a failure. Without data the file stays as it is.
void FileWrite(const std::string& path, std::optional<std::string_view> data);

/// These throw IoError.
std::string GetFileText(const std::string& path);
std::string md5file(const std::string& file);

/// Fetches a file over the coming frames, and then calls back; at once if the file exists already. An empty
/// address, an empty answer and a failure, which is logged, do not call back.
void DownloadFileByUrl(const std::string& url, const std::string& savePath, Action callback);

/// A sprite from the raw pixels of an 1800 by 840 picture: ASTC 6x6 if that is asked for and the device has
/// it, or else RGBA 4444. Empty for a missing file; throws ArgumentError for one of another length.
Handle<Sprite> CreateSpriteFromFile(const std::string& filePath, bool useAstc);

/// A sprite of the package, named without its extension. A missing one is logged. Scripts spell it so.
Handle<Sprite> LoadSrite(const std::string& path);

} // namespace Game::Util
