// Video files, as the player gets them: whole in memory, or in chunks that arrive as a stream. Every
// container goes through the decoder's own reader; a few frames are decoded and one seek is made.
#include "FuzzEngine.h"
#include "base/Log.h"
#include "game/media/video/VireoSoftwareDecoder.h"

#include <algorithm>

namespace {

using namespace Game;

constexpr int kMostFrames = 16;

void Play(VireoSoftwareDecoder& decoder) {
    for (int frame = 0; frame < kMostFrames && decoder.DecodeNextFrame() == 0; ++frame) {
    }
    decoder.SeekToFrame(1);
    decoder.DecodeNextFrame();
}

/// Chunks of 512 bytes, written in order until the decoder stops waiting.
void Stream(VireoSoftwareDecoder& decoder, std::string_view bytes) {
    constexpr int kChunk = 512;
    // 1 when the chunk table is ready.
    if (decoder.InitStreaming(static_cast<std::int64_t>(bytes.size()), kChunk) != 1)
        return;
    for (std::size_t at = 0, index = 0; at < bytes.size(); at += kChunk, ++index) {
        const std::size_t size = std::min<std::size_t>(kChunk, bytes.size() - at);
        decoder.WriteStreamChunk(static_cast<int>(index), bytes.data() + at, static_cast<int>(size));
    }
    if (decoder.PrepareStreaming(0, true, true) == 0)
        Play(decoder);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Base::Log::Redirect([](Base::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::string_view bytes = Fuzzing::Text(data + 1, size - 1);
    VireoSoftwareDecoder decoder;
    if (data[0] & 1)
        Stream(decoder, bytes);
    else if (decoder.Init(std::make_shared<const std::string>(bytes), 0, true, true) == 0)
        Play(decoder);
    decoder.InternalStop();
    return 0;
}
