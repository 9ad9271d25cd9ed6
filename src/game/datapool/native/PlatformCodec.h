#pragma once

#include "game/core/Prelude.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Game {

/// The C library's codec for a numbered code page. What it cannot convert becomes "?".
class PlatformCodec {
public:
    /// Throws ArgumentError for a code page that the platform lacks.
    explicit PlatformCodec(std::int32_t codePage);

    std::string Encode(std::u16string_view text);
    std::u16string Decode(std::string_view bytes);

private:
    using Converter = std::unique_ptr<void, int (*)(void*)>;

    static Converter Open(const std::string& to, const std::string& from);

    Converter m_encoder;
    Converter m_decoder;
};

} // namespace Game
