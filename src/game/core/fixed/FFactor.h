#pragma once

#include "game/core/fixed/FInt.h"

namespace Game {

/// A fraction, for ratios and for angles in radians. It is kept exactly as constructed: never reduced, and
/// with whatever sign or zero its denominator has.
struct FFactor {
    std::int64_t nom = 0;
    std::int64_t den = 0;

    /// Scripts may replace these four, and whatever uses one reads its current value.
    static FFactor zero;
    static FFactor one;
    static FFactor pi;
    static FFactor twoPi;

    /// The bounds of strip.
    static constexpr std::int64_t mask_ = 0x7FFFFFFFFFFFFFFF;
    static constexpr std::int64_t upper_ = 0xFFFFFF;

    constexpr FFactor() = default;
    constexpr FFactor(std::int64_t nom, std::int64_t den) : nom(nom), den(den) {}
    /// The raw count over 1.
    constexpr explicit FFactor(FInt value) : nom(value.i), den(1) {}

    constexpr FIXED_NUMBER_TYPE type() const { return FIXED_NUMBER_TYPE::FFACTOR; }

    /// The low 32 bits of the rounded, and of the truncated quotient.
    constexpr std::int32_t roundInt() const { return static_cast<std::int32_t>(FixedMath::Divide(nom, den)); }
    constexpr std::int32_t integer() const {
        return static_cast<std::int32_t>(FixedMath::DivideTruncating(nom, den));
    }
    constexpr explicit operator FInt() const { return roundInt(); }

    /// Infinite or not a number for a zero denominator.
    double d() const { return static_cast<double>(nom) / static_cast<double>(den); }
    float single() const { return static_cast<float>(d()); }

    constexpr FFactor Inverse() const { return {den, nom}; }
    constexpr bool IsZero() const { return nom == 0; }
    /// These two report a zero denominator as a failed assertion, and count it as negative.
    bool IsPositive() const;
    bool IsNegative() const;

    /// Halves both terms until one is at most upper_, so that products of factors do not overflow.
    void strip();

    /// Factors compare by their cross products: 1/2 equals 2/4.
    int CompareTo(FFactor other) const;
    bool Equals(FFactor other) const { return CompareTo(other) == 0; }
    friend bool operator==(FFactor a, FFactor b) { return a.Equals(b); }
    friend bool operator==(FFactor a, std::int64_t k) { return a.Equals({k, 1}); }
    friend std::weak_ordering operator<=>(FFactor a, FFactor b) { return a.CompareTo(b) <=> 0; }
    friend std::weak_ordering operator<=>(FFactor a, std::int64_t k) { return a <=> FFactor(k, 1); }

    /// Of the stored terms, so equal factors may differ in it.
    std::int32_t GetHashCode() const;

    friend constexpr FFactor operator-(FFactor a) { return {WrapNegate(a.nom), a.den}; }
    friend constexpr FFactor operator+(FFactor a, FFactor b) {
        return {WrapAdd(WrapMul(a.nom, b.den), WrapMul(a.den, b.nom)), WrapMul(a.den, b.den)};
    }
    friend constexpr FFactor operator-(FFactor a, FFactor b) { return a + -b; }
    friend constexpr FFactor operator*(FFactor a, FFactor b) {
        return {WrapMul(a.nom, b.nom), WrapMul(a.den, b.den)};
    }
    friend constexpr FFactor operator/(FFactor a, FFactor b) { return a * b.Inverse(); }

    friend constexpr FFactor operator+(FFactor a, std::int64_t k) { return a + FFactor(k, 1); }
    friend constexpr FFactor operator-(FFactor a, std::int64_t k) { return a - FFactor(k, 1); }
    friend constexpr FFactor operator*(FFactor a, std::int64_t k) { return a * FFactor(k, 1); }
    friend constexpr FFactor operator/(FFactor a, std::int64_t k) { return a / FFactor(k, 1); }
    friend constexpr FFactor operator-(std::int64_t k, FFactor a) { return FFactor(k, 1) - a; }
    friend constexpr FFactor operator/(std::int64_t k, FFactor a) { return FFactor(k, 1) / a; }

    /// With the factor on the right, a product scales the number and rounds.
    friend constexpr FInt operator*(std::int64_t k, FFactor f) {
        return FixedMath::Divide(WrapMul(k, f.nom), f.den);
    }
    friend constexpr FInt operator*(FInt a, FFactor f) { return a.i * f; }
    friend constexpr FInt operator/(FInt a, FFactor f) { return a.i * f.Inverse(); }

    /// The quotient, for display only.
    std::string ToString() const;
    /// "31416:10000", or `emptyStr` for a zero numerator.
    std::string Serialize(std::string_view emptyStr = {}) const;
    /// Reads "3:4", an integer, or an empty text as 0/1. Throws FormatError or RangeError for anything else.
    static FFactor Parse(std::string_view text);
    /// The same, and reports a zero denominator as a failed assertion.
    void Deserialize(std::string_view text);
};

} // namespace Game
