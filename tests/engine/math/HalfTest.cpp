/*
 * Checks the conversion between float and half both ways: a table pins chosen values to their
 * bits, and a loop takes the zero and positive finite halves through float and back.
 */
#include "engine/math/Half.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;

// A tie goes to the even bits: 1.00048828125, halfway between 0x3C00 and 0x3C01, gives 0x3C00, and
// 65520, halfway from 65504 to 65536, gives infinity.
TEST(Half, RoundsToTheNearestAndBack) {
    // `exact` where the half reads back as the same float.
    const struct {
        float value;
        std::uint16_t bits;
        bool exact;
    } cases[] = {{0, 0x0000, true},
                 {-0.0f, 0x8000, true},
                 {1, 0x3C00, true},
                 {-2, 0xC000, true},
                 {65504, 0x7BFF, true},
                 {65520, 0x7C00, false},
                 {1e9f, 0x7C00, false},
                 {6.1035156e-5f, 0x0400, true},
                 {5.9604645e-8f, 0x0001, true},
                 {2.9802322e-8f, 0x0000, false},
                 {1.00048828125f, 0x3C00, false},
                 {1.00146484375f, 0x3C02, false},
                 {0.33333334f, 0x3555, false},
                 {std::numeric_limits<float>::infinity(), 0x7C00, true}};
    for (const auto& [value, bits, exact] : cases) {
        EXPECT_EQ(Half::FromFloat(value), bits) << value;
        if (exact) {
            // Negative zero equals zero here, so its sign is checked by the bits above.
            EXPECT_EQ(Half::ToFloat(bits), value) << value;
        }
    }
    EXPECT_TRUE(std::isnan(Half::ToFloat(Half::FromFloat(std::nanf("")))));
    for (std::uint32_t bits = 0; bits < 0x7C00; ++bits)
        ASSERT_EQ(Half::FromFloat(Half::ToFloat(static_cast<std::uint16_t>(bits))), bits);
}
