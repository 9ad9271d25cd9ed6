#include "game/network/session/CompressUtil.h"

#include "base/ScopeExit.h"
#include "base/text/Format.h"
#include "game/core/Prelude.h"

#define ZLIB_CONST
#include <zlib.h>

namespace Game {

std::string CompressUtil::UncompressBuffer(std::int32_t msgID, std::string_view bytes) {
    // Some encoders write nothing at all for an empty body.
    if (bytes.empty())
        return {};

    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(bytes.data()),
                    .avail_in = static_cast<uInt>(bytes.size())};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw std::bad_alloc();
    const ScopeExit end([&] { inflateEnd(&stream); });

    std::string inflated;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char chunk[32 << 10];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            throw FormatError(
                Format("message {0} does not inflate: {1}", msgID, stream.msg ? stream.msg : "cut short"));
        if (stream.total_out > kMostMessageBytes)
            throw FormatError(Format("message {0} inflates beyond {1} bytes", msgID, kMostMessageBytes));
        inflated.append(chunk, sizeof chunk - stream.avail_out);
    }
    return inflated;
}

} // namespace Game
