#include "game/core/fixed/FInt.h"

#include "base/text/NumberText.h"

namespace Game {

static_assert(IFixedNumber<FInt>);

std::string FInt::ToString() const {
    return std::to_string(i);
}

std::string FInt::Serialize(std::string_view emptyStr) const {
    return i == 0 ? std::string(emptyStr) : ToString();
}

void FInt::Deserialize(std::string_view text) {
    i = text.empty() ? 0 : Base::Parse<std::int64_t>(text);
}

} // namespace Game
