#pragma once

#include "base/http/HttpResponse.h"
#include "engine/canvas/images/Sprite.h"
#include "engine/graphics/resources/Image.h"
#include "engine/scene/routines/Routine.h"
#include "game/core/Prelude.h"

namespace Game {

/// The result codes that the remote loaders hand to scripts.
enum class RequestResult {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4
};

/// One GET, pumped a frame at a time, for the remote loaders. Only an answer with a status from 200 to 299
/// counts as a success: an error page never passes for the body that was asked for.
struct RemoteFetch {
    /// Pictures larger than this are refused before they are decoded.
    static constexpr std::size_t kMostBytes = 32 << 20;
    /// A small file can hold a huge picture, so its size is limited too: 64 MiB once decoded.
    static constexpr std::int64_t kMostPixels = 4096 * 4096;

    /// Waits for the answer; `response` then holds it and `result` says how it went.
    static Routine Get(std::string url, std::shared_ptr<RemoteFetch> into);

    /// A PNG or JPEG picture of at most kMostPixels, or nothing, with a warning, for bytes that are not one.
    static std::optional<Image> Decode(std::string_view bytes);
    /// A sprite over the whole picture.
    static Handle<Sprite> SpriteOf(const Image& picture, Vector2 pivot);

    Base::HttpResponse response;
    RequestResult result = RequestResult::InProgress;
};

} // namespace Game
