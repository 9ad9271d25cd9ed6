/*
 * Gives the data-pool runtime its file wrapper and its two text converters. Both converters go
 * through Answer, which checks the input, converts the whole text and then reports its size or
 * copies it out. Code page 936 has its own table; other pages go to the platform's codec.
 */
#include "game/datapool/native/ANativeRuntime.h"

#include "base/Log.h"
#include "game/datapool/native/AOTEncoding936.h"
#include "game/datapool/native/PlatformCodec.h"

#include <algorithm>

namespace Game {
namespace {

constexpr std::int32_t kFailed = -1;

std::string Convert(std::int32_t codePage, std::u16string_view text) {
    if (codePage == AOTEncoding936::kCodePage)
        return AOTEncoding936::GetEncoding().Encode(text);
    // The codec is opened for this one call. Its constructor throws for an unknown code page,
    // which Answer turns into -1.
    return PlatformCodec(codePage).Encode(text);
}

std::u16string Convert(std::int32_t codePage, std::string_view bytes) {
    if (codePage == AOTEncoding936::kCodePage)
        return AOTEncoding936::GetEncoding().Decode(bytes);
    return PlatformCodec(codePage).Decode(bytes);
}

/// The caller is behind a C interface, which an exception must not cross.
template <class In, class Out>
std::int32_t Answer(std::int32_t codePage, const In* in, std::int32_t inLen, Out* out, std::int32_t outSize) {
    // A null input with length 0 passes as empty text.
    if (inLen < 0 || (!in && inLen > 0))
        return kFailed;
    std::basic_string<Out> converted;
    if (!Guarded([&] { converted = Convert(codePage, std::basic_string_view(in, inLen)); }))
        return kFailed;

    const auto count = static_cast<std::int32_t>(converted.size());
    // Counted in units of the output type: bytes one way, UTF-16 units the other.
    if (!out)
        return count;
    // It is all or nothing: 5 units with room for 4 give -1, not a shortened text.
    if (outSize < count)
        return kFailed;
    std::ranges::copy(converted, out);
    return count;
}

} // namespace

void ANativeRuntime::Init() {
    setupAssetFILEWrapper();
    InitEncodingConvertor();
}

// The leading :: selects the global function; without it this method would call itself.
void ANativeRuntime::setupAssetFILEWrapper() {
    ::setupAssetFILEWrapper();
}

void ANativeRuntime::InitEncodingConvertor() {
    exp_init_encodingConverter(WcsToMbsConverter, MbsToWcsConverter);
}

std::int32_t ANativeRuntime::WcsToMbsConverter(std::int32_t codePage, const char16_t* in, std::int32_t inLen,
                                               char* out, std::int32_t outSize) {
    return Answer(codePage, in, inLen, out, outSize);
}

std::int32_t ANativeRuntime::MbsToWcsConverter(std::int32_t codePage, const char* in, std::int32_t inLen,
                                               char16_t* out, std::int32_t outSize) {
    return Answer(codePage, in, inLen, out, outSize);
}

} // namespace Game
