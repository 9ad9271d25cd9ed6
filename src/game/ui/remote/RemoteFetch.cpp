/*
 * Downloads a body over several frames, sorts the outcome into a RequestResult, and turns the
 * bytes into an image and then a sprite. Callers await Get, check `result`, and only then pass the
 * body to Decode and the image to SpriteOf.
 */
#include "game/ui/remote/RemoteFetch.h"

#include "base/Log.h"
#include "base/http/HttpTransfer.h"
#include "engine/graphics/resources/Image.h"
#include "engine/graphics/resources/Texture2D.h"

namespace Game {
namespace {

constexpr double kSeconds = 30;

RequestResult ResultOf(const Base::HttpResponse& response) {
    using Base::HttpFailure;
    switch (response.failure) {
    // A transfer without a failure can still carry a bad status: 204 is a Success, 304 a
    // ProtocolError.
    case HttpFailure::None:
        return response.status >= 200 && response.status < 300 ? RequestResult::Success
                                                               : RequestResult::ProtocolError;
    case HttpFailure::Status:
        return RequestResult::ProtocolError;
    case HttpFailure::Refused:
        return RequestResult::DataProcessingError;
    default:
        return RequestResult::ConnectionError;
    }
}

} // namespace

Routine RemoteFetch::Get(std::string url, std::shared_ptr<RemoteFetch> into) {
    Base::HttpTransfer transfer({.url = std::move(url), .timeout = kSeconds, .mostBodyBytes = kMostBytes});
    while (transfer.Pump())
        co_await NextFrame();
    into->response = transfer.TakeResponse();
    // Reads the response stored just above, so the two lines keep this order; until here `result`
    // is InProgress.
    into->result = ResultOf(into->response);
}

std::optional<Image> RemoteFetch::Decode(std::string_view bytes) {
    try {
        return Image::Decode(bytes, kMostPixels);
    } catch (const Base::Error& error) {
        Log::Warning(std::string("A downloaded picture cannot be shown: ") + error.what());
        return std::nullopt;
    }
}

Handle<Sprite> RemoteFetch::SpriteOf(const Image& picture, Vector2 pivot) {
    const Rect whole{0, 0, static_cast<float>(picture.Width()), static_cast<float>(picture.Height())};
    return Asset::Create<Sprite>(Asset::Create<Texture2D>(picture),
                                 Sprite::Shape{.rect = whole, .pivot = pivot});
}

} // namespace Game
