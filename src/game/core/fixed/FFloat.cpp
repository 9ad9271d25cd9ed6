#include "game/core/fixed/FFloat.h"

#include "base/text/NumberText.h"

namespace Game {

std::string FFloat::Serialize(std::string_view) const {
    return std::string(symbol < 0 ? "-" : "") + std::to_string(ui) + "^" + std::to_string(exp);
}

void FFloat::Deserialize(std::string_view text) {
    if (text.empty()) {
        *this = zero;
        return;
    }
    const std::size_t caret = text.find('^');
    if (caret == 0 || caret == std::string_view::npos)
        throw FormatError("Invalide FFloat format: " + std::string(text));
    *this = {Parse<std::int32_t>(text.substr(0, caret)), Parse<std::int32_t>(text.substr(caret + 1))};
}

} // namespace Game
