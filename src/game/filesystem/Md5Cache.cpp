#include "game/filesystem/Md5Cache.h"

#include "base/NeverDestroyed.h"
#include "base/io/FileStream.h"
#include "game/core/Prelude.h"

#include <mutex>

namespace Game::Md5Cache {
namespace {

struct Setting {
    std::mutex mutex;
    std::string extension = ".mdc";
};

} // namespace

std::string Extension() {
    Setting& setting = NeverDestroyed<Setting>();
    const std::lock_guard lock(setting.mutex);
    return setting.extension;
}

void SetExtension(std::string extension) {
    Setting& setting = NeverDestroyed<Setting>();
    const std::lock_guard lock(setting.mutex);
    setting.extension = std::move(extension);
}

std::string PathFor(const std::string& path) {
    return path + Extension();
}

void Write(const std::string& path, std::string_view md5) {
    // Not flushed: an update writes thousands, and one that a crash leaves empty counts as absent.
    Delete(path);
    FileStream(PathFor(path), FileStream::Mode::Append).Write(md5);
}

void Delete(const std::string& path) {
    std::filesystem::remove(PathFor(path));
}

} // namespace Game::Md5Cache
