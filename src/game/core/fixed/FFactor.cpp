#include "game/core/fixed/FFactor.h"

#include "base/text/NumberText.h"
#include "game/core/fixed/ParseRawValues.h"
#include "game/core/log/CLogger.h"

namespace Game {
namespace {

void AssertDenominator(std::int64_t den) {
    if (den == 0)
        CLogger::Assert(false, "FFactor: denominator is zero !");
}

} // namespace

static_assert(IFixedNumber<FFactor>);

constinit FFactor FFactor::zero{0, 1};
constinit FFactor FFactor::one{1, 1};
constinit FFactor FFactor::pi{31416, 10000};
constinit FFactor FFactor::twoPi{62832, 10000};

bool FFactor::IsPositive() const {
    AssertDenominator(den);
    return nom != 0 && (nom > 0) == (den > 0);
}

bool FFactor::IsNegative() const {
    AssertDenominator(den);
    return nom != 0 && (nom > 0) != (den > 0);
}

void FFactor::strip() {
    // A masked negative term always counts as large, so two of them are judged by their sizes instead.
    const bool bothNegative = nom < 0 && den < 0;
    const auto isLarge = [&](std::int64_t term) {
        return bothNegative ? term < -upper_ : (term & mask_) > upper_;
    };
    while (isLarge(nom) && isLarge(den)) {
        nom >>= 1;
        den >>= 1;
    }
}

int FFactor::CompareTo(FFactor other) const {
    const int order = FInt(WrapMul(nom, other.den)).CompareTo(WrapMul(den, other.nom));
    return (den > 0) == (other.den > 0) ? order : -order;
}

std::int32_t FFactor::GetHashCode() const {
    return WrapMul(FInt(nom).GetHashCode(), 397) ^ FInt(den).GetHashCode();
}

std::string FFactor::ToString() const {
    return NumberToText(single());
}

std::string FFactor::Serialize(std::string_view emptyStr) const {
    return nom == 0 ? std::string(emptyStr) : std::to_string(nom) + ":" + std::to_string(den);
}

FFactor FFactor::Parse(std::string_view text) {
    if (text.empty())
        return {0, 1};
    if (const auto whole = TryParse<std::int64_t>(text))
        return {*whole, 1};
    const auto terms = ParseRawValues(text, ':', 2);
    return {terms[0], terms[1]};
}

void FFactor::Deserialize(std::string_view text) {
    *this = Parse(text);
    AssertDenominator(den);
}

} // namespace Game
