// Pictures, from bundles or downloaded: PNG and JPEG files decoded to pixels.
#include "FuzzEngine.h"
#include "engine/graphics/resources/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Engine::Image::Decode(Fuzzing::Text(data, size));
    } catch (const Base::Error&) {
    }
    return 0;
}
