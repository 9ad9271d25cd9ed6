/*
 * Shows a picture from its saved copy or, failing that, from the network. DownLoadSprite stops the
 * previous routine, tries the file that FileFor names, and starts Download when there is no copy
 * it can decode. Both ways end in Show, which needs a UI::Image on the same object and does
 * nothing without one.
 */
#include "game/ui/remote/WebRequestImage.h"

#include "base/Log.h"
#include "base/io/Files.h"
#include "base/text/Strings.h"
#include "engine/canvas/images/Image.h"
#include "engine/host/Application.h"
#include "engine/scene/types/RegisterType.h"
#include "game/ui/remote/RemoteFetch.h"

namespace Game {
namespace {
const RegisterType<WebRequestImage, Behaviour> registered("WebRequestImage");
}

void WebRequestImage::Describe(TypeBuilder<WebRequestImage>& type) {
    type.Field<&WebRequestImage::isSaveLocally>("isSaveLocally")
        .Field<&WebRequestImage::width>("width")
        .Field<&WebRequestImage::high>("high");
}

std::filesystem::path WebRequestImage::Folder() {
    return Application::DataFolder() / "DownloadImage";
}

// Later dots cut the name short: a last piece of "photo.small.png" splits into three parts and
// gives "photo.small", while "photo" stays "photo".
std::optional<std::filesystem::path> WebRequestImage::FileFor(const std::string& url) {
    const std::vector<std::string> pieces = Split(url, '/');
    const std::vector<std::string> parts = Split(pieces.empty() ? "" : pieces.back(), '.');
    const std::string base = parts.empty() ? "" : parts[0];
    const std::string extension = parts.size() >= 2 ? "." + parts[1] : "";
    return PathUnderRoot(Folder(), base + extension);
}

// The last address asked for wins: a download still under way would put an older picture over it.
void WebRequestImage::DownLoadSprite(const std::string& url) {
    m_download.Stop();
    const std::optional<std::filesystem::path> file = FileFor(url);
    // A saved copy is used even when isSaveLocally is off, as that flag governs only the writing.
    if (file && std::filesystem::is_regular_file(*file)) {
        try {
            if (const auto picture = RemoteFetch::Decode(ReadFileOfAtMost(*file, RemoteFetch::kMostBytes)))
                return Show(*picture);
        } catch (const Base::IoError& error) {
            Log::Warning(error.what());
        }
    }
    m_download = StartRoutine(Download(*this, url, file));
}

Routine WebRequestImage::Download(Handle<WebRequestImage> self, std::string url,
                                  std::optional<std::filesystem::path> file) {
    const auto fetch = std::make_shared<RemoteFetch>();
    co_await RemoteFetch::Get(std::move(url), fetch);
    if (fetch->result != RequestResult::Success)
        co_return;
    const std::optional<Image> picture = RemoteFetch::Decode(fetch->response.body);
    if (!picture)
        co_return;
    if (self->isSaveLocally && file) {
        try {
            // Written as PNG under any extension, so "photo.jpg" holds PNG data; Decode is later
            // given only the bytes, not the name. After an IoError here the picture is still
            // shown.
            Base::WriteFile(*file, picture->EncodePng());
        } catch (const Base::IoError& error) {
            Log::Warning(error.what());
        }
    }
    self->Show(*picture);
}

void WebRequestImage::Show(const Image& picture) {
    const Handle<UI::Image> image = Owner().GetComponent<UI::Image>();
    if (!image)
        return;
    image->SetSprite(RemoteFetch::SpriteOf(picture, {0.5f, 0.5f}));
    image->SetNativeSize();
}

} // namespace Game
